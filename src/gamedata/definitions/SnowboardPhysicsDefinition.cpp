/*
 * Binds the multipliers for the two ends of each stat to text names.
 */
#include "gamedata/definitions/SnowboardPhysicsDefinition.h"

namespace TQ_SnowboardGame {

void SnowboardPhysicsDefinition::Describe(TypeBuilder<SnowboardPhysicsDefinition>& type) {
    using Self = SnowboardPhysicsDefinition;
    type.Name("TQ_SnowboardGame.SnowboardPhysicsDefinition");
    type.Field("SpeedMaxMultiplier", &Self::SpeedMaxMultiplier);
    type.Field("SpeedMinMultiplier", &Self::SpeedMinMultiplier);
    // "Max" marks the end of the stat's range, not the larger number: by default it is 0.5 here,
    // against 1.5 for the "Min" beside it.
    type.Field("BalanceMaxMultiplier", &Self::BalanceMaxMultiplier);
    type.Field("BalanceMinMultiplier", &Self::BalanceMinMultiplier);
    type.Field("AirMaxMultiplier", &Self::AirMaxMultiplier);
    type.Field("AirMinMultiplier", &Self::AirMinMultiplier);
    type.Field("SpinMaxMultiplier", &Self::SpinMaxMultiplier);
    type.Field("SpinMinMultiplier", &Self::SpinMinMultiplier);
}

} // namespace TQ_SnowboardGame
