/*
 * Completes a spawn point's flags from its object's name and turns its placement into a starting
 * state.
 */
#include "framework/level/SpawnSite.h"

#include "engine/core/Text.h"
#include "engine/render/renderers/Renderer.h"

namespace TQ_GameplayFramework {

void SpawnSite::SetUpOn(const SceneObject& object) {
    const std::string& name = object.Name();
    // The flags are only ever added to, so one that is already set survives a name that lacks the
    // word.
    isSinglePlayerSpawn |= Contains(name, "start") && !Contains(name, "mp");
    isMultiplayerSpawn1 |= Contains(name, "mp1");
    isMultiplayerSpawn2 |= Contains(name, "mp2");
    if (Renderer* marker = object.GetComponent<Renderer>())
        marker->SetEnabled(false);
}

TQSpawnInfo SpawnSite::SpawnInfoAt(const Transform& place) const {
    // The speed follows the point's facing: a forwardVelocity of 5 starts the rider at 5 metres a
    // second straight ahead.
    return {place.Position(), place.Rotation(), forwardVelocity * place.Forward()};
}

} // namespace TQ_GameplayFramework
