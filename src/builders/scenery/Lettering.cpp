/*
 * Turns text into slanted strokes, flat or solid. Each glyph is a set of polylines. SketchText
 * first looks up and places every stroke, as the whole width must be known for centring, and
 * SketchStroke then widens each segment into a quad. Neighbouring segments ask EdgesAt for the
 * same point, so they meet without a gap.
 */
#include "builders/scenery/Lettering.h"

#include "builders/scenery/MeshSketch.h"
#include "engine/core/Reflection.h"

namespace {

// In the units of the glyphs' grid.
constexpr float kGlyphHeight = 6.0f;
constexpr float kHalfStroke = 0.72f;
// Measured between centre lines: two upright strokes 2.2 apart, each 1.44 thick, leave 0.76 clear.
constexpr float kGap = 2.2f;
constexpr float kSlant = 0.18f;
// Turns of up to about 96 degrees keep their full point: a right angle needs only 1 / cos 45 =
// 1.41.
constexpr float kLongestMitre = 1.5f;

using Stroke = std::vector<Vector2>;

struct Typeface : Asset {
    static void Describe(TypeBuilder<Typeface>& type) { type.Field("glyphs", &Typeface::glyphs); }

    std::map<std::string, std::vector<Stroke>> glyphs;
};

struct Edges {
    Vector2 left;
    Vector2 right;
};

Edges EdgesAt(const Stroke& stroke, std::size_t index) {
    const Vector2 in = index > 0 ? Normalized(stroke[index] - stroke[index - 1]) : Vector2();
    const Vector2 out = index + 1 < stroke.size() ? Normalized(stroke[index + 1] - stroke[index]) : Vector2();
    const Vector2 along = Normalized(in + out);
    const bool isEnd = in == Vector2() || out == Vector2();
    const float mitre = isEnd ? 1.0f : std::min(1.0f / Dot(along, in), kLongestMitre);
    // Ends move out by half a stroke, which gives square caps. At the start `in` is zero, so the
    // point moves against `out`.
    const Vector2 centre = stroke[index] + (isEnd ? (in - out) * kHalfStroke : Vector2());
    const Vector2 side = Vector2(-along.y, along.x) * kHalfStroke * mitre;
    // Diagonals are cut off level with the top and bottom of the line.
    const auto trim = [](Vector2 point) {
        return Vector2(point.x, Clamp(point.y, -kHalfStroke, kGlyphHeight + kHalfStroke));
    };
    return {trim(centre + side), trim(centre - side)};
}

void SketchStroke(MeshSketch& sketch, const Stroke& stroke, Vector2 origin, float scale, float depth) {
    const auto front = [&](Vector2 point) {
        point += origin;
        // `origin` has already put y = 0 at mid-height, so the slant keeps the text centred: y = 3
        // moves 0.54 to the right and y = -3 as far to the left.
        return Vector3((point.x + kSlant * point.y) * scale, point.y * scale, -depth / 2.0f);
    };
    const Vector3 back = kForward * depth;
    for (std::size_t index = 1; index < stroke.size(); ++index) {
        const Edges from = EdgesAt(stroke, index - 1);
        const Edges to = EdgesAt(stroke, index);
        const Vector3 outline[] = {front(from.left), front(to.left), front(to.right), front(from.right)};
        sketch.Face(outline);
        if (depth == 0.0f)
            continue;
        // The reversed order makes this face look the other way.
        sketch.Face({outline[3] + back, outline[2] + back, outline[1] + back, outline[0] + back});
        for (int corner = 0; corner < 4; ++corner) {
            const Vector3 next = outline[(corner + 1) % 4];
            sketch.Face({outline[corner], outline[corner] + back, next + back, next});
        }
    }
}

} // namespace

void SketchText(MeshSketch& sketch, std::string_view text, float height, float depth) {
    const auto typeface = Resources::Require<Typeface>("Scenery/Lettering");
    std::vector<std::pair<const Stroke*, float>> placed;
    float pen = 0.0f;
    for (const char character : text) {
        const auto glyph = typeface->glyphs.find(std::string(1, character));
        // Thrown before anything is sketched, so a bad text adds no faces. The lookup goes byte by
        // byte.
        if (glyph == typeface->glyphs.end())
            throw ContentError(fmt::format("signs have no character '{}'", character));
        float width = 0.0f;
        for (const Stroke& stroke : glyph->second) {
            // These point into the typeface, which must stay alive until the second loop is done.
            placed.emplace_back(&stroke, pen);
            for (const Vector2& point : stroke)
                width = std::max(width, point.x);
        }
        pen += width + kGap;
    }
    // The gap after the last glyph does not count: two glyphs 4 wide leave the pen at 12.4, but
    // the text is 10.2 wide.
    const Vector2 centre(pen - kGap, kGlyphHeight);
    for (const auto& [stroke, start] : placed)
        SketchStroke(sketch, *stroke, Vector2(start, 0.0f) - centre / 2.0f,
                     height / (kGlyphHeight + 2.0f * kHalfStroke), depth);
}
