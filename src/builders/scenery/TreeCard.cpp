/*
 * Builds a flat card for a tree, one or two triangles with a texture painted in software from the
 * tree's own mesh. One frame both crops the picture and shapes the card, and ToPicture maps mesh
 * corners and card corners alike, which keeps the two aligned. MakeTreeCard builds the geometry at
 * once and hands the painting to the texture as a callback.
 */
#include "builders/scenery/TreeCard.h"

#include "builders/scenery/Grid.h"
#include "engine/render/assets/Material.h"
#include "engine/render/assets/Texture.h"

namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 128;

/// The part of the tree's xy plane that the picture shows.
Rect Frame(const TreeKind& kind) {
    // Radius 3 and height 14 give x from -3.75 to 3.75 and y from -1 to 15.4; the unit below zero
    // takes in trunk under the ground.
    return {-1.25f * kind.radius, -1.0f, 2.5f * kind.radius, 1.1f * kind.height + 1.0f};
}

Vector2 ToPicture(const Rect& frame, Vector2 point) {
    const Vector2 share = (point - frame.Min()) / frame.Size();
    // Turns y over, as picture rows count from the top: the frame's lower edge gives 1, its upper
    // edge 0.
    return {share.x, 1.0f - share.y};
}

/// Draws at twice the size, for smooth edges once halved.
Image Photograph(const MeshData& tree, const Rect& frame, const Daylight& daylight) {
    Image image(2 * kWidth, 2 * kHeight);
    Grid<float> depths(image.Width(), image.Height(), std::numeric_limits<float>::max());
    const Sunlight sun = daylight.Sun();
    for (std::size_t first = 0; first < tree.indices.size(); first += 3) {
        const std::uint32_t* corners = &tree.indices[first];
        const auto texel = [&](int corner) {
            return ToPicture(frame, tree.positions[corners[corner]]) * Vector2(image.Width(), image.Height());
        };
        FillTriangle(
            image.Width(), image.Height(), texel(0), texel(1), texel(2), [&](int column, int row, Vector3 weights) {
                const auto blend = [&](const auto& values) {
                    return values[corners[0]] * weights.x + values[corners[1]] * weights.y +
                           values[corners[2]] * weights.z;
                };
                // The view runs along +z without perspective, so the smallest z wins the pixel; at
                // equal depth the earlier triangle stays.
                const float depth = blend(tree.positions).z;
                if (depth >= depths.At(column, row))
                    return;
                depths.At(column, row) = depth;
                const Vector3 normal = Normalized(blend(tree.normals));
                const Vector3 light = daylight.ambient.Rgb() + daylight.sun.Rgb() * Clamp01(Dot(normal, sun.direction));
                // A blended uv.x above 0.5 marks snow; elsewhere the first corner's colour serves
                // the whole triangle.
                const Vector3 color = blend(tree.uvs).x > 0.5f
                                          ? daylight.SnowColor(sun.Exposure(normal))
                                          : light * tree.colors[corners[0]].ToColor().Rgb() * 0.85f;
                image.At(column, row) = Pixel::From({color.r, color.g, color.b});
            });
    }
    Image halved = image.Halved();
    halved.BleedColors();
    return halved;
}

/// Hugs the tree, since every pixel of a card is shaded whether it shows or not.
std::vector<Vector2> Outline(const TreeKind& kind, const Rect& frame) {
    const Vector2 top(0.0f, frame.Max().y);
    // Either shape must stay convex, because the caller fans it out from its first corner.
    if (kind.form == TreeForm::Conifer)
        return {frame.Min(), top, {frame.Max().x, frame.y}};
    return {{0.0f, frame.y}, {frame.x, 0.62f * top.y}, top, {frame.Max().x, 0.62f * top.y}};
}

} // namespace

DetailLevel MakeTreeCard(const TreeKind& kind, std::shared_ptr<Mesh> tree, const Daylight& daylight) {
    const Rect frame = Frame(kind);
    MeshData card;
    for (const Vector2& corner : Outline(kind, frame)) {
        const auto index = static_cast<std::uint32_t>(card.positions.size());
        card.positions.emplace_back(corner, 0.0f);
        card.uvs.push_back(ToPicture(frame, corner));
        // The third corner adds triangle 0, 1, 2 and a birch's fourth adds 0, 2, 3.
        if (index >= 2)
            card.indices.insert(card.indices.end(), {0, index - 1, index});
    }
    std::shared_ptr<Material> material = daylight.Apply("Scenery/Materials/TreeCard");
    // Holds copies and a share in the mesh, so painting may run after this call has returned.
    const auto paint = [tree = std::move(tree), frame, daylight] { return Photograph(tree->Data(), frame, daylight); };
    material->SetMainTexture(std::make_shared<Texture>(kWidth, kHeight, paint, TextureOptions{.mipmaps = true}));
    return {std::make_shared<Mesh>(std::move(card)), std::move(material)};
}
