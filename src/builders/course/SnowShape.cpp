/*
 * Builds raised snow and dyed markings from sheets of vertices placed relative to the terrain.
 * AddSheet turns a callback into a grid, keeps it, and appends a copy to one merged mesh. One of
 * the Build methods then ends the work: Build and BuildMarking move the merged mesh away, so no
 * other call may follow them. BuildInStretches uses the merged mesh for the collider and shadow,
 * but draws from the separate grids.
 */
#include "builders/course/SnowShape.h"

#include "builders/scenery/MeshSketch.h"
#include "engine/render/assets/Material.h"

namespace {

constexpr float kFurthestShape = 420.0f;
constexpr int kRowsPerStretch = 8;

struct Detail {
    int rowStride;
    int columnStride;
    float maxDistance;
};

// Nearest first. kRowsPerStretch is a multiple of each row stride, so a full stretch divides
// evenly at every level: rows 0, 4 and 8 at the coarsest.
constexpr Detail kStretchDetails[] = {{1, 1, 30.0f}, {2, 2, 160.0f}, {4, 2, kFurthestShape}};
/// In a sheet of no more columns than this, each is a corner of the shape.
constexpr int kFewColumns = 5;

/// Adds the crossings of those rows and columns of a grid to `mesh`.
void AppendPart(MeshData& mesh, const MeshData& grid, int gridColumns, std::span<const int> rows,
                std::span<const int> columns) {
    // Must come before the vertices are added, since the current vertex count is the offset for
    // the new indices.
    AppendGridIndices(mesh.indices, static_cast<std::uint32_t>(mesh.positions.size()), static_cast<int>(columns.size()),
                      static_cast<int>(rows.size()));
    for (const int row : rows) {
        for (const int column : columns) {
            const int vertex = row * gridColumns + column;
            mesh.positions.push_back(grid.positions[vertex]);
            mesh.normals.push_back(grid.normals[vertex]);
            mesh.uvs.push_back(grid.uvs[vertex]);
            mesh.uv2s.push_back(grid.uv2s[vertex]);
            mesh.colors.push_back(grid.colors[vertex]);
        }
    }
}

/// The faces turned from the sun. They throw the whole shadow, without darkening the ground under those that are lit.
std::shared_ptr<Mesh> ShadedSide(const MeshData& shape, Vector3 toSun) {
    // Keeps all the positions, so that the original indices still fit.
    MeshData shaded{.positions = shape.positions};
    for (auto corner = shape.indices.begin(); corner != shape.indices.end(); corner += 3) {
        const Vector3 first = shape.positions[corner[0]];
        // Relies on the triangles winding so that their normals point out of the snow. Faces
        // exactly edge-on to the sun are left out.
        if (Dot(Cross(shape.positions[corner[1]] - first, shape.positions[corner[2]] - first), toSun) < 0.0f)
            shaded.indices.insert(shaded.indices.end(), corner, corner + 3);
    }
    return std::make_shared<Mesh>(std::move(shaded));
}

} // namespace

Vector2 GrainCoordinates(Spot spot, Vector3 point, const Terrain& terrain) {
    // Height counts as width, or the grain would be drawn out on cliffs and walls.
    const float climb = point.y - terrain.StationAt(spot.along).centre.y;
    // The shift points away from the middle on either side and grows with distance from it: 4 m to
    // the right, a climb of 2 m adds 0.5 * 2, giving 5.
    return {spot.across + Clamp(spot.across / 8.0f, -0.6f, 0.6f) * climb, spot.along};
}

void SnowShape::AddSheet(int columns, int rows, const std::function<SnowVertex(int, int)>& vertexAt) {
    const Terrain& terrain = m_site.terrain;
    const GroundArea area = PisteArea(terrain);
    MeshData sheet;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const SnowVertex vertex = vertexAt(column, row);
            sheet.positions.push_back(terrain.Point(vertex.spot) + kUp * vertex.lift);
            sheet.uvs.push_back(area.Uv(vertex.spot));
            sheet.uv2s.push_back(GrainCoordinates(vertex.spot, sheet.positions.back(), terrain));
            // The map knows nothing of the shade under a shape, so there its own light takes over sooner.
            const float ownLight =
                vertex.sunshine < 0.5f ? SmoothStep(0.0f, 0.05f, vertex.lift) : SmoothStep(0.08f, 0.9f, vertex.lift);
            sheet.colors.push_back(
                Pixel::From({vertex.sunshine * CloudShade(sheet.positions.back()), 0.0f, vertex.dye, ownLight}));
        }
    }
    AppendGridIndices(sheet.indices, 0, columns, rows);
    // Normals are worked out before the sheets are merged, so they smooth within a sheet but not
    // across the edge between two.
    sheet.ComputeNormals();
    m_mesh.Append(sheet);
    m_sheets.push_back({std::move(sheet), columns, rows});
}

