/*
 * Turns boxes, borders, glows, sliced pictures and text into triangles on a DrawList. Begin must
 * come first in a frame: it sets the list and the scale from interface units to pixels, and lets
 * the atlas clean up before pictures are taken from it. BoxIn converts a frame to a box in pixels,
 * and the drawing methods work in that box's own axes, with y up from its centre. Fills, borders
 * and glows are rings of one outline joined by DrawRings; slices and glyphs are single quads from
 * DrawQuad. The clip set last applies to what follows it.
 */
#include "engine/gui/draw/GuiPainter.h"

#include "engine/gui/Gui.h"
#include "engine/gui/text/Font.h"
#include "engine/gui/text/TextLayout.h"

namespace {

constexpr float kRim = 0.5f; ///< pixels each side of an edge
constexpr int kMostCornerPoints = 17;
constexpr float kExactTextUpTo = 48.0f; ///< pixels; larger text comes in steps and is scaled down a little
constexpr float kLargestText = 512.0f;

bool IsUpright(Vector2 right) {
    return std::abs(right.y) < 1e-4f && right.x > 0.0f;
}

int CornerPoints(float radius) {
    // More points for larger corners, growing with the square root: a radius of 16 gives 5 + 1 =
    // 6. A sharp corner needs just one.
    return radius < 1.0f ? 1 : Clamp(CeilToInt(std::sqrt(radius) * 1.2f) + 1, 3, kMostCornerPoints);
}

/// The point numbered `index`, counting anticlockwise from the right side, of the outline `grow` outside the box.
Vector2 OutlinePoint(const GuiBox& box, float grow, int index, int cornerPoints) {
    constexpr Vector2 kCorners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    const int corner = index / cornerPoints;
    const Vector2 half = glm::max(box.size / 2.0f + grow, 0.0f);
    Vector2 point = kCorners[corner] * half;
    if (cornerPoints > 1) {
        // The radius grows and shrinks with the outline, so that rings stay the same distance
        // apart around a corner. It stops at half the shorter side.
        const float radius = Clamp(box.radius + grow, 0.0f, std::min(half.x, half.y));
        const float turn = static_cast<float>(index % cornerPoints) / static_cast<float>(cornerPoints - 1);
        const float angle = (static_cast<float>(corner) + turn) * kPi / 2;
        // Moves from the sharp corner to the arc. At the start of the top left corner the angle is
        // 90 degrees, so the point lies `radius` to the right of the corner on the top edge.
        point += (Vector2(std::cos(angle), std::sin(angle)) - kCorners[corner]) * radius;
    }
    // Slant shifts a point sideways by its height: the top goes one way, the bottom the other, and
    // the middle stays.
    return {point.x + point.y * box.slant, point.y};
}

int RasterSize(float pixels) {
    constexpr float kStepsPerDoubling = 8.0f;
    if (pixels <= kExactTextUpTo)
        return std::max(RoundToInt(pixels), 1);
    // Eight steps for each doubling: 100 pixels is rasterised at 108, and DrawText scales it down
    // to fit.
    const float steps = std::ceil(std::log2(std::min(pixels, kLargestText)) * kStepsPerDoubling);
    return RoundToInt(std::exp2(steps / kStepsPerDoubling));
}

} // namespace

void GuiPainter::Begin(DrawList& list) {
    m_list = &list;
    m_clip.reset();
    m_worldOrigin = Gui::WorldToScreen({0.0f, 0.0f});
    // The screen distance covered by one unit upwards; the origin is subtracted because the view
    // may be shifted.
    m_pixelsPerUnit = Gui::WorldToScreen({0.0f, 1.0f}).y - m_worldOrigin.y;
    m_atlas.BeginFrame();
}

void GuiPainter::SetClip(const std::optional<Rect>& clip) {
    m_clip.reset();
    if (clip) {
        const glm::ivec2 low = glm::round(ToScreen(clip->Min()));
        const glm::ivec2 high = glm::round(ToScreen(clip->Max()));
        // The size comes from the rounded corners and is not rounded by itself, so clips that
        // share an edge meet on the same pixel.
        m_clip = PixelRect{low.x, low.y, high.x - low.x, high.y - low.y};
    }
}

GuiBox GuiPainter::BoxIn(const GuiFrame& frame, Vector2 size) const {
    return {.center = ToScreen(frame.origin),
            .right = Normalized(frame.right),
            .up = Normalized(frame.up),
            .size = size * Vector2(Length(frame.right), Length(frame.up)) * m_pixelsPerUnit};
}

