/*
 * Turns one rail or box feature into scenery, a collider and entries in the site's records.
 * BuildRail checks the length, then Survey samples the terrain into a RailPath, and the sketch
 * functions and the grind track all read that path, so what is seen and what is ridden follow the
 * same line. SpotAt and LiftAt take a share from 0 to 1 of the length.
 */
#include "builders/course/Markers.h"
#include "builders/course/Park.h"
#include "builders/course/SnowShape.h"
#include "builders/scenery/MeshSketch.h"

namespace {

constexpr float kRailRadius = 0.11f;
constexpr float kEntryLength = 4.0f;
constexpr Paint kSteel{.color = {0.5f, 0.55f, 0.64f}, .gloss = 1.0f};

/// The rail's top and the ground below it, about a metre apart, from the uphill end.
struct RailPath {
    std::vector<Vector3> top;
    std::vector<Vector3> ground;

    Vector3 Right(std::size_t index) const {
        // Uses the neighbours on both sides, or one side at the ends: of 25 points, index 0 takes
        // 1 minus 0 and index 24 takes 24 minus 23. Subtracting the comparison keeps the unsigned
        // index from wrapping below zero.
        return Normalized(Cross(kUp, top[std::min(index + 1, top.size() - 1)] - top[index - (index > 0)]));
    }
};

/// A drifting rail bends in an S, so that both its ends point down the piste.
Spot SpotAt(const Terrain& terrain, const Feature& rail, float length, float share) {
    Spot spot = terrain.SpotOf(rail, length * share);
    spot.across += rail.drift * SmoothStep(0.0f, 1.0f, share);
    return spot;
}

float LiftAt(const Feature& rail, float length, float share) {
    // Climbs a quarter sine over the first kEntryLength metres, then stays at 1. With a length of
    // 24, a height of 0.65 and no arch, a share of 1/12 is 2 m in and gives about 0.46 m.
    const float entry = std::sin(kPi / 2.0f * Clamp01(share * length / kEntryLength));
    return rail.height.value_or(0.65f) * entry + rail.arch * std::sin(kPi * share);
}

RailPath Survey(const Terrain& terrain, const Feature& rail, float length) {
    // An even number, since the search for the nearest point looks at every second one and must find both ends.
    const int segments = 2 * CeilToInt(length / 2.0f);
    RailPath path;
    for (int index = 0; index <= segments; ++index) {
        const float share = static_cast<float>(index) / static_cast<float>(segments);
        path.ground.push_back(terrain.Point(SpotAt(terrain, rail, length, share)));
        path.top.push_back(path.ground.back() + kUp * LiftAt(rail, length, share));
    }
    return path;
}

/// A strip along every second point, between two lines given as offsets to the right of and below the top.
void SketchStrip(MeshSketch& sketch, const RailPath& path, Vector2 left, Vector2 right) {
    int rows = 0;
    for (std::size_t index = 0; index < path.top.size(); index += 2, ++rows) {
        const Vector3 side = path.Right(index);
        // The order of the offsets decides which way the strip faces: left to right across the top
        // gives up, going upward on the left side gives left, going downward on the right side
        // gives right.
        const Vector3 normal = Normalized(kUp * (right.x - left.x) + side * (right.y - left.y));
        for (const Vector2& offset : {left, right})
            sketch.Vertex(path.top[index] + side * offset.x - kUp * offset.y, normal);
    }
    sketch.JoinGrid(2, rows);
}

// Only the lower end gets a face. At the upper end the lift is zero, so the block starts level
// with the ground.
void SketchBlock(MeshSketch& sketch, const RailPath& path, float halfWidth, float depth, Paint top, Paint sides) {
    sketch.paint = top;
    SketchStrip(sketch, path, {-halfWidth, 0.0f}, {halfWidth, 0.0f});
    sketch.paint = sides;
    SketchStrip(sketch, path, {-halfWidth, depth}, {-halfWidth, 0.0f});
    SketchStrip(sketch, path, {halfWidth, 0.0f}, {halfWidth, depth});
    const Vector3 end = path.top.back();
    const Vector3 side = path.Right(path.top.size() - 1) * halfWidth;
    sketch.Face({end + side, end - side, end - side + kDown * depth, end + side + kDown * depth});
}

void SketchRail(MeshSketch& sketch, const RailPath& path, Color color) {
    std::vector<Vector3> axis;
    for (std::size_t index = 0; index < path.top.size(); index += 2) {
        axis.push_back(path.top[index] + kDown * kRailRadius);
        sketch.paint = {.color = color, .glow = 0.3f};
        // At index 0 the top lies on the ground, so a post would have nothing to hold up.
        if (index > 0)
            sketch.Tube(path.ground[index] + kDown * 0.3f, axis.back(), 0.09f, 0.09f, 4);
    }
    SketchStrip(sketch, path, {-0.05f, 0.42f}, {-0.05f, kRailRadius});
    SketchStrip(sketch, path, {0.05f, kRailRadius}, {0.05f, 0.42f});
    sketch.paint = kSteel;
    // Bends the pipe's end a quarter of the way to the ground and 0.2 m onward. This needs two
    // earlier axis points, which the minimum length in BuildRail ensures.
    axis.push_back(Lerp(axis.back(), path.ground.back(), 0.25f) +
                   Normalized(axis.back() - axis[axis.size() - 2]) * 0.2f);
    sketch.Pipework(axis, kRailRadius, 6);
}

void SketchBox(MeshSketch& sketch, const RailPath& path, float halfWidth, float depth, Color color) {
    SketchBlock(sketch, path, halfWidth, depth, {.color = color, .glow = 0.2f, .gloss = 0.4f},
                {.color = {0.08f, 0.15f, 0.28f}});
    sketch.paint = kSteel;
    for (const float side : {-1.0f, 1.0f}) {
        std::vector<Vector3> coping;
        for (std::size_t index = 0; index < path.top.size(); index += 2)
            coping.push_back(path.top[index] + path.Right(index) * side * halfWidth + kDown * 0.04f);
        sketch.Pipework(coping, 0.07f, 4);
    }
}

} // namespace

