#include "framework/session/CloneNames.h"

#include "engine/scene/Component.h"

namespace TQ_GameplayFramework {

void StripCloneSuffix(SceneObject& object) {
    object.SetName(object.Name().substr(0, object.Name().rfind("(Clone)")));
}

} // namespace TQ_GameplayFramework