void GuiPainter::DrawFill(const GuiBox& box, GuiPicture picture, const GuiGradient& gradient) {
    if ((gradient.from.a <= 0.0f && gradient.to.a <= 0.0f) || box.size.x <= 0.0f || box.size.y <= 0.0f)
        return;
    if (picture.texture && box.radius <= 0.0f && box.slant == 0.0f) {
        // A picture brings its own edge, and is sharpest with its texels on the pixels.
        GuiBox snapped = box;
        if (IsUpright(box.right)) {
            snapped.size = glm::round(box.size);
            // Rounds the lower corner, not the centre, since an odd size has its centre on half a
            // pixel: 5 wide around 10.3 starts at 8 and is centred on 10.5.
            snapped.center = glm::round(box.center - snapped.size / 2.0f) + snapped.size / 2.0f;
        }
        constexpr Ring kEdge[] = {{0.0f, 1.0f}};
        DrawRings(snapped, kEdge, true, picture, gradient);
        return;
    }
    // Opacity falls from full to none across one pixel centred on the edge, which smooths it
    // without multisampling.
    constexpr Ring kSmoothEdge[] = {{-kRim, 1.0f}, {kRim, 0.0f}};
    DrawRings(box, kSmoothEdge, true, picture.texture ? picture : m_atlas.White(), gradient);
}

void GuiPainter::DrawBorder(const GuiBox& box, float width, Color color) {
    if (width <= 0.0f || color.a <= 0.0f)
        return;
    // A line thinner than a pixel is drawn one pixel wide and fainter: a width of 0.4 keeps 40
    // percent of the opacity.
    color.a *= std::min(width, 1.0f);
    width = std::max(width, 1.0f);
    // Rings run from the inside out. A width of 2 gives -2.5, -1.5, -0.5 and 0.5, so the border
    // lies within the box and fades at both sides.
    const Ring rings[] = {{-width - kRim, 0.0f}, {-width + kRim, 1.0f}, {-kRim, 1.0f}, {kRim, 0.0f}};
    DrawRings(box, rings, false, m_atlas.White(), {color, color});
}

void GuiPainter::DrawGlow(const GuiBox& box, float reach, Color color) {
    if (reach <= 2 * kRim || color.a <= 0.0f)
        return;
    // Starts at the box's edge, leaving the inside empty, and falls off quickly at first and
    // slowly at the end, like a blur.
    const Ring rings[] = {
        {-kRim, 0.0f}, {kRim, 1.0f}, {kRim + reach * 0.25f, 0.5f}, {kRim + reach * 0.55f, 0.16f}, {kRim + reach, 0.0f}};
    DrawRings(box, rings, false, m_atlas.White(), {color, color});
}

void GuiPainter::DrawRings(const GuiBox& box, std::span<const Ring> rings, bool filled, const GuiPicture& picture,
                           const GuiGradient& gradient) {
    // The outermost ring sets the count for all of them, because rings are joined point to point
    // and need equally many.
    const int cornerPoints = CornerPoints(box.radius + rings.back().grow);
    const int points = cornerPoints * 4;
    const int ringCount = static_cast<int>(rings.size());

    m_indices.clear();
    const auto addTriangle = [&](int a, int b, int c) {
        for (const int index : {a, b, c})
            m_indices.push_back(static_cast<std::uint16_t>(index));
    };
    // Fans out from point 0 across the innermost ring, which works because the outline is convex.
    for (int point = 2; filled && point < points; ++point)
        addTriangle(0, point, point - 1);
    for (int inner = 0; inner < (ringCount - 1) * points; ++inner) {
        // The last point of a ring joins up with its first: with 4 points, 7 is followed by 7 - 3
        // + 0 = 4.
        const int next = inner - inner % points + (inner + 1) % points;
        addTriangle(inner, next, next + points);
        addTriangle(inner, next + points, inner + points);
    }

    auto vertex =
        m_list->AddTriangles({.texture = picture.texture, .clip = m_clip}, ringCount * points, m_indices).begin();
    // A slanted box reaches further sideways, and the picture and gradient span that whole width.
    // The lower limit avoids dividing by zero.
    const Vector2 spanned = glm::max(box.size + Vector2(std::abs(box.slant) * box.size.y, 0.0f), 1e-3f);
    // Vertices are written ring by ring in the order that the indices above count on.
    for (const Ring& ring : rings) {
        for (int point = 0; point < points; ++point) {
            const Vector2 local = OutlinePoint(box, ring.grow, point, cornerPoints);
            // Flips y, since texture areas and vertical gradients run from the top down.
            const Vector2 fromTopLeft = Vector2(local.x, -local.y) / spanned + 0.5f;
            Color color = Lerp(gradient.from, gradient.to, gradient.horizontal ? fromTopLeft.x : fromTopLeft.y);
            color.a *= ring.alpha;
            *vertex++ = {
                {box.ToScreen(local), 0.0f}, picture.uv.Min() + picture.uv.Size() * fromTopLeft, Pixel::From(color)};
        }
    }
}

