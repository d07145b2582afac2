#pragma once

class SceneObject;

namespace TQ_GameplayFramework {

/// Cuts the name at its last "(Clone)", so that a copy goes by the name of its template.
void StripCloneSuffix(SceneObject& object);

} // namespace TQ_GameplayFramework
