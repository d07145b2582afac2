/*
 * Reads a render texture back through the current device, or returns a transparent image of the
 * same size when there is none.
 */
#include "engine/render/assets/RenderTexture.h"

#include "engine/render/gl/Device.h"

RenderTexture::RenderTexture(int width, int height, bool hasDepth, int samples)
    : Texture(width, height, TextureOptions{}), m_hasDepth(hasDepth), m_samples(samples) {}

Image RenderTexture::Read() const {
    Device* device = Device::Current();
    return device ? device->Read(this) : Image(Width(), Height());
}
