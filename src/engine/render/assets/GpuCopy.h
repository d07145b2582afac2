#pragma once

#include <memory>

class GpuObject;

/// An asset's link to what the device made of it on first draw. The device frees that on its own thread once the link
/// is gone, so an asset may be made and dropped anywhere. Copying an asset never shares its GPU side.
struct GpuCopy {
    GpuCopy() = default;
    GpuCopy(const GpuCopy&) {}
    GpuCopy& operator=(const GpuCopy&) {
        stale = true;
        return *this;
    }

    std::shared_ptr<GpuObject*> link; ///< the device watches it, and points it at null when the context goes
    bool stale = true;                ///< the asset has changed since
};
