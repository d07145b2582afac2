/*
 * Builds collision surfaces from formulas, so that tests know the exact height and slope of the
 * ground. Each surface is a function from column and row to a point, placed relative to the plain
 * slope, and AddSurface samples it into a grid of triangles with a layer and a tag. The
 * constructor also adds the level info, which AddRail needs to register its track. Everything
 * hangs under one root and goes when that is destroyed.
 */
#include "TestHill.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/scene/Layers.h"
#include "gamedata/SnowboardLevelInfo.h"

using TQ_SnowboardGame::SnowboardLevelInfo;

namespace {

constexpr float kStart = -100.0f;
// With 41 columns and 100 rows the slope covers x from -400 to 400 and z from -100 to 1880.
constexpr float kCell = 20.0f;

} // namespace

TestHill::TestHill(float degrees) : m_gradient(std::tan(degrees * kDegToRad)) {
    AddSurface(
        41, 100, [this](int column, int row) { return PointAt((column - 20) * kCell, kStart + row * kCell); },
        "Terrain");
    m_root->AddComponent<SnowboardLevelInfo>();
}

void TestHill::AddKicker(float z, float height, float degrees) {
    constexpr int kRows = 21;
    // A parabola of this length ends with a slope of 2 * height / length = tan(degrees). For 2 m
    // at 22 degrees that is 4 / 0.404 = 9.9 m of run-up, which starts flush with the snow.
    const float length = 2.0f * height / std::tan(degrees * kDegToRad);
    const auto pointAt = [&](int column, int row) {
        const float share = row / (kRows - 1.0f);
        return PointAt(column * 20.0f - 10.0f, z - length * (1.0f - share)) + kUp * height * share * share;
    };
    AddSurface(2, kRows, pointAt, "Terrain");
}

void TestHill::AddPipe(float radius, float width) {
    constexpr int kSteps = 8;
    for (const float side : {-1.0f, 1.0f}) {
        const auto onWall = [&](int step, int row) {
            // Steps 0 to 16 sweep from flat to upright, with pi / 2 at 16. Step 17 keeps that
            // angle and is only lifted by 0.5 m, which makes the vertical strip.
            const float angle = std::min(step, 2 * kSteps) * kPi / (4 * kSteps);
            const float lift = radius * (1.0f - std::cos(angle)) + (step > 2 * kSteps ? 0.5f : 0.0f);
            return PointAt(side * (width / 2.0f - radius * (1.0f - std::sin(angle))), kStart + row * kCell) +
                   kUp * lift;
        };
        const auto lip = [&](int row) { return onWall(2 * kSteps + 1, row); };
        AddSurface(kSteps + 1, 60, onWall, "Terrain");
        // Starts at step 8, where the lower surface ends, so the two meet at 45 degrees without a
        // gap. Of the wall itself, only this upper part carries the tag.
        AddSurface(
            kSteps + 2, 60, [&](int step, int row) { return onWall(kSteps + step, row); }, "Terrain",
            "collision_halfpipe");
        AddSurface(
            2, 60, [&](int column, int row) { return lip(row) + kRight * (side * column * 8.0f); }, "Terrain");
        AddSurface(
            2, 60, [&](int column, int row) { return lip(row) + kUp * (column * 20.0f - 0.5f); }, "halfpipe_guide",
            "collision_halfpipe");
    }
}

void TestHill::AddRail(float x, float z, float length, float height) {
    const int rows = static_cast<int>(length) + 1;
    // Row 0 is level with the snow, and each metre adds a quarter of the height up to row 4: 0.15,
    // 0.3, 0.45 and 0.6 for a 0.6 m rail.
    const auto top = [&](int row) { return PointAt(x, z + row) + kUp * height * Clamp01(row / 4.0f); };
    SceneObject& rail = AddSurface(
        2, rows, [&](int column, int row) { return top(row) + kRight * (column * 0.3f - 0.15f); }, "NotGroundable",
        "collision_grind");

    Json points;
    for (int row = rows - 1; row >= 0; --row)
        points.Append(top(row));
    const Json track = Json::Map({{"SnowboardGrindTrack", Json::Map({{"trackPoints", points}})}});
    SnowboardLevelInfo::Instance()->grindTracks.push_back(
        &Scenes::CreateFromJson(Json::Map({{"components", track}}), &rail));
}

void TestHill::AddTree(float x, float z) {
    SceneObject& tree = Scenes::Create("Tree", m_root);
    tree.SetTag("collision_tree");
    tree.GetTransform().SetPosition(PointAt(x, z));
    tree.GetTransform().SetLocalScale({1.0f, 8.0f, 1.0f});
    tree.AddComponent<CapsuleCollider>();
}

SceneObject& TestHill::AddSurface(int columns, int rows, const Shape& pointAt, std::string_view layer,
                                  std::string tag) {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<std::uint32_t> indices;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // The neighbours on both sides give a smooth normal. At an edge the clamped index
            // leaves a one-sided difference.
            const Vector3 across =
                pointAt(std::min(column + 1, columns - 1), row) - pointAt(std::max(column - 1, 0), row);
            const Vector3 along = pointAt(column, std::min(row + 1, rows - 1)) - pointAt(column, std::max(row - 1, 0));
            const auto corner = static_cast<std::uint32_t>(vertices.size());
            const std::uint32_t above = corner + columns;
            vertices.push_back(pointAt(column, row));
            normals.push_back(Normalized(Cross(along, across)));
            if (column + 1 < columns && row + 1 < rows)
                indices.insert(indices.end(), {corner, above, corner + 1, corner + 1, above, above + 1});
        }
    }
    SceneObject& surface = Scenes::Create("Surface", m_root);
    surface.SetLayer(Layers::Index(layer));
    surface.SetTag(std::move(tag));
    surface.AddComponent<MeshCollider>().SetMesh(std::make_shared<CollisionMesh>(vertices, indices, normals));
    return surface;
}
