#pragma once

#include "engine/scene/Component.h"
#include "framework/level/TQSpawnInfo.h"

namespace TQ_GameplayFramework {

/// The settings of a spawn point. Its object's name flags it too: "mp1" and "mp2" for the two sides of a match, and
/// "start" without "mp" for a single rider.
class SpawnSite {
public:
    static TQSpawnInfo DefaultSpawn() { return {}; }

    bool isInitialSpawn = false;
    bool isMultiplayerSpawn1 = false;
    bool isMultiplayerSpawn2 = false;
    bool isSinglePlayerSpawn = false;
    float distanceOverride = 30.0f; ///< metres within which it takes a respawning rider, even from above
    float forwardVelocity = 0.0f;   ///< metres a second

protected:
    template <class Point>
    static void DescribeSite(TypeBuilder<Point>& type) {
        type.Field("isInitialSpawn", &SpawnSite::isInitialSpawn);
        type.Field("isMultiplayerSpawn1", &SpawnSite::isMultiplayerSpawn1);
        type.Field("isMultiplayerSpawn2", &SpawnSite::isMultiplayerSpawn2);
        type.Field("isSinglePlayerSpawn", &SpawnSite::isSinglePlayerSpawn);
        type.Field("distanceOverride", &SpawnSite::distanceOverride);
        type.Field("forwardVelocity", &SpawnSite::forwardVelocity);
    }

    /// Reads the flags in the object's name, and hides its marker.
    void SetUpOn(const SceneObject& object);
    TQSpawnInfo SpawnInfoAt(const Transform& place) const;
};

} // namespace TQ_GameplayFramework
