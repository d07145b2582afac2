#pragma once

#include "framework/camera/TQCinematicViewpoint.h"
#include "framework/level/TQLevelInfo.h"
#include "framework/quality/eQualityLevel.h"
#include "gamedata/Cullables.h"
#include "gamedata/Namespace.h"

class Texture;

namespace TQ_SnowboardGame {

/// The level info of a track: its snow, its rails, what may be culled and its opening shots.
class SnowboardLevelInfo : public TQLevelInfo {
public:
    struct SnowInfo {
        static void Describe(TypeBuilder<SnowInfo>& type);

        float sparkleIntensity = 0.0f;
        float fresnelPower = 0.0f; ///< kept within 0..3
        float fresnelMultiply = 0.0f;
        Color fresnelColor = kClear;
        std::shared_ptr<Texture> snowCube;
    };

    struct PrecipitationInfo {
        static void Describe(TypeBuilder<PrecipitationInfo>& type);

        float precipitationIntensity = 0.5f;
        Handle<SceneObject> precipitationPrefab;
    };

    /// How many height bands the collision look-up has for each collider.
    static constexpr int collisionCullingDataLookupMultiplicator = 5;

    static void Describe(TypeBuilder<SnowboardLevelInfo>& type);

    /// Null outside a track.
    static SnowboardLevelInfo* Instance();

    void OnCreate() override;
    void OnActivate() override;
    void OnBegin() override;
    void UpdateShaders() override;

    /// Nothing for a value that is no quality level.
    std::optional<float> DrawDistanceAt(eQualityLevel quality) const;

    std::vector<Handle<SceneObject>> preloadedObjects;
    std::optional<SnowInfo> snowInfo = SnowInfo();
    PrecipitationInfo precipitationInfo;
    std::vector<Handle<SceneObject>> grindTracks; ///< each carries a SnowboardGrindTrack
    std::vector<CullableObject> heightCullingData;
    /// By the height of their centres, lowest first.
    std::vector<CullableCollision> collisionCullingData;
    /// For each of a number of equal height bands, the index of a collider at that height. When the scene gives none,
    /// the colliders are sorted and this is worked out as the level loads.
    std::vector<int> collisionCullingDataLookup;
    std::vector<Handle<TQCinematicViewpoint>> cinematicViewpoints;
    bool treesHaveSnow = true;

    // Metres.
    float ultraDrawDistance = 500.0f;
    float highDrawDistance = 500.0f;
    float mediumDrawDistance = 500.0f;
    float lowDrawDistance = 500.0f;
    float minimumDrawDistance = 500.0f;

private:
    void BuildCollisionLookup();
};

} // namespace TQ_SnowboardGame
