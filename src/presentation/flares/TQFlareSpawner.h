#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace TQ_SnowboardGame {

/// Marks where a lens flare belongs. The flare is made only once a camera that can show it asks.
class TQFlareSpawner : public Component {
public:
    static void Describe(TypeBuilder<TQFlareSpawner>& type);

    static void SpawnAllFlares();

    Handle<SceneObject> LenseFlareTemplate;

    /// Also removes the placeholder renderer on its object.
    void DoSpawn();

    void OnActivate() override;
    void OnDeactivate() override;

private:
    static inline std::vector<TQFlareSpawner*> allSpawners;

    bool hasSpawned = false;
};

} // namespace TQ_SnowboardGame
