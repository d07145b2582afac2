/*
 * Turns a course description into the JSON of a playable scene. A Site carries the work: sky,
 * ground, features, forest, spawn points, intro and finish each add to its objects, its level info
 * or its counts. At the end these are gathered into two children of the scene, the level with its
 * rules and light, and the environment with the riding line and all the objects.
 */
#include "builders/course/CourseBuilder.h"

#include "builders/course/Forest.h"
#include "builders/course/Furniture.h"
#include "builders/course/Ground.h"
#include "builders/course/Markers.h"
#include "builders/course/Park.h"
#include "engine/render/assets/Material.h"
#include "engine/render/assets/Texture.h"

namespace {

constexpr float kPickupHeight = 1.3f;
constexpr float kVillageDepth = 100.0f; // how far beyond the end of the piste things may still stand
constexpr int kSnowflakesInPlay = 4;

// Hands a feature to the builder for its type, after checking that it lies on the mountain. The
// far limit applies to the feature's end, so a 40 m rail must start at least 40 m before it; one
// without a length is judged by its start.
void BuildFeature(Site& site, const Feature& feature) {
    const Spot spot = site.terrain.SpotOf(feature);
    const GroundArea piste = PisteArea(site.terrain);
    if (spot.along < piste.firstAlong || spot.along + feature.length.value_or(0.0f) > piste.lastAlong + kVillageDepth)
        throw ContentError("it is off the mountain");
    switch (feature.type) {
    case FeatureType::Kicker: return BuildKicker(site, feature);
    case FeatureType::Rail:
    case FeatureType::Box: return BuildRail(site, feature);
    case FeatureType::Pipe: return BuildPipe(site, feature);
    case FeatureType::Letter: return AddReward(site, Reward::Letter, spot, feature.height.value_or(kPickupHeight));
    case FeatureType::Snowflake:
        return AddReward(site, Reward::Snowflake, spot, feature.height.value_or(kPickupHeight));
    case FeatureType::Spawn: return AddNamedSpawn(site, feature);
    case FeatureType::Prop: return BuildProp(site, feature);
    case FeatureType::Net: return BuildNet(site, feature);
    case FeatureType::Lift: return BuildLift(site, feature);
    case FeatureType::Crowd: return BuildCrowd(site, feature);
    case FeatureType::Mound: // part of the terrain
    case FeatureType::Grove: // part of the forest
        return;
    }
}

void AddSky(Site& site) {
    const Daylight& daylight = site.region.daylight;
    // Captures copies, although `daylight` is a reference here, so that the painter stays valid
    // after the site is gone.
    const auto paint = [sky = site.region.sky, daylight] { return Panorama::Paint(sky, daylight); };
    const std::shared_ptr<Material> material = daylight.Apply("Scenery/Materials/Sky");
    material->SetMainTexture(
        std::make_shared<Texture>(Panorama::kWidth, Panorama::kHeight, paint, TextureOptions{.repeatU = true}));

    Json sky = ObjectWith("MeshRenderer", Json::Map({{"mesh", Panorama::MakeDome()}, {"material", material}}));
    // An empty map is enough to attach a component that needs no settings.
    sky["components"]["DontCull"] = Json::Map();
    sky["components"]["Atmosphere"] = Json::Map({
        {"ambientColor", daylight.ambient},
        {"bounceColor", Lerp(daylight.ambient, daylight.snowLit, 0.15f)},
        {"fog",
         Json::Map(
             {{"enabled", true}, {"color", daylight.haze}, {"start", 30.0f}, {"end", 900.0f}, {"density", 0.3f}})},
    });
    sky["components"]["GroundShadows"] = Json::Map({{"terrain", site.sharedTerrain}, {"map", site.pisteMap}});
    site.Add("sky", std::move(sky));

    Json sun = ObjectWith("Light", Json::Map({{"color", daylight.sun}}));
    // The light faces the way its rays travel, which is away from the sun.
    sun["rotation"] = LookRotation(-daylight.ToSun());
    // Adds the sun to the site and, in the same step, puts what Add returns into the level info,
    // which finds its light through it.
    site.levelInfo["lightingInfo"] = Json::Map({{"SunLight", site.Add("sun", std::move(sun))},
                                                {"AmbientColor", daylight.ambient},
                                                {"ParticleColor", daylight.snowLit}});
}

// Samples the middle of the piste at even spacing to 45 m past the finish, half of the run-out, so
// that the line does not break off where riders cross it. Stations hold half the width, hence the
// doubling.
Json DescribeRidingLine(Site& site) {
    std::vector<RidingLine::Point> points;
    for (float along = 0.0f; along < site.terrain.Length() + CentreLine::kRunOut / 2.0f; along += RidingLine::kSpacing)
        points.push_back({site.terrain.Point({along, 0.0f}), 2.0f * site.terrain.StationAt(along).halfWidth});
    // A stable sort, so features at the same distance keep the order in which they were recorded.
    std::ranges::stable_sort(site.lineFeatures, {}, &RidingLine::Feature::distance);
    return Json::Map({{"points", WriteJson(ValueOf(points))},
                      {"features", WriteJson(ValueOf(site.lineFeatures))},
                      {"finishDistance", site.terrain.Length()}});
}

// Moves the level info out of the site, so it can be called once, after all that writes to it. A
// game named "X" gives the prefab "@Prefabs/Games/SnowboardXGame".
Json DescribeLevel(Site& site) {
    site.levelInfo["levelName"] = site.course.title;
    site.levelInfo["defaultGameModePrefab"] = fmt::format("@Prefabs/Games/Snowboard{}Game", site.course.game);
    // A region need not have level info of its own; anything but an object is passed over.
    if (site.region.levelInfo.IsObject())
        site.levelInfo.Merge(site.region.levelInfo);

    // What the last scene left in the shader globals goes, before the level info gives its own light at its start.
    Json level = ObjectWith("SnowboardLevelInfo", std::move(site.levelInfo));
    level["components"]["ResetShaderGlobals"] = Json::Map();
    level["extends"] = "Scenery/Level";
    level["name"] = "level";
    // With 6 snowflakes on the course 4 are in play, with 3 all of them, and with none the
    // component is not added here.
    if (site.snowflakeCount > 0)
        level["components"]["SnowflakeRandomGenerator"]["snowflakeCount"] =
            std::min(site.snowflakeCount, kSnowflakesInPlay);
    return level;
}

} // namespace

