#pragma once

#include <vector>

#include "framework/level/SpawnSite.h"
#include "framework/session/TQFrameworkBehaviour.h"

namespace TQ_GameplayFramework {

/// A place where pawns appear.
class TQSpawnPoint : public TQFrameworkBehaviour, public SpawnSite {
public:
    static void Describe(TypeBuilder<TQSpawnPoint>& type);

    /// The active points, in the order of their activation.
    static std::vector<TQSpawnPoint*> GetAllSpawnpoints();
    static std::vector<TQSpawnPoint*> GetAllInitialSpawnpoints();

    void OnActivate() override;
    void OnDeactivate() override;

    virtual TQSpawnInfo GetSpawnInfo() const { return SpawnInfoAt(GetTransform()); }
};

} // namespace TQ_GameplayFramework
