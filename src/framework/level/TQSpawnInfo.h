/*
 * Carries the pose and velocity of a spawn, by default unrotated and at rest at the origin.
 */
#pragma once

#include "engine/core/Math.h"

namespace TQ_GameplayFramework {

struct TQSpawnInfo {
    Vector3 Position = kZero;
    Quaternion Rotation = kIdentity;
    Vector3 Velocity = kZero;
};

} // namespace TQ_GameplayFramework
