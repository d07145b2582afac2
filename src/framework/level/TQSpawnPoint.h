#pragma once

#include <vector>

#include "framework/level/TQSpawnInfo.h"
#include "framework/session/TQFrameworkBehaviour.h"

namespace TQ_GameplayFramework {

/// A place where pawns appear. Its object's name flags it too: "mp1" and "mp2" for the two sides of a match, and
/// "start" without "mp" for a single rider.
class TQSpawnPoint : public TQFrameworkBehaviour {
public:
    static void Describe(TypeBuilder<TQSpawnPoint>& type);

    /// The active points, in the order of their activation.
    static std::vector<TQSpawnPoint*> GetAllSpawnpoints();
    static std::vector<TQSpawnPoint*> GetAllInitialSpawnpoints();
    static TQSpawnInfo DefaultSpawn() { return {}; }

    void OnActivate() override;
    void OnDeactivate() override;

    virtual TQSpawnInfo GetSpawnInfo() const;

    bool isInitialSpawn = false;
    bool isMultiplayerSpawn1 = false;
    bool isMultiplayerSpawn2 = false;
    bool isSinglePlayerSpawn = false;
    float distanceOverride = 30.0f; ///< metres within which it takes a respawning rider, even from above
    float forwardVelocity = 0.0f;   ///< metres a second
};

} // namespace TQ_GameplayFramework
