/*
 * Adds the objects that the game's rules act on, each put together as Json and placed by the
 * terrain. Rewards also enter site.lineFeatures, the list of what there is to ride and collect.
 * FreeSpotNear searches it for room to respawn and AddIntro for a landmark, so both need the
 * finished list. The site's own counters keep track of letters and snowflakes between calls.
 */
#include "builders/course/Markers.h"

#include "builders/course/SnowShape.h"

namespace {

constexpr std::string_view kWord = "ZEMIK";
constexpr float kRespawnSpacing = 45.0f;
constexpr float kRespawnSpeed = 6.0f;
constexpr float kMatchLane = 1.5f; // either side of the centre
constexpr float kIntroShotSeconds = 3.5f;

Json Posed(Json object, Vector3 position, Quaternion rotation) {
    object["position"] = position;
    object["rotation"] = rotation;
    return object;
}

Json SpawnPoint(const Terrain& terrain, Spot spot, Json fields) {
    const Vector3 normal = terrain.Normal(spot);
    // The course's heading is flattened onto the slope first, so that forward is at right angles
    // to up and the rider stands square on the snow.
    const Quaternion rotation = LookRotation(ProjectOnPlane(terrain.Facing(spot.along) * kForward, normal), normal);
    return Posed(ObjectWith("TQSpawnPoint", std::move(fields)), terrain.Point(spot) + kUp * 0.1f, rotation);
}

void AddNamed(Site& site, std::string_view name, Json object) {
    object["name"] = name;
    site.objects.Append(std::move(object));
}

/// A pipe's floor is as good a place as any; everything else would be in a slow rider's way.
bool IsInTheWay(const RidingLine::Feature& feature, Spot spot) {
    using enum RidingLine::Kind;
    const bool isSolid = feature.kind == Kicker || feature.kind == Rail || feature.kind == Obstacle;
    // A kicker 10 m long and 8 m wide at distance 100, in the centre, blocks from 78 to 118 m
    // along and 7.5 m to either side.
    return isSolid && spot.along > feature.distance - 22.0f && spot.along < feature.distance + feature.length + 8.0f &&
           std::abs(spot.across - feature.offset) < feature.width / 2.0f + 3.5f;
}

std::optional<Spot> FreeSpotNear(const Site& site, float along) {
    // Tries the centre first, then further out on alternate sides. With a centred feature 8 m
    // wide, 0, -4 and 4 fail, and -8 is taken if nothing else blocks it and it lies more than 2 m
    // inside the edge.
    for (const float across : {0.0f, -4.0f, 4.0f, -8.0f, 8.0f, -12.0f, 12.0f}) {
        const Spot spot{along, across};
        const auto blocks = [spot](const RidingLine::Feature& feature) { return IsInTheWay(feature, spot); };
        if (site.terrain.BeyondEdge(spot) < -2.0f && std::ranges::none_of(site.lineFeatures, blocks))
            return spot;
    }
    // AddSpawnPoints then leaves this respawn out rather than moving it along the course.
    return std::nullopt;
}

struct CameraPose {
    Vector3 position;
    Vector3 target;

    Quaternion Rotation() const { return LookRotation(target - position); }
};

void AddIntroShot(Site& site, CameraPose from, CameraPose to) {
    // Each key pairs a time with a value. The aim is keyed as a rotation, so the targets count
    // only at the two ends, and the camera need not look at either in between.
    const auto keys = [](Json first, Json last) {
        return Json::List({Json::List({0.0f, first}), Json::List({kIntroShotSeconds, last})});
    };
    Json shot = Posed(ObjectWith("TQCinematicViewpoint", Json::Map()), from.position, from.Rotation());
    shot["components"]["ClipPlayer"]["clips"]["Flight"] =
        Json::Map({{"position", keys(from.position, to.position)}, {"rotation", keys(from.Rotation(), to.Rotation())}});
    site.levelInfo["cinematicViewpoints"].Append(site.Add("intro", std::move(shot)));
}

} // namespace

void AddReward(Site& site, Reward reward, Spot spot, float height) {
    if (reward == Reward::None)
        return;
    const bool isLetter = reward == Reward::Letter;
    const Vector3 position = site.terrain.Point(spot) + kUp * height;
    if (isLetter) {
        // letterCount is both the number placed and the index of the next character, so a sixth
        // letter has nothing left to spell and is refused.
        if (site.letterCount == std::ssize(kWord))
            throw ContentError(fmt::format("a course has no more than {} letters", kWord.size()));
        const Json fields = Json::Map({{"pickupType", kWord.substr(site.letterCount++, 1)}});
        site.Add("letter", Posed(ObjectWith("SnowboardPickupSpawner", fields), position, kIdentity));
    } else {
        ++site.snowflakeCount;
        site.Add("snowflake", Posed(Json::Map({{"extends", "Prefabs/SnowboardPickupSnowflake"}}), position, kIdentity));
    }
    const auto kind = isLetter ? RidingLine::Kind::Letter : RidingLine::Kind::Snowflake;
    // Zero length and width give a pickup no bulk when AddIntro picks its landmark, and its kind
    // does not block a respawn.
    site.lineFeatures.push_back({kind, spot.along, spot.across, 0.0f, 0.0f, position, position});
}

