/*
 * Builds meshes by appending vertices in the current paint and then the triangles that join them.
 * The round shapes and the cloth add their vertices row by row and let JoinGrid connect them,
 * which works only while those vertices are the last ones added. Flat shapes go through Face,
 * which gives each face vertices and a normal of its own. Boulder and Cloth change `paint` as they
 * go and put it back at the end.
 */
#include "builders/scenery/MeshSketch.h"

#include "engine/core/Random.h"

namespace {

Vector3 OnSphere(int column, int columns, int row, int rows) {
    // The modulo makes the last column repeat the first to the last bit, which the cosine of a
    // full turn would not promise. Boulder hashes these points and needs them equal.
    const float around = 2.0f * kPi * static_cast<float>(column % columns) / static_cast<float>(columns);
    const float rise = kPi * (static_cast<float>(row) / static_cast<float>(rows) - 0.5f);
    // All columns share one exact point at a pole, where the cosine of `rise` would leave a tiny
    // remainder.
    if (row == 0 || row == rows)
        return {0.0f, Sign(rise), 0.0f};
    return {std::cos(around) * std::cos(rise), std::sin(rise), std::sin(around) * std::cos(rise)};
}

} // namespace

void AppendGridIndices(std::vector<std::uint32_t>& indices, std::uint32_t first, int columns, int rows) {
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            // With 3 columns, 2 rows and `first` 10, the first cell gives 10, 13, 14 and 10, 14,
            // 11. Fewer than two columns or rows give nothing.
            const std::uint32_t low = first + row * columns + column;
            const std::uint32_t high = low + columns;
            indices.insert(indices.end(), {low, high, high + 1, low, high + 1, low + 1});
        }
    }
}

std::vector<int> ThinnedRange(int first, int last, int stride) {
    std::vector<int> kept;
    // Stops short of `last`, so that it is added just once: 0, 10 and 4 give 0, 4, 8, 10, while 0,
    // 8 and 4 give 0, 4, 8. `stride` must be above 0 or the loop does not end.
    for (int index = first; index < last; index += stride)
        kept.push_back(index);
    kept.push_back(last);
    return kept;
}

// Every array grows by one here, so that one index serves them all. The paint travels in the
// channels that are left: gloss inverted in the alpha, snow and glow in the first UVs, flutter in
// the second.
std::uint32_t MeshSketch::Vertex(Vector3 position, Vector3 normal) {
    data.positions.push_back(position);
    data.normals.push_back(normal);
    data.colors.push_back(Pixel::From(paint.color.WithAlpha(1.0f - paint.gloss)));
    data.uvs.emplace_back(paint.snow, paint.glow);
    data.uv2s.emplace_back(paint.flutter, 0.0f);
    return static_cast<std::uint32_t>(data.positions.size() - 1);
}

void MeshSketch::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    data.indices.insert(data.indices.end(), {a, b, c});
}

void MeshSketch::JoinGrid(int columns, int rows) {
    AppendGridIndices(data.indices, static_cast<std::uint32_t>(data.positions.size()) - columns * rows, columns, rows);
}

void MeshSketch::Face(std::span<const Vector3> corners) {
    // Summed over the whole fan, since a single triangle may be empty: when a box tapers to a
    // point, the first triangle of each side has no area but the second does.
    Vector3 area;
    for (std::size_t corner = 2; corner < corners.size(); ++corner)
        area += Cross(corners[corner - 1] - corners[0], corners[corner] - corners[0]);
    // Leaves out faces without area, such as the top of that pointed box, which have no normal.
    // Fewer than three corners also end here, before corners[1] is read.
    if (area == kZero)
        return;
    const Vector3 normal = glm::normalize(area);
    const std::uint32_t first = Vertex(corners[0], normal);
    Vertex(corners[1], normal);
    for (const Vector3& corner : corners.subspan(2)) {
        const std::uint32_t latest = Vertex(corner, normal);
        // A fan round the first corner: a quad becomes 0, 1, 2 and 0, 2, 3.
        Triangle(first, latest - 1, latest);
    }
}

