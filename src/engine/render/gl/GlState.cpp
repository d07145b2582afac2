/*
 * Sends blend, culling, depth, scissor and winding settings to OpenGL. Each setter compares the
 * request with the one it last sent and returns early when they match, so code that changes these
 * switches directly would leave the remembered values wrong.
 */
#include "engine/render/gl/GlState.h"

#include "engine/render/gl/Gl.h"

namespace {

// Both offsets are negative, which pulls biased surfaces towards the viewer, so that they win
// against a surface at the same depth.
constexpr float kBiasBySlope = -1.5f;
constexpr float kBiasSteps = -8.0f;

void Switch(GLenum capability, bool on) {
    if (on)
        glEnable(capability);
    else
        glDisable(capability);
}

void SetBlend(BlendMode blend) {
    Switch(GL_BLEND, blend != BlendMode::Opaque);
    // Alpha adds up as coverage, so that a picture drawn into a texture can be laid over another.
    switch (blend) {
    case BlendMode::Opaque: break;
    case BlendMode::Alpha:
        // Half coverage over half coverage leaves an alpha of 0.5 + 0.5 * 0.5 = 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case BlendMode::Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
    case BlendMode::Multiply: glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE); break;
    case BlendMode::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    }
}

} // namespace

void GlState::Apply(const RenderState& state) {
    if (m_state == state)
        return;
    m_state = state;
    SetBlend(state.blend);
    Switch(GL_CULL_FACE, state.cull != CullMode::None);
    glCullFace(state.cull == CullMode::Front ? GL_FRONT : GL_BACK);
    // OpenGL writes no depth while its test is off.
    Switch(GL_DEPTH_TEST, state.depthTest || state.depthWrite);
    // A state that writes depth without testing needs the test switched on, so it gets a
    // comparison that passes everything.
    glDepthFunc(state.depthTest ? GL_LEQUAL : GL_ALWAYS);
    glDepthMask(state.depthWrite);
    Switch(GL_POLYGON_OFFSET_FILL, state.depthBias);
    glPolygonOffset(kBiasBySlope, kBiasSteps);
}

void GlState::SetScissor(const std::optional<PixelRect>& scissor) {
    if (m_scissor == scissor)
        return;
    m_scissor = scissor;
    Switch(GL_SCISSOR_TEST, scissor.has_value());
    // A negative size is an error to OpenGL, which would keep the previous rectangle.
    if (scissor)
        glScissor(scissor->x, scissor->y, std::max(scissor->width, 0), std::max(scissor->height, 0));
}

void GlState::SetMirrored(bool mirrored) {
    if (m_mirrored == mirrored)
        return;
    m_mirrored = mirrored;
    // Mirroring reverses the winding of triangles, so the front side changes with it.
    glFrontFace(mirrored ? GL_CCW : GL_CW);
}
