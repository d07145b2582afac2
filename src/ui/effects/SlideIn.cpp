/*
 * Displaces an object along one axis and tweens it back.
 */
#include "ui/effects/SlideIn.h"

#include "engine/scene/SceneObject.h"

namespace TQ_SnowboardGame::UI {

void SlideIn(SceneObject* object, int axis, float from, const Tween& tween) {
    if (!object)
        return;
    // The present position becomes the goal, so call this when the object is at rest, not during a
    // slide.
    const Vector3 rest = object->GetTransform().LocalPosition();
    Vector3 start = rest;
    start[axis] = from;
    object->GetTransform().SetLocalPosition(start);
    tween.MoveLocal(*object, rest);
}

} // namespace TQ_SnowboardGame::UI
