/*
 * Builds a half pipe from two mirrored walls, each a Wall that differs only in `side`. Its methods
 * work in cross-section, with x outward from the wall's foot and y up from it, until At turns a
 * point into a SnowVertex on the terrain. Face, deck and guide all start from the same Lip, which
 * keeps them joined. No sheet spans the floor between the feet. BuildPipe checks the sizes before
 * anything is added, and records the pipe in site.lineFeatures once the walls stand.
 */
#include "builders/course/Markers.h"
#include "builders/course/Park.h"
#include "builders/course/SnowShape.h"
#include "builders/scenery/MeshSketch.h"

namespace {

constexpr float kVertical = 0.5f; // at the top of the wall
constexpr float kDeckWidth = 6.0f;
constexpr float kTaperLength = 24.0f;
constexpr float kRowLength = 4.0f;
constexpr float kGuideHeight = 20.0f;
/// The arc is drawn in this many steps. Its lower half is ordinary ground, from which an ollie is not a pipe air.
constexpr int kArcSteps = 16;

/// One side of a pipe. At both ends the wall is cut lower and lower, so that it can be ridden in and out of.
struct Wall {
    const Terrain& terrain;
    Vector3 toSun;
    Spot entry;
    float length;
    float radius;
    float halfFlat;
    float side;
    // The last row falls on the exit itself, so the spacing shrinks to fit: 90 m gives 24 rows,
    // 3.91 m apart.
    int rows = CeilToInt(length / kRowLength) + 1;

    float Distance(int row) const { return length * static_cast<float>(row) / static_cast<float>(rows - 1); }
    float Fullness(int row) const {
        // Starting below zero leaves the wall a little height at its very ends: a fullness of
        // 0.017, or 0.11 m for a pipe 6.5 m high. It is 1 from 24 m in.
        return SmoothStep(-2.0f, kTaperLength, std::min(Distance(row), length - Distance(row)));
    }

    /// `height` is above the foot of the wall, whatever the ground does further out.
    SnowVertex At(int row, float outward, float height, float dye = 0.0f) const {
        const float along = entry.along + Distance(row);
        const Spot spot{along, entry.across + side * (halfFlat + outward)};
        // The lift counts from the ground at the spot itself, so whatever the ground has risen
        // since the foot is taken off.
        const float groundRise = terrain.Point(spot).y - terrain.Point({along, entry.across + side * halfFlat}).y;
        return {spot, height - groundRise - 0.02f, dye};
    }

    Vector2 Arc(int step, int row) const {
        // With acos, the arc's top comes to radius * Fullness: at 1 the sweep is 90 degrees, and
        // at 0.5 it is 60 and the arc ends at half the radius.
        const float sweep = std::acos(1.0f - Fullness(row)) * static_cast<float>(step) / kArcSteps;
        return radius * Vector2(std::sin(sweep), 1.0f - std::cos(sweep));
    }
    Vector2 Lip(int row) const { return Arc(kArcSteps, row) + Vector2(0.0f, kVertical * Fullness(row)); }

    /// Whether the sun clears the lip on its side of the pipe, seen from that point of this wall.
    float Sunshine(Vector2 point, int row) const {
        const float along = entry.along + Distance(row);
        const Vector3 sun = Inverse(terrain.Facing(along)) * toSun;

        const float fall = terrain.StationAt(along).centre.y - terrain.StationAt(along + 1.0f).centre.y;
        // The lip on the sun's side casts the shade: this wall's own if the sun stands behind it,
        // otherwise the opposite one, beyond the flat.
        const float gap = Lip(row).x + (side * sun.x > 0.0f ? -point.x : 2.0f * halfFlat + point.x);
        // Compares the sun's ray with the lip it must pass. With a radius of 6 and a half flat of
        // 4.5, a ray that climbs 1 m per metre from the foot misses its own lip by 6 - 6.5 = -0.5,
        // in shade, but clears the opposite one by 15 - 6.5 = 8.5, in sun. The 0.01 avoids a
        // division by zero when the sun shines straight along the pipe.
        return SmoothStep(-0.5f, 0.5f,
                          point.y + gap * (sun.y + fall * sun.z) / std::max(std::abs(sun.x), 0.01f) - Lip(row).y);
    }

    /// The step after the arc's last is the lip.
    SnowVertex OnFace(int step, int row) const {
        const Vector2 point = step > kArcSteps ? Lip(row) : Arc(step, row);
        const float dye = step > kArcSteps ? 1.0f : step == kArcSteps ? 0.6f : step == kArcSteps / 2 ? 0.62f : 0.0f;
        SnowVertex vertex = At(row, point.x, point.y, dye);
        vertex.sunshine = Sunshine(point, row);
        return vertex;
    }

    /// From the lip over the deck and down the outside.
    SnowVertex OnDeck(int step, int row) const {
        const Vector2 lip = Lip(row);
        // Skips At, so that the depth counts from the ground right here and the outer edge is
        // buried however the terrain lies.
        if (step == 4)
            return {At(row, radius + kDeckWidth + 1.0f + 1.4f * lip.y, 0.0f).spot, -0.3f};
        const Vector2 points[] = {lip,
                                  lip + Vector2(1.0f, 0.0f),
                                  {radius + kDeckWidth - 0.5f, lip.y},
                                  {radius + kDeckWidth + 1.0f, 0.92f * lip.y}};
        return At(row, points[step].x, points[step].y, step == 0 ? 1.0f : 0.0f);
    }