Json BuildCourse(const Json& description) {
    const auto course = CourseDescription::Read(description);

    Site site(course);
    AddSky(site);
    BuildGround(site);
    // AtPlace is given the type and distance, so that an error can be traced to its entry in the
    // description.
    for (const Feature& feature : site.features)
        AtPlace(fmt::format("the {} at {} m", EnumToString(feature.type), feature.at),
                [&] { BuildFeature(site, feature); });
    BuildForest(site);
    AddSpawnPoints(site);
    AddIntro(site);
    AddFinish(site);
    site.CloseScenery();

    Json environment = ObjectWith("RidingLine", DescribeRidingLine(site));
    environment["name"] = "environment";
    // Empties the site's list, so an object added after this would not reach the scene.
    // DescribeLevel, called next, adds none.
    environment["children"] = std::move(site.objects);
    Json scene;
    scene["children"].Append(DescribeLevel(site));
    scene["children"].Append(std::move(environment));

    return scene;
}

// Removes components whose type is not registered, here and in all descendants; the objects
// themselves stay, even with nothing left on them. Run before the types are registered, it would
// strip components that the game does know.
void DropUnknownComponents(Json& object) {
    // Asks with Find first, because [] creates a missing member, as BuildCourse relies on when it
    // fills an empty scene.
    if (object.Find("components"))
        std::erase_if(object["components"].Entries(),
                      [](const Json::Member& component) { return !Type::Find(component.first); });
    if (object.Find("children"))
        std::ranges::for_each(object["children"].Items(), DropUnknownComponents);
}
