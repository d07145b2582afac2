#pragma once

#include "engine/core/Math.h"

class Transform;

/// Where the middle joint of a limb goes for its end to be at `target`, or as near to it as the limb reaches. The limb
/// bends towards the direction `bend`.
Vector3 PlaceMiddleJoint(Vector3 root, Vector3 target, float upperLength, float lowerLength, Vector3 bend);

/// Turns a chain of two bones so that `end` comes to `target`, bending the way it already bends.
void ReachFor(Transform& upper, Transform& middle, const Transform& end, Vector3 target);
