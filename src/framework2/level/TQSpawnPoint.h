#pragma once

#include <vector>

#include "framework/level/SpawnSite.h"
#include "framework2/session/TQFrameworkBehaviour.h"

namespace TQGameplay {

/// A place where pawns appear.
class TQSpawnPoint : public TQFrameworkBehaviour, public Shared::SpawnSite {
public:
    static void Describe(TypeBuilder<TQSpawnPoint>& type);

    /// The active points, in the order of their activation.
    static std::vector<TQSpawnPoint*> GetAllSpawnpoints() { return s_allPoints; }
    static std::vector<TQSpawnPoint*> GetAllInitialSpawnpoints();

    void OnActivate() override;
    void OnDeactivate() override;

    virtual TQSpawnInfo GetSpawnInfo() const { return SpawnInfoAt(GetTransform()); }

private:
    static inline std::vector<TQSpawnPoint*> s_allPoints;
};

} // namespace TQGameplay
