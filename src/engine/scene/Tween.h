#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Routine.h"

class Object;
class SceneObject;

enum class Ease { Linear, SineInOut, QuadIn, QuadOut, CubicOut, BackOut, Spring };

/// Maps 0..1 to a curve from 0 to 1. BackOut and Spring overshoot on the way.
float Eased(Ease ease, float t);

/// A change over time, advanced each frame after the routines. It dies with its owner.
struct Tween {
    float seconds = 1.0f;
    Ease ease = Ease::Linear;
    float delay = 0.0f;
    bool unscaled = false; ///< goes on while the game is paused
    std::function<void()> onComplete;

    /// `apply` gets the eased fraction, and exactly 1 last.
    TaskId Start(const Object& owner, std::function<void(float)> apply) const;
    /// These start from where the object is, and replace a tween of the same kind that it already has.
    TaskId MoveLocal(SceneObject& object, Vector3 to) const;
    TaskId ScaleLocal(SceneObject& object, Vector3 to) const;

    static void StopAll(const Object& owner);
};
