#pragma once

#include <cstdint>

/// Something that lives in the OpenGL context. The device owns it, and destroys it on the drawing thread.
class GpuObject {
public:
    GpuObject() = default;
    GpuObject(const GpuObject&) = delete;
    GpuObject& operator=(const GpuObject&) = delete;
    virtual ~GpuObject() = default;

    std::uint64_t lastUsedFrame = 0;
    bool canBeRemade = false; ///< its asset can give everything again, so it may be freed while unused
};
