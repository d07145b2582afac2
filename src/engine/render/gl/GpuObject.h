#pragma once

/// Something that lives in the OpenGL context. The device owns it, and destroys it on the drawing thread.
class GpuObject {
public:
    GpuObject() = default;
    GpuObject(const GpuObject&) = delete;
    GpuObject& operator=(const GpuObject&) = delete;
    virtual ~GpuObject() = default;
};
