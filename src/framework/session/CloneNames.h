#pragma once

class SceneObject;

namespace TQ_GameplayFramework {

class PlayerIdentity;

/// Cuts the name at its last "(Clone)", so that a copy goes by the name of its template.
void StripCloneSuffix(SceneObject& object);
/// Does that, and puts the owner's GUID in front, which is how peers and replays find an object again.
void CleanObjectName(SceneObject& object, const PlayerIdentity* owner);

} // namespace TQ_GameplayFramework
