#pragma once

#include "engine/scene/Tween.h"

namespace TQ_SnowboardGame::UI {

/// Puts the object at `from` on one axis of its parent, and moves it back to where it was. Null is ignored.
void SlideIn(SceneObject* object, int axis, float from, const Tween& tween);

} // namespace TQ_SnowboardGame::UI