    void AddSheet(SnowShape& shape, SnowVertex (Wall::*vertexAt)(int, int) const, int firstStep, int lastStep) const {
        shape.AddSheet(lastStep - firstStep + 1, rows, [&](int column, int row) {
            // Reverses the steps on the negative side, so that columns run towards greater
            // `across` on both walls; otherwise the triangles of one would face the other way.
            return (this->*vertexAt)(side > 0.0f ? firstStep + column : lastStep - column, row);
        });
    }

    Vector3 Position(const SnowVertex& vertex) const { return terrain.Point(vertex.spot) + kUp * vertex.lift; }
};

/// Carries the wall on upwards, unseen: a rider in the air feels for it to stay over the pipe.
MeshData Guide(const Wall& wall) {
    MeshData guide;
    int rows = 0;
    for (int row = 0; row < wall.rows; ++row) {
        // Fullness rises once and falls once, so the rows that are kept follow each other, as the
        // grid's indices need.
        if (wall.Fullness(row) < 0.95f)
            continue;
        const Vector3 lip = wall.Position(wall.OnFace(kArcSteps + 1, row));
        guide.positions.insert(guide.positions.end(), {lip + kDown * kVertical, lip + kUp * kGuideHeight});
        ++rows;
    }
    AppendGridIndices(guide.indices, 0, 2, rows);
    return guide;
}

void DressDeck(Site& site, const Wall& wall) {
    const std::shared_ptr<Model> flag = Model::Find("FeatherFlag");
    const std::shared_ptr<Model> banner = Model::Find("Banner");
    for (int row = 6, count = 0; row < wall.rows - 6; row += 4, ++count) {
        const auto at = [&](int atRow) { return wall.At(atRow, wall.radius + kDeckWidth - 1.0f, wall.Lip(atRow).y); };
        const Vector3 position = wall.Position(at(row));
        const Color tint = count % 4 < 2 ? site.region.accent : Color{0.12f, 0.53f, 0.82f};
        if (count % 2 == 0) {
            site.Place(*flag, at(row).spot, position, site.terrain.Facing(at(row).spot.along), 1.0f, tint);
        } else {
            const Quaternion downDeck = LookRotation(wall.Position(at(row + 1)) - position);
            site.Place(*banner, at(row).spot, position, downDeck * AngleAxis(90.0f * wall.side, kUp), 1.0f, tint);
        }
    }
}

void BuildWall(Site& site, const Wall& wall) {
    SnowShape base(site);
    wall.AddSheet(base, &Wall::OnFace, 0, kArcSteps / 2);
    wall.AddSheet(base, &Wall::OnDeck, 0, 4);
    base.BuildInStretches("pipe_base");

    SnowShape face(site);
    // Both sheets include the arc's middle step, so they meet without a gap; of the two, this
    // upper one carries the pipe's collision name.
    wall.AddSheet(face, &Wall::OnFace, kArcSteps / 2, kArcSteps + 1);
    face.BuildInStretches("pipe_wall", "collision_halfpipe");
    site.Add("pipe_guide", SolidObject(Guide(wall), "halfpipe_guide", "collision_halfpipe"));
    DressDeck(site, wall);
}

} // namespace

void BuildPipe(Site& site, const Feature& pipe) {
    const Spot entry = site.terrain.SpotOf(pipe);
    const float length = pipe.length.value_or(200.0f);
    const float radius = pipe.height.value_or(6.5f) - kVertical;
    const float width = pipe.width.value_or(21.0f);
    // Leaves at least 24 m of full height between the two tapers, and keeps the flat from going
    // negative.
    if (length < 3.0f * kTaperLength || radius < 2.0f || width < 2.0f * radius)
        throw ContentError(
            fmt::format("a pipe is at least {} m long, 2.5 m high and twice as wide as high", 3.0f * kTaperLength));
    for (const float side : {-1.0f, 1.0f})
        BuildWall(site,
                  {site.terrain, site.region.daylight.ToSun(), entry, length, radius, width / 2.0f - radius, side});

    const Spot exit{entry.along + length, entry.across};
    site.lineFeatures.push_back({RidingLine::Kind::Pipe, entry.along, entry.across, length, width,
                                 site.terrain.Point(entry), site.terrain.Point(exit)});
    site.KeepClear({entry.along + length / 2.0f, entry.across}, {width / 2.0f + kDeckWidth + radius, length / 2.0f});
    float side = 1.0f;
    // A pipe of 200 m gets gates at 40 and 110 m, filmed from opposite sides; one of 80 m or less
    // gets none.
    for (float along = entry.along + 40.0f; along < exit.along - 40.0f; along += 70.0f, side = -side)
        AddReplayCamera(site, {along, entry.across}, width,
                        {along + 28.0f, entry.across + side * (width / 2.0f + 0.3f)}, radius + 3.0f);
}
