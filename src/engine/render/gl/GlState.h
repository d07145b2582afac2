#pragma once

#include <optional>

#include "engine/render/DrawList.h"
#include "engine/render/assets/RenderState.h"

/// OpenGL's fixed-function switches. Only changes reach the driver.
class GlState {
public:
    void Apply(const RenderState& state);
    /// In the framebuffer's own pixels.
    void SetScissor(const std::optional<PixelRect>& scissor);
    void SetMirrored(bool mirrored);

private:
    std::optional<RenderState> m_state;
    std::optional<PixelRect> m_scissor;
    std::optional<bool> m_mirrored;
};