void SnowShape::Build(std::string_view name, std::string_view tag) {
    // Has to run before the mesh is moved away below, as the shadow and the collider are made from
    // it.
    Json object = MakeSolid(tag);
    const auto mesh = std::make_shared<Mesh>(std::move(m_mesh));
    object["components"]["MeshRenderer"] =
        Json::Map({{"mesh", mesh}, {"material", m_site.shapedSnowMaterial}, {"maxDistance", kFurthestShape}});
    m_site.Add(name, std::move(object));
}

void SnowShape::BuildInStretches(std::string_view name, std::string_view tag) {
    m_site.Add(name, MakeSolid(tag));
    // The first sheet's row count stands for all of them, so at least one sheet must have been
    // added.
    const int lastRow = m_sheets.front().rows - 1;
    // Neighbouring stretches share a row, which leaves no gap: 20 rows give 0 to 8, 8 to 16 and 16
    // to 19.
    for (int row = 0; row < lastRow; row += kRowsPerStretch)
        AddStretch(row, std::min(row + kRowsPerStretch, lastRow));
}

Json SnowShape::MakeSolid(std::string_view tag) {
    m_site.casters->meshes.push_back(ShadedSide(m_mesh, m_site.region.daylight.ToSun()));
    return SolidObject(m_mesh, "Terrain", tag);
}

void SnowShape::AddStretch(int firstRow, int lastRow) {
    Json levels;
    for (const Detail& detail : kStretchDetails) {
        MeshData mesh;
        for (const Sheet& sheet : m_sheets) {
            // Skipping columns in a narrow sheet would cut off corners of the shape, so only its
            // rows are thinned.
            const int columnStride = sheet.columns > kFewColumns ? detail.columnStride : 1;
            AppendPart(mesh, sheet.grid, sheet.columns, ThinnedRange(firstRow, lastRow, detail.rowStride),
                       ThinnedRange(0, sheet.columns - 1, columnStride));
        }
        levels.Append(
            Json::Map({{"mesh", std::make_shared<Mesh>(std::move(mesh))}, {"maxDistance", detail.maxDistance}}));
    }
    Json object =
        ObjectWith("MeshRenderer", Json::Map({{"material", m_site.shapedSnowMaterial}, {"levels", std::move(levels)}}));
    object["layer"] = "Terrain";
    m_site.Add("snow", std::move(object));
}

void SnowShape::BuildMarking() {
    const auto mesh = std::make_shared<Mesh>(std::move(m_mesh));
    m_site.Add(
        "marking",
        ObjectWith("MeshRenderer",
                   Json::Map({{"mesh", mesh}, {"material", m_site.shapedSnowMaterial}, {"maxDistance", 150.0f}})));
}

void DyeLine(Site& site, Spot centre, float width, float thickness) {
    // A width of 2.6 gives 3 columns, at -1.3, 0 and 1.3 m. The width must be above zero, or the
    // single column would divide by zero below.
    const int columns = CeilToInt(width / 2.0f) + 1;
    SnowShape line(site);
    // The dye runs 0, 1, 0 over three rows set `thickness` apart. It passes a half midway between
    // them, so the visible band is as long downhill as `thickness`. At a lift of 0.09 m the
    // marking takes nearly all its light from the ground.
    line.AddSheet(columns, 3, [&](int column, int row) {
        const float across = width * (static_cast<float>(column) / static_cast<float>(columns - 1) - 0.5f);
        return SnowVertex{{centre.along + thickness * static_cast<float>(row - 1), centre.across + across},
                          0.09f,
                          row == 1 ? 1.0f : 0.0f};
    });
    line.BuildMarking();
}
