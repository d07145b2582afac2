#pragma once

#include "engine/render/assets/Texture.h"

/// A texture that cameras and Graphics::Blit draw into. It starts transparent black.
class RenderTexture : public Texture {
public:
    /// Sizes below 1 become 1.
    RenderTexture(int width, int height, bool hasDepth = true, int samples = 0);

    bool HasDepth() const { return m_hasDepth; }
    int Samples() const { return m_samples; }

    /// What has been drawn so far; blank without a window.
    Image Read() const;

private:
    bool m_hasDepth;
    int m_samples;
};
