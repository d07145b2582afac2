/*
 * Samples the terrain once into a grid of points, from which slopes, shadows and hollows are then
 * worked out by comparing cells.
 */
#include "builders/course/Relief.h"

Relief::Relief(const Terrain& terrain, const GroundArea& area)
    : m_area(area), m_points(Grid<Vector3>::Compute(area.Columns(), area.Rows(), [&](int column, int row) {
          return terrain.Point(area.FromTexels(Vector2(column, row) + 0.5f));
      })) {}

Vector3 Relief::Normal(int column, int row) const {
    // Ahead crossed with right points up; swapping them would turn the normal into the ground.
    return Normalized(
        Cross(Point(column, row + 1) - Point(column, row - 1), Point(column + 1, row) - Point(column - 1, row)));
}

glm::mat2 Relief::WorldToCells(int column, int row) const {
    // The last column and row borrow the step of the cell before them, as they have no next
    // neighbour.
    column = Clamp(column, 0, m_points.Columns() - 2);
    row = Clamp(row, 0, m_points.Rows() - 2);
    const Vector3 right = Point(column + 1, row) - Point(column, row);
    const Vector3 ahead = Point(column, row + 1) - Point(column, row);
    return glm::inverse(glm::mat2(right.x, right.z, ahead.x, ahead.z));
}

float Relief::Sunshine(int column, int row, Vector3 toSun) const {
    constexpr float kPenumbra = 0.06f; // in rise per metre
    const Vector2 level(toSun.x, toSun.z);
    const Vector2 cellsPerMetre = WorldToCells(column, row) * Normalized(level);
    const float height = Point(column, row).y;
    float skyline = -1.0f;
    // Steps grow by half each time, so nine samples reach from 2 to about 51 texels.
    for (float distance = 2.0f * m_area.texel; distance < 60.0f * m_area.texel; distance *= 1.5f) {
        const float ground = m_points.Sample(Vector2(column, row) + cellsPerMetre * distance).y;
        skyline = std::max(skyline, (ground - height) / distance);
    }
    // Compares slopes: level with the sun's gives 0.5, and 0.06 above or below it gives 0 or 1.
    // The sun must not stand straight overhead, as its level part is a divisor.
    return SmoothStep(kPenumbra, -kPenumbra, skyline - toSun.y / Length(level));
}

float Relief::Hollowness(int column, int row, int reach) const {
    // Both sides shrink together near an edge, so an even slope still cancels to zero: column 2
    // with a reach of 5 looks 2 cells each way.
    const int sideways = std::min({reach, column, m_points.Columns() - 1 - column});
    const int lengthways = std::min({reach, row, m_points.Rows() - 1 - row});
    const Vector3 around = Point(column - sideways, row) + Point(column + sideways, row) +
                           Point(column, row - lengthways) + Point(column, row + lengthways);
    return around.y / 4.0f - Point(column, row).y;
}
