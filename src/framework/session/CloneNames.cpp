/*
 * Turns the names of cloned objects into names that can be looked up again.
 */
#include "framework/session/CloneNames.h"

#include "engine/scene/Component.h"
#include "framework/players/PlayerIdentity.h"

namespace TQ_GameplayFramework {

void StripCloneSuffix(SceneObject& object) {
    // Without a suffix, rfind gives npos and the whole name stays.
    object.SetName(object.Name().substr(0, object.Name().rfind("(Clone)")));
}

void CleanObjectName(SceneObject& object, const PlayerIdentity* owner) {
    StripCloneSuffix(object);
    if (owner)
        object.SetName(owner->TempGUID() + " " + object.Name());
}

} // namespace TQ_GameplayFramework
