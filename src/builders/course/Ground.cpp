/*
 * Builds the snow a rider sees and touches, the mountains round it and the invisible wall that
 * encloses the course. Everything is sampled from the same terrain by distance along and across
 * the course, which makes neighbouring pieces and the collision meshes agree. A tile is a set of
 * rows and columns; TileObject thins it into levels of detail, while TileCollider keeps it at its
 * finest.
 */
#include "builders/course/Ground.h"

#include "builders/course/Site.h"
#include "builders/course/SnowShape.h"
#include "builders/scenery/MeshSketch.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/render/assets/Material.h"
#include "engine/render/assets/Texture.h"

namespace {

constexpr float kPisteTileLength = 32.0f;
constexpr float kColliderLength = 64.0f;
constexpr float kMassifTileLength = 256.0f;
// Both piste tile lengths are whole multiples of this, so the collider has its rows exactly where
// the visible snow has them.
constexpr float kFinestStep = 2.0f;

/// The ground at the crossings of some rows and columns.
struct Tile {
    // Rows are distances along the course and columns distances across it.
    std::vector<float> rows;
    std::vector<float> columns;
};

struct Detail {
    int stride; ///< rows and columns that become one
    float maxDistance;
    float skirt; ///< how far the edges hang down to hide the cracks between unlike neighbours
};

constexpr float kEndless = std::numeric_limits<float>::max();
// A piste tile has 16 steps along and 40 across, so each stride up to 8 divides them evenly; a
// change of tile length, step or columns should keep that. At stride 8 the rows are 16 m apart.
constexpr Detail kPisteDetails[] = {
    {1, 20.0f, 0.6f}, {2, 110.0f, 2.0f}, {4, 400.0f, 4.0f}, {8, 700.0f, 6.0f}, {8, kEndless, 0.0f}};
constexpr Detail kMassifDetails[] = {{1, 90.0f, 5.0f}, {2, 700.0f, 12.0f}, {4, kEndless, 20.0f}};

// Hits both ends exactly by adjusting the step: 0 to 100 by 16 gives 6 steps of 16.7. The range
// must be longer than half a step, since a count of zero would divide by zero.
std::vector<float> Steps(float first, float last, float step) {
    const int count = RoundToInt((last - first) / step);
    std::vector<float> steps;
    for (int index = 0; index <= count; ++index)
        steps.push_back(Lerp(first, last, static_cast<float>(index) / static_cast<float>(count)));
    return steps;
}

/// The smooth piste needs fewer columns than the banks beside it.
std::vector<float> PisteColumns() {
    // Mirrored about the centre these make 41 columns, closest, at 2.5 m, between 14 and 34 m,
    // where the banks need them.
    const float half[] = {4, 8, 11, 14, 16.5, 19, 21.5, 24, 26.5, 29, 31.5, 34, 37, 40, 43, 46, 50, 54, 59, 64};
    std::vector<float> columns{0.0f};
    for (const float across : half)
        columns.insert(columns.end(), {-across, across});
    std::ranges::sort(columns);
    return columns;
}

// Each column lies further out than the last by the same factor, so detail is spent near the
// piste: from 64 to 1024 m the first step is about 10 m and the last about 133 m. `inner` has to
// be above zero. On the left the values come out descending, hence the sorting.
std::vector<float> MassifColumns(float inner, float outer, float side) {
    constexpr int kCount = 20;
    std::vector<float> columns;
    for (int index = 0; index <= kCount; ++index)
        columns.push_back(side * inner * std::pow(outer / inner, static_cast<float>(index) / kCount));
    std::ranges::sort(columns);
    return columns;
}

MeshData TileMesh(const Terrain& terrain, const GroundArea& area, const Tile& tile, const Detail& detail) {
    const std::vector<int> rows = ThinnedRange(0, static_cast<int>(tile.rows.size()) - 1, detail.stride);
    const std::vector<int> columns = ThinnedRange(0, static_cast<int>(tile.columns.size()) - 1, detail.stride);
    const int rowCount = static_cast<int>(rows.size());
    const int columnCount = static_cast<int>(columns.size());
    // The skirt is one more ring of vertices round the outside.
    const int ring = detail.skirt > 0.0f ? 1 : 0;
    MeshData mesh;
    for (int row = -ring; row < rowCount + ring; ++row) {
        for (int column = -ring; column < columnCount + ring; ++column) {
            // Clamping makes a skirt vertex repeat the spot of the nearest edge vertex, so it
            // differs in height alone and takes the same normal and the same map coordinates.
            const Spot spot{tile.rows[rows[Clamp(row, 0, rowCount - 1)]],
                            tile.columns[columns[Clamp(column, 0, columnCount - 1)]]};
            const bool isSkirt = row < 0 || row == rowCount || column < 0 || column == columnCount;
            mesh.positions.push_back(terrain.Point(spot) + (isSkirt ? kDown * detail.skirt : kZero));
            mesh.normals.push_back(terrain.Normal(spot));
            mesh.uvs.push_back(area.Uv(spot));
            // Reads the position that was just added, so it has to follow that line.
            mesh.uv2s.push_back(GrainCoordinates(spot, mesh.positions.back(), terrain));
        }
    }
    AppendGridIndices(mesh.indices, 0, columnCount + 2 * ring, rowCount + 2 * ring);
    return mesh;
}

/// The object is turned with the course, so that its bounds, which decide the level of detail, fit it closely.
Json TileObject(const Terrain& terrain, const GroundArea& area, const Tile& tile, std::span<const Detail> details,
                std::shared_ptr<Material> material) {
    const Quaternion facing = terrain.Facing(tile.rows[tile.rows.size() / 2]);
    Json levels;
    for (const Detail& detail : details) {
        MeshData mesh;
        // Turns the vertices back by the rotation that the object gets below. The two cancel out,
        // so the snow stays where the terrain has it.
        mesh.Append(TileMesh(terrain, area, tile, detail), Compose(kZero, Inverse(facing), kOne));
        levels.Append(
            Json::Map({{"mesh", std::make_shared<Mesh>(std::move(mesh))}, {"maxDistance", detail.maxDistance}}));
    }
    Json object =
        ObjectWith("MeshRenderer", Json::Map({{"material", std::move(material)}, {"levels", std::move(levels)}}));
    object["layer"] = "Terrain";
    object["rotation"] = facing;
    return object;
}

/// Has the same triangles as the finest level of detail, so that a board lies on the snow that is seen.
Json TileCollider(const Terrain& terrain, Tile tile) {
    // The tile is a copy, because columns further out than the verge plus 8 m are dropped. The
    // reach follows the widest row, so it holds for all rows, and the columns that remain are
    // unchanged, which keeps the triangles the same.
    float widest = 0.0f;
    for (const float along : tile.rows)
        widest = std::max(widest, terrain.StationAt(along).halfWidth);
    const float reach = widest + Terrain::kVerge + 8.0f;
    std::erase_if(tile.columns, [reach](float across) { return std::abs(across) > reach; });

    MeshData shape;
    for (const float along : tile.rows) {
        for (const float across : tile.columns) {
            shape.positions.push_back(terrain.Point({along, across}));
            shape.normals.push_back(terrain.Normal({along, across}));
        }
    }
    AppendGridIndices(shape.indices, 0, static_cast<int>(tile.columns.size()), static_cast<int>(tile.rows.size()));
    return SolidObject(std::move(shape), "Terrain");
}

/// Cuts the piste into tiles of that length, and adds the object that `make` gives for each.
void AddPisteTiles(Site& site, std::string_view name, float length, const std::function<Json(const Tile&)>& make) {
    // The count is rounded and each tile has the full length, so the tiles cover the area exactly
    // only when it is a whole number of them long.
    const GroundArea area = PisteArea(site.terrain);
    std::vector<Json> objects(RoundToInt((area.lastAlong - area.firstAlong) / length));
    // `make` runs on several threads at once and may therefore only read what it shares. Each call
    // writes its own slot, and the objects are added afterwards on this thread, which keeps their
    // order the same each time.
    ParallelFor(static_cast<int>(objects.size()), [&](int index) {
        const float first = area.firstAlong + length * static_cast<float>(index);
        objects[index] = make({Steps(first, first + length, kFinestStep), PisteColumns()});
    });
    for (Json& object : objects)
        site.Add(name, std::move(object));
}

void BuildPiste(Site& site) {
    const GroundArea area = PisteArea(site.terrain);
    const std::shared_ptr<Material> material = SnowMaterial(site, "Piste", site.pisteMap);
    AddPisteTiles(site, "piste", kColliderLength, [&](const Tile& tile) { return TileCollider(site.terrain, tile); });
    AddPisteTiles(site, "snow", kPisteTileLength,
                  [&](const Tile& tile) { return TileObject(site.terrain, area, tile, kPisteDetails, material); });
}

void BuildMassif(Site& site) {
    constexpr float kStep = 16.0f;
    const GroundArea piste = PisteArea(site.terrain);
    const GroundArea area = MassifArea(site.terrain);
    // Captures the shared terrain and a copy of the sun instead of the site, so the painter does
    // not need the site to be alive when it runs.
    const auto paint = [terrain = site.sharedTerrain, sun = site.region.daylight.Sun()] {
        return PaintMassifMap(*terrain, sun);
    };
    const std::shared_ptr<Material> material =
        SnowMaterial(site, "Massif", std::make_shared<Texture>(area.Columns(), area.Rows(), paint));
    const auto add = [&](float first, float last, std::vector<float> columns) {
        site.Add("massif", TileObject(site.terrain, area, {Steps(first, last, kStep), std::move(columns)},
                                      kMassifDetails, material));
    };

    // Both flanks, from the edge of the piste's area outwards; the last pair is cut short where
    // the area ends.
    for (float first = area.firstAlong; first < area.lastAlong; first += kMassifTileLength) {
        for (const float side : {-1.0f, 1.0f})
            add(first, std::min(first + kMassifTileLength, area.lastAlong),
                MassifColumns(piste.halfWidth, area.halfWidth, side));
    }
    // The flanks leave a strip as wide as the piste's area open above and below it, which these
    // two pieces fill.
    add(area.firstAlong, piste.firstAlong, Steps(-piste.halfWidth, piste.halfWidth, kStep));
    add(piste.lastAlong, area.lastAlong, Steps(-piste.halfWidth, piste.halfWidth, kStep));
}

void BuildBorder(Site& site) {
    const Terrain& terrain = site.terrain;
    const std::vector<float> rows = Steps(-Terrain::kVerge, terrain.Length() + CentreLine::kRunOut, 8.0f);
    std::vector<Vector3> outline;
    for (const float side : {-1.0f, 1.0f}) {
        // Joins the two edges into one loop. The first time the outline is empty; the second time
        // the left edge is reversed to run from the bottom up, so that the right edge can carry on
        // from the top down.
        std::ranges::reverse(outline);
        for (const float along : rows)
            outline.push_back(terrain.Point({along, side * (terrain.StationAt(along).halfWidth + Terrain::kVerge)}));
    }
    // The grid does not wrap round, so the first point is repeated to close the wall.
    outline.push_back(outline.front());

    MeshData wall;
    // The wall reaches from 20 m below the snow to 80 m above it, so that a rider in mid-air meets
    // it too.
    for (const float height : {-20.0f, 80.0f}) {
        for (const Vector3& foot : outline)
            wall.positions.push_back(foot + kUp * height);
    }
    AppendGridIndices(wall.indices, 0, static_cast<int>(outline.size()), 2);
    site.Add("border", SolidObject(std::move(wall), "blocker", "collision_blocker"));
}

} // namespace

void BuildGround(Site& site) {
    BuildPiste(site);
    BuildMassif(site);
    BuildBorder(site);
}
