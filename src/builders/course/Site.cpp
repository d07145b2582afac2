/*
 * Gathers what the builders of a course produce and turns it into scene objects and level records.
 * Add puts an object straight into the scene, while Place and Decorate merge geometry into one
 * mesh per stretch, layer and quality. CloseScenery turns those meshes into objects, so it has to
 * follow the last Place or Decorate. The piste map is painted later from the shared list of shadow
 * casters.
 */
#include "builders/course/Site.h"

#include "builders/scenery/Grain.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/render/assets/Material.h"
#include "engine/render/assets/Texture.h"

namespace {

constexpr float kStretchLength = 48.0f;

/// How far away the things of a layer are still worth drawing, before the quality's detail scale.
float DetailDistance(std::string_view layer) {
    if (layer == "terrain_deco_small")
        return 200.0f;
    if (layer == "terrain_deco_medium")
        return 320.0f;
    // A layer not named here has no limit on its distance.
    return layer == "terrain_deco_large" ? 800.0f : std::numeric_limits<float>::max();
}

std::shared_ptr<Texture> LazyPisteMap(std::shared_ptr<const Terrain> terrain, Sunlight sun,
                                      std::shared_ptr<const ShadowCasters> casters) {
    const GroundArea area = PisteArea(*terrain);
    // The closure copies the shared pointers, not what they point to. That keeps the terrain and
    // casters alive and lets the painting see meshes added after this call.
    const auto paint = [=] { return PaintPisteMap(*terrain, sun, *casters); };
    return std::make_shared<Texture>(area.Columns(), area.Rows(), paint);
}

} // namespace

Json ObjectWith(std::string component, Json fields) {
    Json object;
    object["components"][component] = std::move(fields);
    return object;
}

// Takes the shape by value and empties it into the collider, so a caller that still needs its mesh
// must pass a copy.
Json SolidObject(MeshData shape, std::string_view layer, std::string_view tag) {
    auto mesh =
        std::make_shared<CollisionMesh>(std::move(shape.positions), std::move(shape.indices), std::move(shape.normals));
    Json object = ObjectWith("MeshCollider", Json::Map({{"mesh", std::move(mesh)}}));
    object["layer"] = layer;
    object["tag"] = tag;
    return object;
}

std::shared_ptr<Material> SnowMaterial(const Site& site, std::string_view name, std::shared_ptr<Texture> map) {
    std::shared_ptr<Material> material = site.region.daylight.Apply(std::string("Scenery/Materials/").append(name));
    material->SetTexture("_GroundMap", std::move(map));
    material->SetTexture("_Grain", site.grain);
    return material;
}

// Members are set in the order Site.h declares them, not the order written here. SnowMaterial
// reads the region and the grain from this half-built site, so shapedSnowMaterial must stay
// declared after them and after pisteMap. The site keeps references to the description, which must
// outlive it.
Site::Site(const CourseDescription& description)
    : course(description), region(description.region), features(description.AllFeatures()),
      sharedTerrain(std::make_shared<Terrain>(description, features)),
      pisteMap(LazyPisteMap(sharedTerrain, region.daylight.Sun(), casters)), grain(MakeGrain()),
      sceneryMaterial(region.daylight.Apply("Scenery/Materials/Scenery")),
      shapedSnowMaterial(SnowMaterial(*this, "ShapedSnow", pisteMap)) {}

std::string Site::Add(std::string_view name, Json object) {
    // Each name has its own count, which starts at 1: two rails become rail_1 and rail_2.
    std::string numbered = fmt::format("{}_{}", name, ++m_namesUsed[std::string(name)]);
    object["name"] = numbered;
    objects.Append(std::move(object));
    return numbered;
}

