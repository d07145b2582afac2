#pragma once

#include "engine/render/gl/Gl.h"
#include "engine/render/gl/GpuObject.h"

class Image;
class RenderTexture;
struct TextureOptions;

/// How mipmapped textures are read.
struct MipSampling {
    int droppedLevels = 0;
    bool blendLevels = true;
    float anisotropy = 0.0f; ///< 0 where the device lacks it

    bool operator==(const MipSampling&) const = default;
};

/// Every call leaves the texture bound to the active unit.
class GpuTexture : public GpuObject {
public:
    GpuTexture();
    ~GpuTexture() override;

    void Upload(const Image& image, const TextureOptions& options);
    void UploadRows(const Image& image, int firstRow, int endRow);
    /// Makes it something to draw into. Changes the bound framebuffer.
    void MakeTarget(const RenderTexture& texture);

    void Bind(const MipSampling& sampling);

    bool IsMipmapped() const { return m_levels > 1; }
    GLuint DrawFramebuffer() const { return m_multisampled ? m_multisampled : m_framebuffer; }
    GLuint ReadFramebuffer() const { return m_framebuffer; }

private:
    void SetOptions(const TextureOptions& options);

    GLuint m_texture = 0;
    GLuint m_framebuffer = 0;
    GLuint m_multisampled = 0; ///< a second framebuffer, which the device resolves into the first
    GLuint m_colorSamples = 0;
    GLuint m_depth = 0;
    int m_levels = 1;
    MipSampling m_sampling;
};
