#pragma once

#include <cstdint>
#include <memory>

class GpuObject;

/// An asset's link to what the device made of it on first draw. The device shares the object and frees it on its
/// own thread, so an asset may be made and dropped anywhere. Copying an asset never shares its GPU side.
struct GpuCopy {
    GpuCopy() = default;
    GpuCopy(const GpuCopy&) {}
    GpuCopy& operator=(const GpuCopy&) {
        stale = true;
        return *this;
    }

    std::shared_ptr<GpuObject> object;
    bool stale = true; ///< the asset has changed since
};
