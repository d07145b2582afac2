/*
 * Builds a closed-up tube of triangles from the rings of a Loft. AppendLoft makes each loft as a
 * mesh of its own: AddRing lays down the vertices, JoinRings connects neighbouring rings, and
 * WeldNormals mends the lighting after the normals are computed. Every ring, even a closed one,
 * has sides + 1 vertices, and the later steps find a ring by that stride. A paired loft is then
 * added a second time, mirrored.
 */
#include "builders/rider/Loft.h"

#include "engine/animation/Skeleton.h"
#include "engine/core/Text.h"
#include "engine/render/assets/Mesh.h"

namespace {

constexpr float kTextureUnits = 512.0f;
// Taken off all four sides: a patch 100 units wide at 0 is sampled from 2 to 98.
constexpr float kPatchMargin = 2.0f; ///< keeps filtering from reaching into the next patch
constexpr std::size_t kMostJoints = 4;

// Exactly zero, both ways: a ring that is merely tiny stays open, and so does one that is flat.
bool IsClosed(const LoftRing& ring) {
    return ring.halfWidth == 0.0f && ring.halfDepth == 0.0f;
}

// Without a fixed axis, a ring faces along the line between its two neighbours; the first and last
// have only one, and use themselves as the other end.
Vector3 AxisAt(const Loft& loft, int ring) {
    if (loft.axis != kZero)
        return Normalized(loft.axis);
    const int last = static_cast<int>(loft.rings.size()) - 1;
    return Normalized(loft.rings[std::min(ring + 1, last)].center - loft.rings[std::max(ring - 1, 0)].center);
}

/// A point of the unit outline; the angle starts at the back.
Vector2 Outline(float radians, float squareness) {
    const Vector2 round{std::sin(radians), -std::cos(radians)};
    // A superellipse: squareness 0 gives exponent 2, a circle, and 0.5 gives 4, which pushes the
    // point at 45 degrees from 0.71 out to 0.84 on both axes. The floor of 0.1 prevents a division
    // by zero at 1 and caps the exponent at 20.
    const float exponent = 2.0f / std::max(1.0f - squareness, 0.1f);
    const float norm = std::pow(std::abs(round.x), exponent) + std::pow(std::abs(round.y), exponent);
    return round / std::pow(norm, 1.0f / exponent);
}

/// -1 in a crease, 1 on a ridge. The phase jumps from ring to ring, which makes the creases zigzag as cloth does.
float Crease(int ring, float radians) {
    const float phase = static_cast<float>(ring) * 2.4f;
    return 0.65f * std::sin(2.0f * radians + phase) + 0.35f * std::sin(3.0f * radians - 1.7f * phase);
}

// A joint named twice takes two of the four slots, which is how uneven shares are written.
SkinWeights WeightsOf(const LoftRing& ring, const Skeleton& skeleton) {
    if (ring.joints.empty() || ring.joints.size() > kMostJoints)
        throw ContentError("a ring needs one to four joints");
    SkinWeights skin;
    for (std::size_t index = 0; index < ring.joints.size(); ++index) {
        skin.joints[index] = static_cast<std::uint8_t>(skeleton.IndexOf(ring.joints[index]));
        skin.weights[index] = 1.0f / static_cast<float>(ring.joints.size());
    }
    return skin;
}

void AddRing(MeshData& mesh, const Loft& loft, int index, const Skeleton* skeleton, float bulk) {
    const LoftRing& ring = loft.rings[index];
    const Vector3 axis = AxisAt(loft, index);
    const Vector3 front = Normalized(ProjectOnPlane(loft.front, axis));
    const Vector3 side = Cross(front, axis);
    const Quaternion turn = FromEuler(loft.turn);
    const Vector2 patchCorner = Vector2(loft.patch.x, loft.patch.y) + kPatchMargin;
    const Vector2 patchSize = Vector2(loft.patch.z, loft.patch.w) - 2.0f * kPatchMargin;

    // The last vertex repeats the first in place, but has the other side of the patch as its
    // texture coordinate. Crease uses whole multiples of the angle, so the two ends meet.
    for (int step = 0; step <= loft.sides; ++step) {
        // Rings are spaced evenly down the patch however far apart they lie. The division relies
        // on AppendLoft having refused a single ring.
        const Vector2 along = Vector2(step, index) / Vector2(loft.sides, loft.rings.size() - 1);
        const float radians = along.x * 2.0f * kPi;
        const float swell = loft.folds * Crease(index, radians);
        const Vector2 offset = Outline(radians, loft.squareness) * Vector2(ring.halfWidth, ring.halfDepth) *
                               (1.0f + swell) * (loft.padded ? bulk : 1.0f);
        mesh.positions.push_back(loft.origin + turn * (ring.center + side * offset.x + front * offset.y));
        mesh.uvs.push_back((patchCorner + patchSize * along) / kTextureUnits);

        // Only creases darken, at twice the rate they sink: with folds of 0.1, the deepest crease
        // has 0.9 of the radius and 0.8 of the shade.
        const float shade = ring.shade * (1.0f + 2.0f * std::min(swell, 0.0f));
        mesh.colors.push_back(Pixel::From({shade, shade, shade}));
        if (skeleton)
            mesh.skin.push_back(WeightsOf(ring, *skeleton));
    }
}

void JoinRings(MeshData& mesh, const Loft& loft) {
    const std::uint32_t stride = loft.sides + 1;
    for (std::uint32_t ring = 0; ring + 1 < loft.rings.size(); ++ring) {
        for (std::uint32_t corner = ring * stride; corner + 1 < (ring + 1) * stride; ++corner) {
            // Each triangle has two corners on one ring. Where that ring is closed they coincide,
            // so the triangle has no area and is left out.
            if (!IsClosed(loft.rings[ring]))
                mesh.indices.insert(mesh.indices.end(), {corner, corner + 1, corner + stride});
            if (!IsClosed(loft.rings[ring + 1]))
                mesh.indices.insert(mesh.indices.end(), {corner + 1, corner + stride + 1, corner + stride});
        }
    }
}

/// Vertices that the texture forces apart must still be lit as one.
void WeldNormals(MeshData& mesh, const Loft& loft) {
    const std::size_t stride = loft.sides + 1;
    for (std::size_t ring = 0; ring < loft.rings.size(); ++ring) {
        const std::span<Vector3> normals = std::span(mesh.normals).subspan(ring * stride, stride);
        if (IsClosed(loft.rings[ring])) {
            // The axis runs from the first ring to the last, so the cap at the start faces against
            // it.
            const float outwards = ring == 0 ? -1.0f : 1.0f;
            std::ranges::fill(normals, FromEuler(loft.turn) * AxisAt(loft, static_cast<int>(ring)) * outwards);
        } else {
            normals.front() = normals.back() = Normalized(normals.front() + normals.back());
        }
    }
}

// Mirrors in the plane x = 0 and swaps each joint for its twin. The skeleton may be null only when
// the mesh has no skin.
MeshData Reflected(MeshData mesh, const Skeleton* skeleton) {
    for (Vector3& position : mesh.positions)
        position.x = -position.x;
    for (Vector3& normal : mesh.normals)
        normal.x = -normal.x;
    for (SkinWeights& skin : mesh.skin) {
        for (std::uint8_t& joint : skin.joints)
            joint = static_cast<std::uint8_t>(skeleton->Joints()[joint].twin);
    }
    // Mirroring turns the triangles inside out; reversing the whole list reverses the winding of
    // each one and keeps its three corners together.
    std::ranges::reverse(mesh.indices);
    return mesh;
}

} // namespace

