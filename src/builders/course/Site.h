#pragma once

#include "builders/course/GroundMap.h"
#include "builders/course/RidingLine.h"
#include "builders/scenery/Model.h"

class Texture;

/// A course under construction: what its parts need to know, and what they have built so far.
class Site {
public:
    explicit Site(const CourseDescription& description);

    /// Adds an object to the scene. Returns its name, which is `name` with a number after it.
    std::string Add(std::string_view name, Json object);
    /// Stands a model somewhere, solid if a rider can get to it.
    void Place(const Model& model, Spot spot, Vector3 position, Quaternion rotation, float scale, Color tint);
    /// Adds geometry in world space to the scenery that is drawn with the rest of its stretch.
    void Decorate(const MeshData& mesh, Spot spot, const std::string& layer, const Matrix4& transform = Matrix4(1.0f));
    /// Adds a collider that need only exist while a rider is near.
    void AddObstacle(Json object, const Bounds& bounds);
    void KeepClear(Spot centre, Vector2 reach) { m_clearings.push_back({centre, reach}); }
    bool IsKeptClear(Spot spot) const;

    /// Makes objects of what Decorate collected.
    void CloseScenery();

    const CourseDescription& course;
    const Region& region;
    const std::vector<Feature> features;
    const std::shared_ptr<Terrain> sharedTerrain;
    const Terrain& terrain = *sharedTerrain;

    /// Read when the ground is first drawn, so they may be added to until then.
    const std::shared_ptr<ShadowCasters> casters = std::make_shared<ShadowCasters>();
    const std::shared_ptr<Texture> pisteMap;
    const std::shared_ptr<Texture> grain;
    const std::shared_ptr<Material> sceneryMaterial;
    const std::shared_ptr<Material> shapedSnowMaterial;

    Json objects = Json::List();
    Json levelInfo = Json::Map();
    std::vector<RidingLine::Feature> lineFeatures;
    int letterCount = 0;
    int snowflakeCount = 0;

private:
    struct Clearing {
        Spot centre;
        Vector2 reach; ///< across and along
    };

    struct SceneryKey {
        int stretch;
        std::string layer;
        std::string minQuality; ///< empty for what shows at every quality

        auto operator<=>(const SceneryKey&) const = default;
    };

    void AddLamp(const Model::Lamp& lamp, Vector3 position);
    void AddScenery(const SceneryKey& key, MeshData data);

    std::vector<Clearing> m_clearings;
    std::map<SceneryKey, MeshData> m_scenery;
    std::map<std::string, int, std::less<>> m_namesUsed;
};

/// The description of an object with one component.
Json ObjectWith(std::string component, Json fields);
/// The description of an object with a collider of that shape.
Json SolidObject(MeshData shape, std::string_view layer, std::string_view tag = "");
/// A copy of a snow material that reads those pictures.
std::shared_ptr<Material> SnowMaterial(const Site& site, std::string_view name, std::shared_ptr<Texture> map);
