#pragma once

#include "builders/course/Site.h"

/// Where a point of the snow lies on the grain, in metres.
Vector2 GrainCoordinates(Spot spot, Vector3 point, const Terrain& terrain);

struct SnowVertex {
    Spot spot;
    float lift = 0.0f;     ///< above the ground
    float dye = 0.0f;      ///< blue shows wherever this blends to more than a half
    float sunshine = 1.0f; ///< 0 where the rest of the shape hides the sun
};

/// Snow that has been built up on the ground: a kicker, a pipe. It takes the ground's light where it meets it.
class SnowShape {
public:
    explicit SnowShape(Site& site) : m_site(site) {}

    /// Adds a smooth sheet with sharp edges. Seen from above its columns run to the right and its rows downhill.
    void AddSheet(int columns, int rows, const std::function<SnowVertex(int column, int row)>& vertexAt);

    /// Adds it to the scene, solid and with a shadow.
    void Build(std::string_view name, std::string_view tag = "");
    /// The same for a long shape whose sheets have the same rows: it is drawn piece by piece, more coarsely from afar.
    void BuildInStretches(std::string_view name, std::string_view tag = "");
    /// Adds it to the scene only to be seen.
    void BuildMarking();

private:
    struct Sheet {
        MeshData grid;
        int columns;
        int rows;
    };

    /// Describes the collider, and has the shape throw its shadow.
    Json MakeSolid(std::string_view tag);
    void AddStretch(int firstRow, int lastRow);

    Site& m_site;
    std::vector<Sheet> m_sheets;
    MeshData m_mesh; ///< all the sheets
};

/// A band of dye across the snow.
void DyeLine(Site& site, Spot centre, float width, float thickness);
