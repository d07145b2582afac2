/*
 * Active spawners keep themselves in one static list, and spawning all of them walks that list,
 * each cloning its template at its own pose under its own object. A flag limits every spawner to
 * one clone.
 */
#include "presentation/flares/TQFlareSpawner.h"

#include "engine/render/renderers/Renderer.h"

namespace TQ_SnowboardGame {

void TQFlareSpawner::Describe(TypeBuilder<TQFlareSpawner>& type) {
    type.Name("TQ_SnowboardGame.TQFlareSpawner").Base<Component>();
    type.Field("LenseFlareTemplate", &TQFlareSpawner::LenseFlareTemplate);
}

void TQFlareSpawner::SpawnAllFlares() {
    // A copy, as a spawned template may hold spawners itself.
    for (TQFlareSpawner* spawner : std::vector(allSpawners))
        spawner->DoSpawn();
}

void TQFlareSpawner::DoSpawn() {
    if (hasSpawned)
        return;
    if (Renderer* placeholder = GetComponent<Renderer>())
        placeholder->Destroy();
    // The placeholder is gone by now, template or not, but without a template the flag stays
    // unset.
    if (!LenseFlareTemplate)
        return;
    hasSpawned = true;
    LenseFlareTemplate->Clone(GetTransform().Position(), GetTransform().Rotation(), &GetObject());
}

void TQFlareSpawner::OnActivate() {
    allSpawners.push_back(this);
}

void TQFlareSpawner::OnDeactivate() {
    std::erase(allSpawners, this);
}

} // namespace TQ_SnowboardGame
