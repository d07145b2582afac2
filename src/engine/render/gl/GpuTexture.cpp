/*
 * Creates textures, fills them with an image and its mipmaps, and can turn them into drawing
 * targets. Upload sets the options and the levels, and Bind later adjusts how mipmapped textures
 * are read, touching the driver only when the sampling differs from the last one applied. A target
 * has a framebuffer around the texture and, when multisampled, a second one made of renderbuffers
 * to draw into.
 */
#include "engine/render/gl/GpuTexture.h"

#include "engine/core/Log.h"
#include "engine/render/assets/RenderTexture.h"

namespace {

void UploadLevel(int level, const Image& image) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, image.Width(), image.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.Pixels().data());
}

GLuint MakeFramebuffer() {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    return framebuffer;
}

// Attaches to the framebuffer bound at the time, so the order of calls in MakeTarget decides which
// one gets the buffer. With 0 samples the storage is an ordinary one.
GLuint AttachRenderbuffer(GLenum attachment, GLenum format, const RenderTexture& texture, int samples) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, texture.Width(), texture.Height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

} // namespace

GpuTexture::GpuTexture() {
    glGenTextures(1, &m_texture);
}

GpuTexture::~GpuTexture() {
    // Names that were never made are 0, which OpenGL ignores when deleting.
    glDeleteFramebuffers(1, &m_framebuffer);
    glDeleteFramebuffers(1, &m_multisampled);
    glDeleteRenderbuffers(1, &m_colorSamples);
    glDeleteRenderbuffers(1, &m_depth);
    glDeleteTextures(1, &m_texture);
}

void GpuTexture::Upload(const Image& image, const TextureOptions& options) {
    SetOptions(options);
    UploadLevel(0, image);
    m_levels = 1;
    // Not glGenerateMipmap, which lets the colour of transparent texels seep into outlines.
    Image smaller;
    // Goes on until one pixel is left, because a mipmap filter needs the whole chain. From the
    // second round on, each level is halved from the one before it, not from the full image.
    for (const Image* last = &image; options.mipmaps && last->Pixels().size() > 1; last = &smaller) {
        smaller = last->Halved();
        UploadLevel(m_levels++, smaller);
    }
    // SetOptions has put back a filter without mipmaps. A value that differs from ordinary
    // requests makes the next Bind send its sampling again.
    m_sampling.droppedLevels = -1;
}

void GpuTexture::UploadRows(const Image& image, int firstRow, int endRow) {
    glBindTexture(GL_TEXTURE_2D, m_texture);
    // Replaces rows of level 0 only, and endRow is not included: 10 to 14 sends four rows.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, image.Width(), endRow - firstRow, GL_RGBA, GL_UNSIGNED_BYTE,
                    &image.At(0, firstRow));
}

void GpuTexture::MakeTarget(const RenderTexture& texture) {
    // Gives the texture its storage, which must exist before it is attached to a framebuffer.
    Upload(Image(texture.Width(), texture.Height()), texture.Options());
    m_framebuffer = MakeFramebuffer();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture, 0);

    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    // With 4 samples wanted and a limit of 2, this gives 2. At 0 no second framebuffer is made and
    // drawing goes straight into the texture.
    const int samples = Clamp(texture.Samples(), 0, mostSamples);
    if (samples > 0) {
        m_multisampled = MakeFramebuffer();
        m_colorSamples = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, texture, samples);
    }
    // Goes to the framebuffer bound last, which is the multisampled one if there is one. Its
    // sample count has to match that of the colour buffer.
    if (texture.HasDepth())
        m_depth = AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, texture, samples);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("The graphics driver cannot draw into a texture of {} x {}", texture.Width(), texture.Height());
}

void GpuTexture::Bind(const MipSampling& sampling) {
    glBindTexture(GL_TEXTURE_2D, m_texture);
    // Without further levels the filters from SetOptions stay in force.
    if (!IsMipmapped() || sampling == m_sampling)
        return;
    m_sampling = sampling;
    // At least the smallest level remains: dropping 5 of 4 levels reads from level 3.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, Clamp(sampling.droppedLevels, 0, m_levels - 1));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    sampling.blendLevels ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
    if (sampling.anisotropy > 0.0f)
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, sampling.anisotropy);
}

void GpuTexture::SetOptions(const TextureOptions& options) {
    glBindTexture(GL_TEXTURE_2D, m_texture);
    const GLint filter = options.smooth ? GL_LINEAR : GL_NEAREST;
    // Undoes the levels that an earlier Bind may have dropped, since the new image may have fewer.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, options.repeatU ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, options.repeatV ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}