void GuiPainter::DrawQuad(const GuiBox& box, Rect area, const GuiPicture& picture, Color top, Color bottom) {
    constexpr Vector2 kFromTopLeft[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const Pixel colors[] = {Pixel::From(top), Pixel::From(bottom)};
    auto vertex = m_list->AddQuads({.texture = picture.texture, .clip = m_clip}, 1).begin();
    for (const Vector2& corner : kFromTopLeft) {
        const Vector2 local = area.Min() + area.Size() * Vector2(corner.x, 1.0f - corner.y);
        *vertex++ = {
            {box.ToScreen(local), 0.0f}, picture.uv.Min() + picture.uv.Size() * corner, colors[corner.y > 0.0f]};
    }
}

void GuiPainter::DrawSlices(const GuiBox& box, const GuiPicture& picture, Vector2 share, Vector2 corner, Color color) {
    const Vector2 half = box.size / 2.0f;
    // In a box too small for its corners they shrink until they meet: 30 wide with corners of 20
    // leaves two of 15 and an empty middle.
    const Vector2 inner = glm::max(half - corner, 0.0f);
    const Vector2 cuts[] = {-half, -inner, inner, half};
    const Vector2 uvCuts[] = {Vector2(0.0f), share, 1.0f - share, Vector2(1.0f)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Rows count from the top, but a rectangle starts at its bottom. Row 0 therefore
            // begins at the upper inner cut and reaches to the box's top.
            const Rect area{cuts[column].x, -cuts[row + 1].y, cuts[column + 1].x - cuts[column].x,
                            cuts[row + 1].y - cuts[row].y};
            const Vector2 low = picture.uv.Min() + picture.uv.Size() * Vector2(uvCuts[column].x, uvCuts[row].y);
            const Vector2 high =
                picture.uv.Min() + picture.uv.Size() * Vector2(uvCuts[column + 1].x, uvCuts[row + 1].y);
            DrawQuad(box, area, {picture.texture, {low.x, low.y, high.x - low.x, high.y - low.y}}, color, color);
        }
    }
}

void GuiPainter::DrawText(const GuiFrame& frame, const TextLayout& layout, const Font& font, const GuiInk& ink) {
    const GuiBox em = BoxIn(frame, Vector2(layout.Em()));
    if (em.size.y < 1.0f)
        return;
    const int pixelSize = RasterSize(em.size.y);
    // Small upright text is drawn texel on pixel, choosing among glyphs rasterised a part of a pixel apart.
    const bool exact = em.size.y <= kExactTextUpTo && IsUpright(em.right) && std::abs(em.size.x - em.size.y) < 0.5f;
    // Exact text keeps its rasterised size; other text is stretched from the raster size to the
    // wanted one, on each axis separately.
    const Vector2 scale = exact ? Vector2(1.0f) : em.size / static_cast<float>(pixelSize);
    const float spread = ink.spread * static_cast<float>(pixelSize);

    for (const TextLayout::Glyph& placed : layout.Glyphs()) {
        if (placed.codePoint <= ' ')
            continue;
        GuiBox pen = em;
        // Positions are brought to a share of the em before scaling, and the baseline is negated
        // because lines go down while y goes up.
        pen.center = em.ToScreen(Vector2(placed.x, -layout.Baseline(placed.line) / layout.Em()) * em.size);
        int shiftStep = 0;
        if (exact) {
            // Splits x into a whole pixel and thirds: 10.4 is 31 thirds, so the pen stands at 10
            // and the glyph shifted by 1 is used. 10.9 rounds to 33 and gives 11 with no shift.
            const float steps = Round(pen.center.x * GuiAtlas::kShiftSteps);
            pen.center = {std::floor(steps / GuiAtlas::kShiftSteps), Round(pen.center.y)};
            shiftStep = RoundToInt(steps - pen.center.x * GuiAtlas::kShiftSteps);
        }
        const GuiAtlas::Glyph& glyph = m_atlas.GlyphOf(font, placed.codePoint, pixelSize, shiftStep, spread);
        if (!glyph.picture.texture)
            continue;

        const auto inkAt = [&](float height) {
            // A colour from a tag replaces the gradient but still fades with the text, through the
            // opacity of the top colour.
            if (ink.tagged && placed.color)
                return placed.color->WithAlpha(placed.color->a * ink.top.a);
            // The gradient runs from the baseline to the height of capitals. Both heights are in
            // raster pixels, so the scale plays no part.
            return Lerp(ink.bottom, ink.top, height / (font.CapHeight() * static_cast<float>(pixelSize)));
        };
        // Scales the centre as well as the size, so that the glyph keeps its place relative to the
        // pen.
        DrawQuad(pen, Rect::Around(glyph.pixels.Center() * scale, glyph.pixels.Size() * scale), glyph.picture,
                 inkAt(glyph.pixels.Max().y), inkAt(glyph.pixels.y));
    }
}
