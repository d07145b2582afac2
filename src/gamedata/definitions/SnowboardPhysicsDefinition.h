#pragma once

#include "engine/core/Reflection.h"

namespace TQ_SnowboardGame {

/// What each stat multiplies the riding by: "Min" at a stat of 0, "Max" at 1.
struct SnowboardPhysicsDefinition {
    static void Describe(TypeBuilder<SnowboardPhysicsDefinition>& type);

    float SpeedMaxMultiplier = 1.5f;
    float SpeedMinMultiplier = 0.5f;
    float BalanceMaxMultiplier = 0.5f; ///< scales the drift on a rail, so less is better
    float BalanceMinMultiplier = 1.5f;
    float AirMaxMultiplier = 1.5f;
    float AirMinMultiplier = 0.5f;
    float SpinMaxMultiplier = 1.5f;
    float SpinMinMultiplier = 0.5f;
};

} // namespace TQ_SnowboardGame
