#pragma once

#include <string_view>

enum class BlendMode { Opaque, Alpha, Additive, Multiply, Premultiplied };
enum class CullMode { Back, Front, None };

/// The stages of a camera's picture, in drawing order. The sky comes after solid things so that it shades only
/// the pixels they leave, and it has to cover all of those.
enum class RenderQueue { Opaque, Cutout, Sky, Decal, Transparent, Overlay };

/// How a surface meets what is already drawn.
struct RenderState {
    RenderQueue queue = RenderQueue::Opaque;
    BlendMode blend = BlendMode::Opaque;
    CullMode cull = CullMode::Back;
    bool depthTest = true;
    bool depthWrite = true;
    bool depthBias = false; ///< wins against a surface in the same plane

    /// Sets a field from the words that shader and material files use, such as "cull" and "None".
    /// Any blend but Opaque also stops depth writes and moves to the Transparent queue, so set it first.
    /// Throws ContentError for an unknown name or value.
    void Set(std::string_view name, std::string_view value);

    bool operator==(const RenderState&) const = default;
};
