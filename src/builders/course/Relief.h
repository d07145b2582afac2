#pragma once

#include "builders/course/GroundMap.h"

/// The terrain sampled on a grid, which makes the many questions that lighting asks cheap.
class Relief {
public:
    /// Samples the centre of each of the area's texels.
    Relief(const Terrain& terrain, const GroundArea& area);

    const GroundArea& Area() const { return m_area; }
    Vector3 Point(int column, int row) const { return m_points.Get(column, row); }
    Vector3 Normal(int column, int row) const;
    float Height(Spot spot) const { return m_points.Sample(m_area.ToTexels(spot) - 0.5f).y; }
    /// Turns a level step in the world, as x and z, into one in columns and rows. It holds near that cell.
    glm::mat2 WorldToCells(int column, int row) const;

    /// From 0 where the ground hides the sun to 1 where it does not.
    float Sunshine(int column, int row, Vector3 toSun) const;
    /// Metres by which the cell lies below the ground `reach` cells around it.
    float Hollowness(int column, int row, int reach) const;

private:
    GroundArea m_area;
    Grid<Vector3> m_points;
};
