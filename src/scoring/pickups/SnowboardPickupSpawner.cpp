/*
 * Clones the template for the chosen letter at its own position and rotation when play begins, and
 * does nothing while a network is connected.
 */
#include "scoring/pickups/SnowboardPickupSpawner.h"

#include "engine/scene/Scenes.h"
#include "framework/session/TQWorldInfo.h"

namespace TQ_SnowboardGame {

void SnowboardPickupSpawner::Describe(TypeBuilder<SnowboardPickupSpawner>& type) {
    type.Name("TQ_SnowboardGame.SnowboardPickupSpawner").Base<TQFrameworkBehaviour>();
    type.Field("pickupType", &SnowboardPickupSpawner::PickupType);
}

void SnowboardPickupSpawner::OnBegin() {
    if (!WorldInfo()->HasNetworkConnected())
        SpawnPickup();
}

void SnowboardPickupSpawner::SpawnPickup() const {
    // The enum's name completes the path, so Z looks for Prefabs/SnowboardPickupZ and the two have
    // to match. None is looked up in the same way, and a missing template is only logged.
    const std::string letter = EnumToString(PickupType);
    if (const SceneObject* prefab = Scenes::Template("Prefabs/SnowboardPickup" + letter))
        prefab->Clone(GetTransform().Position(), GetTransform().Rotation());
    else
        Log::Info("There is no template for the letter type {}", letter);
}

} // namespace TQ_SnowboardGame
