/*
 * Builds three meshes from formulas and returns them as JSON object descriptions. The builders
 * share one grid, which each bends with its own function, and Drawn puts the result under a
 * renderer component. The bowl then adds a collider, and the flag adds skin weights and a chain of
 * child objects.
 */
#include "devtools/showcase/ShowcaseShapes.h"

#include <fmt/core.h>

#include "engine/physics/CollisionMesh.h"
#include "engine/render/assets/Mesh.h"
#include "engine/scene/ObjectBuilders.h"

namespace {

constexpr std::uint32_t kCells = 32;

/// A grid over the unit square, bent by `place`. It faces the side from which u runs right and v up.
MeshData Surface(const std::function<Vector3(float u, float v)>& place) {
    MeshData mesh;
    for (std::uint32_t row = 0; row <= kCells; ++row) {
        for (std::uint32_t column = 0; column <= kCells; ++column) {
            const auto corner = static_cast<std::uint32_t>(mesh.positions.size());
            // A row holds kCells + 1 = 33 corners, so the corner above number 0 is number 33. The
            // first cell becomes the triangles 0, 33, 34 and 0, 34, 1.
            const std::uint32_t above = corner + kCells + 1;
            mesh.positions.push_back(place(static_cast<float>(column) / kCells, static_cast<float>(row) / kCells));
            // The last row and column only close the grid. A cell begun there would reach past the
            // last corner or join the end of one row to the start of the next.
            if (row < kCells && column < kCells)
                mesh.indices.insert(mesh.indices.end(), {corner, above, above + 1, corner, above + 1, corner + 1});
        }
    }
    mesh.ComputeNormals();
    return mesh;
}

Json Drawn(const char* renderer, MeshData mesh) {
    Json object;
    object["components"][renderer]["mesh"] = std::make_shared<Mesh>(std::move(mesh));
    return object;
}

/// Slopes down to its middle from either side, so that what rolls in it goes to and fro.
Json Bowl(const Json& size) {
    const MeshData mesh = Surface([size = size.AsFloat()](float u, float v) {
        const Vector2 at = (Vector2(u, v) - 0.5f) * size;
        // The sum in brackets stays between 0.5 and 4.5, because each sine lies between -1 and 1.
        const float dunes = SmoothStep(2.0f, 14.0f, at.y) * (2.5f + std::sin(at.x * 0.45f) + std::sin(at.y * 0.5f));
        return Vector3(at.x, 0.014f * at.x * at.x + dunes, at.y);
    });
    // The mesh is copied here, not moved, because the collider below still needs its arrays.
    Json object = Drawn("MeshRenderer", mesh);
    object["components"]["MeshCollider"]["mesh"] =
        std::make_shared<CollisionMesh>(mesh.positions, mesh.indices, mesh.normals);
    return object;
}

Json Ball(const Json& radius) {
    return Drawn("MeshRenderer", Surface([radius = radius.AsFloat()](float u, float v) {
                     // The pitch runs from 90 to -90 degrees, pole to pole, while the yaw makes
                     // one full turn. The first and last columns therefore meet in the same
                     // places, with separate corners.
                     return FromEuler({90.0f - 180.0f * v, -360.0f * u, 0.0f}) * kForward * radius;
                 }));
}

/// A pennant along x on the joints "Joint0", "Joint1" and so on, a metre apart.
Json Flag(const Json& joints) {
    const int count = joints.AsInt();
    MeshData mesh =
        Surface([count](float u, float v) { return Vector3(u * count, (v - 0.5f) * (1.6f - 1.5f * u), 0.0f); });
    for (const Vector3& position : mesh.positions) {
        // Stopping at count - 1.001 keeps joint + 1 a valid joint. With 5 joints, x = 2.25 gives
        // 1.75, so joint 1 weighs 0.25 and joint 2 weighs 0.75, while x = 5 stops at 3.999 and
        // uses joints 3 and 4. This needs at least two joints.
        const float along = Clamp(position.x - 0.5f, 0.0f, count - 1.001f);
        const auto joint = static_cast<std::uint8_t>(along);
        const float share = along - joint;
        mesh.skin.push_back({{joint, static_cast<std::uint8_t>(joint + 1)}, {1.0f - share, share}});
    }
    // Each matrix undoes the joint's rest position: joint 3 rests 3 m along x, so its matrix
    // shifts by -3.
    for (int joint = 0; joint < count; ++joint)
        mesh.joints.push_back({fmt::format("Joint{}", joint), Compose({-joint, 0, 0}, kIdentity, kOne)});

    Json object = Drawn("SkinnedMeshRenderer", mesh);
    // Walks down the chain: each joint is added as the only child of the one before, and then
    // becomes the parent. As no list grows after its item is pointed to, the pointer stays good.
    Json* parent = &object;
    for (const MeshJoint& joint : mesh.joints) {
        (*parent)["children"].Append(
            Json::Map({{"name", joint.name}, {"position", parent == &object ? kZero : kRight}}));
        parent = &(*parent)["children"].Items().back();
    }
    return object;
}

} // namespace

void RegisterShowcaseShapes() {
    ObjectBuilders::Register("showcaseBowl", Bowl);
    ObjectBuilders::Register("showcaseBall", Ball);
    ObjectBuilders::Register("showcaseFlag", Flag);
}
