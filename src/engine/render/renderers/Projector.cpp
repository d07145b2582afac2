/*
 * Draws a material onto nearby meshes by cutting their triangles to the projector's box and
 * submitting the pieces as new geometry. Submit picks the MeshRenderers whose bounds touch the
 * box, and CutTriangles takes each mesh into a space where the box is the unit cube. There the cut
 * is a test against 0 and 1, and the resulting coordinates double as uv and depth. BoxToWorld then
 * brings the vertices back. The member vectors are scratch space, refilled for each camera.
 */
#include "engine/render/renderers/Projector.h"

#include "engine/render/RenderSystem.h"
#include "engine/render/assets/Mesh.h"
#include "engine/render/renderers/MeshRenderer.h"

namespace {

/// Metres towards the projector. Far from the origin, rounding would otherwise sink a cut triangle into its surface.
constexpr float kLift = 0.005f;
constexpr int kCubeSides = 6;
// Cutting a convex polygon by a plane adds at most one corner, so a triangle cut by six sides has
// at most nine.
constexpr std::size_t kMostCorners = 3 + kCubeSides;

struct Polygon {
    std::array<Vector3, kMostCorners> corners;
    std::size_t count = 0;

    void Add(Vector3 corner) {
        if (count < corners.size())
            corners[count++] = corner;
    }
};

/// How far inside that side of the unit cube the point is.
float Inside(Vector3 point, int side) {
    // Even sides are the faces at 0 and odd ones those at 1, on axis side / 2: side 3 measures 1 -
    // y. Negative means outside.
    return side % 2 == 0 ? point[side / 2] : 1.0f - point[side / 2];
}

// One bit for each side. The point (1.5, -0.2, 0.5) is beyond sides 1 and 2, which gives 2 + 4 =
// 6.
std::uint8_t SidesOutside(Vector3 point) {
    std::uint8_t sides = 0;
    for (int side = 0; side < kCubeSides; ++side)
        sides |= (Inside(point, side) < 0.0f) << side;
    return sides;
}

// Walks the edges in order, keeping inner corners and adding one where an edge crosses the side,
// so the winding stays. An empty polygon stays empty.
Polygon Cut(const Polygon& polygon, int side) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.count; ++i) {
        const Vector3 from = polygon.corners[i];
        const Vector3 to = polygon.corners[(i + 1) % polygon.count];
        const float fromInside = Inside(from, side);
        const float toInside = Inside(to, side);
        if (fromInside >= 0.0f)
            kept.Add(from);
        // One end is negative and the other is not, so the divisor cannot be 0. From 0.25 inside
        // to 0.75 outside, the crossing lies at 0.25 / 1 = a quarter of the way.
        if ((fromInside >= 0.0f) != (toInside >= 0.0f))
            kept.Add(Lerp(from, to, fromInside / (fromInside - toInside)));
    }
    return kept;
}

bool Overlap(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

} // namespace

void Projector::Describe(TypeBuilder<Projector>& type) {
    type.Name("Projector").Base<Renderer>();
    type.Field("orthographicSize", &Projector::orthographicSize);
    type.Field("aspectRatio", &Projector::aspectRatio);
    type.Field("nearClip", &Projector::nearClip);
    type.Field("farClip", &Projector::farClip);
    type.Field("receivingLayers", &Projector::receivingLayers);
}

Bounds Projector::WorldBounds() const {
    return Bounds{kZero, kOne}.Transformed(BoxToWorld());
}

void Projector::Submit(DrawList& list) {
    if (!material)
        return;
    const Matrix4 boxToWorld = BoxToWorld();
    const Matrix4 worldToBox = glm::inverse(boxToWorld);
    const Bounds bounds = WorldBounds();

    m_vertices.clear();
    m_indices.clear();
    for (const Renderer* renderer : RenderSystem::Get().Renderers()) {
        if (!renderer || renderer->alwaysVisible || !receivingLayers.Has(renderer->GetObject().Layer()))
            continue;
        // Other kinds of renderer, such as skinned meshes, particles and projectors, receive
        // nothing.
        const auto* receiver = dynamic_cast<const MeshRenderer*>(renderer);
        if (!receiver || !Overlap(receiver->WorldBounds(), bounds))
            continue;
        // The triangles must come from the detail level that this camera is shown, or they would
        // not lie on the surface it sees.
        if (const Mesh* mesh = receiver->MeshSeenFrom(list.GetView().position))
            CutTriangles(*mesh, worldToBox * receiver->GetTransform().Matrix());
    }

    const DynamicDraw draw = StartDynamicDraw(bounds.Center());
    const std::span<DynamicVertex> vertices = list.AddTriangles(draw, static_cast<int>(m_vertices.size()), m_indices);
    const Vector3 lift = GetTransform().Forward() * -kLift;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vector3 inBox = m_vertices[i];
        vertices[i] = {Vector3(boxToWorld * Vector4(inBox, 1.0f)) + lift, inBox, Pixel::From({inBox.z, 0.0f, 0.0f})};
    }
}

// The cube's origin is the top left corner of the near end, and y is scaled negatively so that it
// runs down. With a size of 1 and an aspect of 2, the origin lies 2 to the left and 1 up, and (1,
// 1, 0) lies 2 to the right and 1 down. Submit inverts this matrix, so none of the three extents
// may be 0.
Matrix4 Projector::BoxToWorld() const {
    const Vector2 half(orthographicSize * aspectRatio, orthographicSize);
    const Vector3 topLeft = GetTransform().DirectionToWorld({-half.x, half.y, nearClip});
    return Compose(GetTransform().Position() + topLeft, GetTransform().Rotation(),
                   {2.0f * half.x, -2.0f * half.y, farClip - nearClip});
}

void Projector::CutTriangles(const Mesh& mesh, const Matrix4& meshToBox) {
    const MeshData& data = mesh.Data();
    m_boxPositions.resize(data.positions.size());
    m_outside.resize(data.positions.size());
    // Done once for each vertex, since neighbouring triangles share them.
    for (std::size_t i = 0; i < data.positions.size(); ++i) {
        m_boxPositions[i] = meshToBox * Vector4(data.positions[i], 1.0f);
        m_outside[i] = SidesOutside(m_boxPositions[i]);
    }

    for (std::size_t i = 0; i < data.indices.size(); i += 3) {
        const std::uint32_t a = data.indices[i], b = data.indices[i + 1], c = data.indices[i + 2];
        // A bit common to all three corners means the triangle lies wholly beyond that side: masks
        // 2, 6 and 2 share bit 2, the face at x = 1. Other triangles may still miss the box, and
        // the cuts below then leave no corners.
        if (m_outside[a] & m_outside[b] & m_outside[c])
            continue;
        const std::size_t first = m_vertices.size();
        // Indices have 16 bits, so once nine more corners might not fit, the remaining triangles
        // are left out.
        if (first + kMostCorners > std::numeric_limits<std::uint16_t>::max())
            return;

        Polygon polygon{{m_boxPositions[a], m_boxPositions[b], m_boxPositions[c]}, 3};
        for (int side = 0; side < kCubeSides; ++side)
            polygon = Cut(polygon, side);
        m_vertices.insert(m_vertices.end(), polygon.corners.begin(), polygon.corners.begin() + polygon.count);
        // A fan around the first corner: five corners give 0 1 2, 0 2 3 and 0 3 4. Fewer than
        // three give no triangle.
        for (std::size_t corner = 2; corner < polygon.count; ++corner) {
            for (const std::size_t index : {first, first + corner - 1, first + corner})
                m_indices.push_back(static_cast<std::uint16_t>(index));
        }
    }
}
