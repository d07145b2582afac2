#include "builders/course/SnowShape.h"

#include "builders/scenery/MeshSketch.h"
#include "engine/render/assets/Material.h"

namespace {

/// The faces turned from the sun. They throw the whole shadow, without darkening the ground under those that are lit.
std::shared_ptr<Mesh> ShadedSide(const MeshData& shape, Vector3 toSun) {
    MeshData shaded{.positions = shape.positions};
    for (auto corner = shape.indices.begin(); corner != shape.indices.end(); corner += 3) {
        const Vector3 first = shape.positions[corner[0]];
        if (Dot(Cross(shape.positions[corner[1]] - first, shape.positions[corner[2]] - first), toSun) < 0.0f)
            shaded.indices.insert(shaded.indices.end(), corner, corner + 3);
    }
    return std::make_shared<Mesh>(std::move(shaded));
}

} // namespace

Vector2 GrainCoordinates(Spot spot, Vector3 point, const Terrain& terrain) {
    // Height counts as width, or the grain would be drawn out on cliffs and walls.
    const float climb = point.y - terrain.StationAt(spot.along).centre.y;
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
    sheet.ComputeNormals();
    m_mesh.Append(sheet);
}

void SnowShape::Build(std::string_view name, std::string_view tag) {
    Json object = SolidObject(m_mesh, "Terrain", tag);
    const auto mesh = std::make_shared<Mesh>(std::move(m_mesh));
    object["components"]["MeshRenderer"] =
        Json::Map({{"mesh", mesh}, {"material", m_site.shapedSnowMaterial}, {"maxDistance", 420.0f}});
    m_site.casters->meshes.push_back(ShadedSide(mesh->Data(), m_site.region.daylight.ToSun()));
    m_site.Add(name, std::move(object));
}

void SnowShape::BuildMarking() {
    const auto mesh = std::make_shared<Mesh>(std::move(m_mesh));
    m_site.Add(
        "marking",
        ObjectWith("MeshRenderer",
                   Json::Map({{"mesh", mesh}, {"material", m_site.shapedSnowMaterial}, {"maxDistance", 150.0f}})));
}

void DyeLine(Site& site, Spot centre, float width, float thickness) {
    const int columns = CeilToInt(width / 2.0f) + 1;
    SnowShape line(site);
    line.AddSheet(columns, 3, [&](int column, int row) {
        const float across = width * (static_cast<float>(column) / static_cast<float>(columns - 1) - 0.5f);
        return SnowVertex{{centre.along + thickness * static_cast<float>(row - 1), centre.across + across},
                          0.09f,
                          row == 1 ? 1.0f : 0.0f};
    });
    line.BuildMarking();
}