void BuildRail(Site& site, const Feature& rail) {
    const bool isBox = rail.type == FeatureType::Box;
    const float length = rail.length.value_or(24.0f);
    if (length < 2.0f * kEntryLength)
        throw ContentError(fmt::format("a rail is at least {} m long", 2.0f * kEntryLength));
    // For a rail this sets only the collider's width and the recorded one, since SketchRail does
    // not take it.
    const float halfWidth = rail.width.value_or(isBox ? 1.0f : 0.3f) / 2.0f;
    // Unless the arch is negative the lift is greatest in the middle, so this depth takes the
    // block at least 0.4 m into the ground along its whole length.
    const float depth = LiftAt(rail, length, 0.5f) + 0.4f;
    const RailPath path = Survey(site.terrain, rail, length);
    const Spot entry = site.terrain.SpotOf(rail);
    const Spot middle = SpotAt(site.terrain, rail, length, 0.5f);

    MeshSketch sketch;
    if (isBox)
        SketchBox(sketch, path, halfWidth, depth, rail.color.value_or(site.region.accent));
    else
        SketchRail(sketch, path, rail.color.value_or(site.region.accent));
    site.Decorate(sketch.data, entry, "terrain_deco_medium");
    DyeLine(site, {entry.along - 0.8f, entry.across}, 2.6f, 0.8f);

    MeshSketch solid;
    SketchBlock(solid, path, halfWidth, depth, {}, {});
    Json object = SolidObject(std::move(solid.data), "NotGroundable", "collision_grind");
    // The track runs from the lower end up, the reverse of the path.
    object["components"]["SnowboardGrindTrack"]["trackPoints"] = Json::Array(path.top.rbegin(), path.top.rend());
    site.levelInfo["grindTracks"].Append(site.Add("rail", std::move(object)));

    site.lineFeatures.push_back({RidingLine::Kind::Rail, entry.along, entry.across, length, 2.0f * halfWidth,
                                 path.top.front(), path.top.back()});
    // The reach counts from the middle: a 24 m rail clears 22 m each way, 10 m past both ends.
    site.KeepClear(middle, {4.0f + std::abs(rail.drift), length / 2.0f + 10.0f});
    AddReplayCamera(site, entry, 4.0f, {entry.along + 0.8f * length, middle.across - Sign(middle.across) * 5.0f}, 1.2f);
    AddReward(site, rail.reward, SpotAt(site.terrain, rail, length, 0.7f), LiftAt(rail, length, 0.7f) + 1.3f);
}
