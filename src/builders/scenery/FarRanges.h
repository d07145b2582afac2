#pragma once

#include <array>

#include "builders/scenery/Grid.h"
#include "builders/scenery/Sky.h"

/// The mountains beyond the course, as seen from one high place. Their heights are kept on rings round the viewer, so
/// detail thins out with distance just as the picture's does.
class FarRanges {
public:
    /// Colours multiplied by how much of the texel the land covers, which is in alpha.
    using Column = std::array<Vector4, Panorama::kHeight>;

    /// Both must outlive it.
    FarRanges(const SkySettings& sky, const Daylight& daylight);

    Column PaintColumn(int column, Vector3 haze) const;

private:
    float HeightAt(Vector2 place, float distance) const;
    float Height(int column, int ring) const;
    /// Of the land within `reach` rings.
    Vector3 Normal(int column, int ring, int reach) const;
    Vector3 Shade(int column, int ring, Vector3 haze) const;

    const SkySettings& m_sky;
    const Daylight& m_daylight;
    Vector3 m_toSun;
    std::vector<float> m_distances;  ///< of each ring
    std::vector<Vector2> m_headings; ///< of each column
    Grid<float> m_heights;           ///< a row for each column of the panorama
};
