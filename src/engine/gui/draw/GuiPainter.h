#pragma once

#include "engine/gui/GuiFrame.h"
#include "engine/gui/draw/GuiAtlas.h"
#include "engine/render/DrawList.h"

class TextLayout;

/// A box on the screen, in pixels, with its corners rounded and its sides leaning.
struct GuiBox {
    Vector2 center;
    Vector2 right{1.0f, 0.0f}; ///< unit vectors
    Vector2 up{0.0f, 1.0f};
    Vector2 size;
    float radius = 0.0f;
    float slant = 0.0f;

    Vector2 ToScreen(Vector2 local) const { return center + right * local.x + up * local.y; }
};

struct GuiGradient {
    Color from;
    Color to;
    bool horizontal = false;
};

struct GuiInk {
    Color top;
    Color bottom;
    float spread = 0.0f; ///< ems
    bool tagged = false; ///< colour tags take effect
};

/// Turns shapes and text into triangles in screen pixels. Edges are smoothed by a rim that fades out over one pixel.
class GuiPainter {
public:
    void Begin(DrawList& list);
    /// In world units.
    void SetClip(const std::optional<Rect>& clip);

    GuiAtlas& Atlas() { return m_atlas; }
    /// Measured along the frame's y axis, which no screen stretches.
    float PixelsPerUnit(const GuiFrame& frame) const { return Length(frame.up) * m_pixelsPerUnit; }
    /// About the frame's origin.
    GuiBox BoxIn(const GuiFrame& frame, Vector2 size) const;

    void DrawFill(const GuiBox& box, GuiPicture picture, const GuiGradient& gradient);
    /// Inside the edge.
    void DrawBorder(const GuiBox& box, float width, Color color);
    /// Outside the edge only, so it does not show through a translucent fill.
    void DrawGlow(const GuiBox& box, float reach, Color color);
    /// `share` of the picture, from each side, is drawn `corner` pixels large; the rest stretches.
    void DrawSlices(const GuiBox& box, const GuiPicture& picture, Vector2 share, Vector2 corner, Color color);
    /// The frame's origin is the top left of the text.
    void DrawText(const GuiFrame& frame, const TextLayout& layout, const Font& font, const GuiInk& ink);

private:
    /// An outline of a box, `grow` pixels outside its edge.
    struct Ring {
        float grow;
        float alpha;
    };

    Vector2 ToScreen(Vector2 world) const { return m_worldOrigin + world * m_pixelsPerUnit; }
    void DrawRings(const GuiBox& box, std::span<const Ring> rings, bool filled, const GuiPicture& picture,
                   const GuiGradient& gradient);
    void DrawQuad(const GuiBox& box, Rect area, const GuiPicture& picture, Color top, Color bottom);

    GuiAtlas m_atlas;
    DrawList* m_list = nullptr;
    std::optional<PixelRect> m_clip;
    Vector2 m_worldOrigin;
    float m_pixelsPerUnit = 1.0f;
    std::vector<std::uint16_t> m_indices;
};