void Site::Place(const Model& model, Spot spot, Vector3 position, Quaternion rotation, float scale, Color tint) {
    const Matrix4 transform = Compose(position, rotation, Vector3(scale));
    // Rounding down puts an `along` of 100 into stretch 2, from 96 to 144, and keeps a spot just
    // before 0 out of stretch 0.
    m_scenery[{FloorToInt(spot.along / kStretchLength), model.layer, model.minQuality}].Append(model.Tinted(tint),
                                                                                               transform);
    if (model.clearing > 0.0f)
        KeepClear(spot, Vector2(model.clearing * scale));
    if (model.lamp)
        AddLamp(*model.lamp, position + rotation * (model.lamp->at * scale));
    if (!model.collision)
        return;

    const Bounds bounds = model.collision->GetBounds().Transformed(transform);
    // Out of a rider's reach the model stays scenery only, with no collider.
    if (!terrain.IsReachable(spot, bounds.Size().x / 2.0f))
        return;
    // The collision mesh is shared unscaled, so the object carries the transform. The scenery
    // above has it worked into its vertices instead.
    Json object = ObjectWith("MeshCollider", Json::Map({{"mesh", model.collision}}));
    object.Merge(
        Json::Map({{"position", position}, {"rotation", rotation}, {"scale", scale}, {"tag", "collision_wall"}}));
    AddObstacle(std::move(object), bounds);
}

void Site::AddLamp(const Model::Lamp& lamp, Vector3 position) {
    Json object = ObjectWith("TQFlareSpawner", Json::Map({{"LenseFlareTemplate", "@" + lamp.flare}}));
    object["position"] = position;
    Add("lamp", std::move(object));
}

void Site::Decorate(const MeshData& mesh, Spot spot, const std::string& layer, const Matrix4& transform) {
    // The whole mesh goes to the stretch of this one spot, however far it extends. The empty
    // quality lets it merge with models of the same layer that show at every quality.
    m_scenery[{FloorToInt(spot.along / kStretchLength), layer, ""}].Append(mesh, transform);
}

void Site::AddObstacle(Json object, const Bounds& bounds) {
    const Json box = Json::Map({{"min", bounds.min}, {"max", bounds.max}});
    // Add has to run here because the record refers to the object by its numbered name.
    levelInfo["collisionCullingData"].Append(
        Json::Map({{"sceneObject", Add("obstacle", std::move(object))}, {"bounds", box}}));
}

bool Site::IsKeptClear(Spot spot) const {
    return std::ranges::any_of(m_clearings, [spot](const Clearing& clearing) {
        // A spot exactly on the border of a clearing counts as free.
        return std::abs(spot.along - clearing.centre.along) < clearing.reach.y &&
               std::abs(spot.across - clearing.centre.across) < clearing.reach.x;
    });
}

void Site::CloseScenery() {
    // The meshes are moved out but their keys remain, so this should run only once.
    for (auto& [key, data] : m_scenery)
        AddScenery(key, std::move(data));
}

void Site::AddScenery(const SceneryKey& key, MeshData data) {
    const auto mesh = std::make_shared<Mesh>(std::move(data));
    const Json whole = Json::Map({{"mesh", mesh}, {"maxDistance", DetailDistance(key.layer)}});
    const Json nothing = Json::Map();
    Json object = ObjectWith("MeshRenderer",
                             Json::Map({{"levels", Json::List({whole, nothing})}, {"material", sceneryMaterial}}));
    object["layer"] = key.layer;
    if (key.minQuality.empty()) {
        // The renderer and the shadow casters share this mesh. It has to be listed before the
        // piste map is painted, or its shadow is missing there.
        casters->meshes.push_back(mesh);
        const std::string name = Add("scenery", std::move(object));
        levelInfo["heightCullingData"].Append(Json::Map({{"sceneObject", name}, {"minY", mesh->GetBounds().min.y}}));
        return;
    }
    // Left out of the baked shadows, since on some devices it is not there. The template stays in the scene, inert,
    // for the spawner to copy where it stands: at the origin, as the mesh is in world space.
    object["name"] = "decoration";
    object["template"] = true;
    Json spawner =
        ObjectWith("DecorationSpawner",
                   Json::Map({{"decorationTemplate", "decoration"}, {"minLevelGeometryQuality", key.minQuality}}));
    spawner["layer"] = key.layer;
    spawner["children"].Append(std::move(object));
    Add("decorations", std::move(spawner));
}