LoftRing LoftRing::FromJson(const Json& json) {
    const Json::Array& items = json.Items();
    if (items.size() < 5)
        throw ContentError("a ring is [x, y, z, halfWidth, halfDepth, joints, shade]");
    LoftRing ring;
    ring.center = {items[0].AsFloat(), items[1].AsFloat(), items[2].AsFloat()};
    ring.halfWidth = items[3].AsFloat();
    ring.halfDepth = items[4].AsFloat();
    // Joints may be left out here, but WeightsOf refuses such a ring once there is a skeleton.
    if (items.size() > 5)
        ring.joints = Split(items[5].AsString(), ' ');
    if (items.size() > 6)
        ring.shade = items[6].AsFloat();
    return ring;
}

void Loft::Describe(TypeBuilder<Loft>& type) {
    type.Name("Loft");
    type.Field("rings", &Loft::rings);
    type.Field("sides", &Loft::sides);
    type.Field("patch", &Loft::patch);
    type.Field("axis", &Loft::axis);
    type.Field("front", &Loft::front);
    type.Field("squareness", &Loft::squareness);
    type.Field("folds", &Loft::folds);
    type.Field("origin", &Loft::origin);
    type.Field("turn", &Loft::turn);
    type.Field("padded", &Loft::padded);
    type.Field("paired", &Loft::paired);
}

void AppendLoft(MeshData& mesh, const Loft& loft, const Skeleton* skeleton, float bulk) {
    if (loft.rings.size() < 2 || loft.sides < 3)
        throw ContentError("a loft needs two rings and three sides");
    // JoinRings and WeldNormals count vertices from 0, so they cannot work on `mesh`, which may
    // already hold other pieces.
    MeshData piece;
    for (int ring = 0; ring < std::ssize(loft.rings); ++ring)
        AddRing(piece, loft, ring, skeleton, bulk);
    JoinRings(piece, loft);
    piece.ComputeNormals();
    WeldNormals(piece, loft);

    mesh.Append(piece);
    if (loft.paired)
        mesh.Append(Reflected(std::move(piece), skeleton));
}