void MeshSketch::Box(Vector3 size, Vector2 taper) {
    const Vector3 half = size / 2.0f;
    const Vector2 signs[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    Vector3 top[4];
    Vector3 bottom[4];
    for (int corner = 0; corner < 4; ++corner) {
        bottom[corner] = half * Vector3(signs[corner].x, -1.0f, signs[corner].y);
        // The -1 lifts the corner to the top. Size 2 with a taper of 0.5 takes (-1, -1, -1) to
        // (-0.5, 1, -0.5).
        top[corner] = bottom[corner] * Vector3(taper.x, -1.0f, taper.y);
    }
    Face(top);
    Face({bottom[3], bottom[2], bottom[1], bottom[0]});
    for (int corner = 0; corner < 4; ++corner) {
        const int next = (corner + 1) % 4;
        Face({bottom[next], top[next], top[corner], bottom[corner]});
    }
}

void MeshSketch::Ring(Vector3 center, Vector3 axis, float radius, int sides) {
    // A cross product with a parallel vector would be zero, so a steep axis is crossed with
    // kForward instead. The 0.9 assumes an axis of length 1.
    const Vector3 across = Normalized(Cross(axis, std::abs(axis.y) > 0.9f ? kForward : kUp));
    // One vertex more than there are sides: the last lies on the first and closes the ring, as
    // JoinGrid does not wrap round.
    for (int side = 0; side <= sides; ++side) {
        const float angle = 2.0f * kPi * static_cast<float>(side) / static_cast<float>(sides);
        const Vector3 outward = across * std::cos(angle) + Cross(across, axis) * std::sin(angle);
        Vertex(center + outward * radius, outward);
    }
}

void MeshSketch::Tube(Vector3 from, Vector3 to, float radius, float endRadius, int sides) {
    // Both rings get the same axis, so their columns line up and the tube is not twisted.
    Ring(from, Normalized(to - from), radius, sides);
    Ring(to, Normalized(to - from), endRadius, sides);
    JoinGrid(sides + 1, 2);
}

void MeshSketch::Pipework(std::span<const Vector3> points, float radius, int sides) {
    const int count = static_cast<int>(points.size());
    // Each ring faces along the line from the point before to the point after, which splits the
    // bend between both pieces. The ends use their one neighbour.
    for (int index = 0; index < count; ++index)
        Ring(points[index], Normalized(points[std::min(index + 1, count - 1)] - points[std::max(index - 1, 0)]), radius,
             sides);
    JoinGrid(sides + 1, count);
}

void MeshSketch::Ball(Vector3 size, int sides) {
    // Six sides give 4 bands, so 5 rows of 7 vertices.
    const int rows = sides / 2 + 1;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= sides; ++column) {
            const Vector3 outward = OnSphere(column, sides, row, rows);
            // Dividing by the size tilts the normals as an ellipsoid needs: a flattened ball faces
            // mostly up and down.
            Vertex(outward * size / 2.0f, Normalized(outward / size));
        }
    }
    JoinGrid(sides + 1, rows + 1);
}

void MeshSketch::Boulder(Vector3 size, int seed) {
    constexpr int kColumns = 7;
    constexpr int kRows = 5;
    const Paint stone = paint;
    const auto corner = [&](int column, int row) {
        const Vector3 outward = OnSphere(column, kColumns, row, kRows);
        // Seeded by the direction, so that a corner comes out the same for every facet that asks
        // for it. The facets share no vertices and would otherwise gape.
        Random random(static_cast<std::uint64_t>(Hash01(outward) * 1e6f) + seed);
        // Pushed towards a cube, which gives it shoulders for the snow to lie on.
        const Vector3 blocky = glm::sign(outward) * glm::pow(glm::abs(outward), Vector3(0.7f));
        return (blocky + 0.24f * random.InUnitSphere()) * size / 2.0f;
    };
    const auto facet = [&](Vector3 a, Vector3 b, Vector3 c) {
        const Vector3 normal = Normalized(Cross(b - a, c - a));
        // Next to the poles one of the two facets in each cell has two equal corners. Dropping
        // those leaves 56 of the 70.
        if (normal == kZero)
            return;
        const float tone = 0.85f + 0.3f * Hash01(a + b + c);
        for (const Vector3& point : {a, b, c}) {
            const float level = 2.0f * point.y / size.y;
            const float shade = tone * (0.85f + 0.2f * level);
            // Starts from the saved colour each time, or the shades would multiply from vertex to
            // vertex.
            paint.color = stone.color * Color{shade, shade, shade};
            // At the top, where `level` is 1, this is 0.5 before the hash is added, which is just
            // where snow begins to cover. At mid-height it starts from -0.12.
            paint.snow = 0.62f * level + 0.3f * Hash01(point) - 0.12f;
            // Bent a little outwards from the centre, which softens the facets without hiding
            // them.
            Vertex(point, Normalized(normal + 0.4f * Normalized(point)));
        }
        const auto end = static_cast<std::uint32_t>(data.positions.size());
        Triangle(end - 3, end - 2, end - 1);
    };
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            facet(corner(column, row), corner(column, row + 1), corner(column + 1, row + 1));
            facet(corner(column, row), corner(column + 1, row + 1), corner(column + 1, row));
        }
    }
    paint = stone;
}

void MeshSketch::Cloth(Vector2 size) {
    constexpr int kColumns = 3;
    constexpr int kRows = 3;
    const float flutter = paint.flutter;
    for (const float facing : {1.0f, -1.0f}) {
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                // From -0.5 to 0.5 both ways. For the back, x is mirrored below, so that its
                // columns also run to the right as seen from behind.
                const Vector2 place = Vector2(column, row) / Vector2(kColumns - 1, kRows - 1) - 0.5f;
                // Grows from 0 at the left edge to the full amount at the right. It follows the
                // mirrored x, so both sides move together.
                paint.flutter = flutter * (facing * place.x + 0.5f);
                Vertex({facing * place.x * size.x, place.y * size.y, 0.0f}, -facing * kForward);
            }
        }
        JoinGrid(kColumns, kRows);
    }
    paint.flutter = flutter;
}