void AddNamedSpawn(Site& site, const Feature& spawn) {
    AddNamed(site, spawn.name, SpawnPoint(site.terrain, site.terrain.SpotOf(spawn), Json::Map()));
}

void AddReplayCamera(Site& site, Spot gate, float width, Spot stand, float height) {
    const Vector3 gatePosition = site.terrain.Point(gate);
    const CameraPose pose{site.terrain.Point(stand) + kUp * height, gatePosition};
    const Json viewpoint = ObjectWith("SnowboardReplayCameraViewpoint", Json::Map({{"baseFieldOfView", 42.0f}}));
    // The camera goes in first, because the trigger refers to it by the string that Add returns.
    const std::string camera = site.Add("replay_camera", Posed(viewpoint, pose.position, pose.Rotation()));

    Json trigger = ObjectWith("BoxCollider", Json::Map({{"isTrigger", true}, {"size", Vector3(width, 16.0f, 3.0f)}}));
    trigger["components"]["SnowboardReplayCameraTrigger"]["viewpoint"] = camera;
    site.Add("replay_gate", Posed(std::move(trigger), gatePosition, site.terrain.Facing(gate.along)));
}

void AddSpawnPoints(Site& site) {
    const Json initial = Json::Map({{"isInitialSpawn", true}});
    AddNamed(site, "start", SpawnPoint(site.terrain, {0.0f, 0.0f}, initial));
    AddNamed(site, "start_mp1", SpawnPoint(site.terrain, {0.0f, -kMatchLane}, initial));
    AddNamed(site, "start_mp2", SpawnPoint(site.terrain, {0.0f, kMatchLane}, initial));

    // The last 10 m before the finish get none: a course of 200 m tries 45, 90, 135 and 180 m.
    for (float along = kRespawnSpacing; along < site.terrain.Length() - 10.0f; along += kRespawnSpacing) {
        if (const std::optional<Spot> spot = FreeSpotNear(site, along))
            site.Add("respawn", SpawnPoint(site.terrain, *spot, Json::Map({{"forwardVelocity", kRespawnSpeed}})));
    }
}

void AddIntro(Site& site) {
    const auto above = [&](float along, float across, float height) {
        return site.terrain.Point({along, across}) + kUp * height;
    };
    const float end = site.terrain.Length();
    AddIntroShot(site, {above(end - 62.0f, 9.0f, 11.0f), above(end, 0.0f, 7.0f)},
                 {above(end - 36.0f, -3.0f, 6.0f), above(end + 10.0f, 0.0f, 6.0f)});

    // The biggest thing to ride is the course's landmark.
    const auto bulk = [](const RidingLine::Feature& feature) {
        return feature.kind == RidingLine::Kind::Obstacle ? 0.0f : feature.length * feature.width;
    };
    // Equal bulks keep the earliest entry, so a course with nothing but pickups and obstacles
    // shows the first of those. An empty list gives end(), which must not be read.
    const auto landmark = std::ranges::max_element(site.lineFeatures, {}, bulk);
    const float middle = landmark == site.lineFeatures.end() ? end / 2.0f : landmark->distance;
    AddIntroShot(site, {above(middle - 36.0f, -8.0f, 10.0f), above(middle + 40.0f, 0.0f, 10.0f)},
                 {above(middle - 6.0f, 5.0f, 11.0f), above(middle + 75.0f, 0.0f, 14.0f)});

    AddIntroShot(site, {above(24.0f, -8.0f, 7.0f), above(0.0f, 0.0f, 3.0f)},
                 {above(9.0f, 4.0f, 2.6f), above(0.0f, 0.0f, 2.0f)});
}

void AddFinish(Site& site) {
    const Terrain& terrain = site.terrain;
    const Spot line{terrain.Length(), 0.0f};
    const float width = 2.0f * terrain.StationAt(line.along).halfWidth;
    DyeLine(site, line, width, 1.2f);

    // Deep enough that no rider is through it within one physics step.
    const Vector3 size(width + 4.0f * Terrain::kVerge, 160.0f, 6.0f);
    // The centre is moved forward by half the depth, so the box starts at the line and ends 6 m
    // past it. Centred on the line, it would reach riders 3 m early.
    Json finish = ObjectWith("BoxCollider", Json::Map({{"center", kForward * size.z / 2.0f}, {"size", size}}));
    finish["extends"] = "Scenery/Finish";
    AddNamed(site, "finish", Posed(std::move(finish), terrain.Point(line), terrain.Facing(line.along)));
}
