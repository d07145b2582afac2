/*
 * Registers the pawn's fields under string keys, in one group for tuning and one for replication.
 * The tuning fields carry no delivery flag, while each replicated field is marked reliable or
 * unreliable.
 */
#include "riding/SnowboardPawn.h"

namespace TQ_SnowboardGame {

void SnowboardPawn::Describe(TypeBuilder<SnowboardPawn>& type) {
    type.Name("TQ_SnowboardGame.SnowboardPawn").Base<TQPawn>();
    DescribeTuning(type);
    DescribeReplication(type);
    // Registering the method makes it reachable by its name, so the string has to stay in step
    // with whoever uses it. A call outside the Bailed mode only writes a log line.
    type.Method("OnRecoverFromBailInterrupted", &SnowboardPawn::OnRecoverFromBailInterrupted);
}

// The key is separate from the member, so a member can be renamed freely while its key stays. Some
// keys start with a capital and others do not, and they should be left as they are.
void SnowboardPawn::DescribeTuning(TypeBuilder<SnowboardPawn>& type) {
    type.Field("stateChangeCountToRespawn", &SnowboardPawn::m_stateChangeCountToRespawn);
    type.Field("stateChangePeriodToRespawn", &SnowboardPawn::m_stateChangePeriodToRespawn);
    type.Field("StateChangeJumpDelay", &SnowboardPawn::m_stateChangeJumpDelay);
    type.Field("velocityDragScale", &SnowboardPawn::m_velocityDragScale);
    type.Field("hopDelay", &SnowboardPawn::m_hopDelay);
    type.Field("HopForwardMinSpeed", &SnowboardPawn::m_hopForwardMinSpeed);
    type.Field("prepareJumpSteeringMultiplier", &SnowboardPawn::m_prepareJumpSteeringMultiplier);
    type.Field("backwardsThreshold", &SnowboardPawn::m_backwardsThreshold);
    // These two are described types themselves, and their own Describe functions list the values
    // inside them.
    type.Field("landing", &SnowboardPawn::m_landing);
    type.Field("balance", &SnowboardPawn::m_balance);
    type.Field("debugGrabs", &SnowboardPawn::debugGrabs);
    type.Field("debugGrinds", &SnowboardPawn::debugGrinds);
}

// These names are the keys that peers and replays know the fields by.
void SnowboardPawn::DescribeReplication(TypeBuilder<SnowboardPawn>& type) {
    // Unreliable delivery suits values that change all the time, since a newer one soon replaces
    // one that was lost.
    type.Field("replicatedLinearVelocity", &SnowboardPawn::replicatedLinearVelocity, kUnreliable);
    type.Field("replicatedAngularVelocity", &SnowboardPawn::replicatedAngularVelocity, kUnreliable);
    type.Field("brakeInput", &SnowboardPawn::m_brakeInput, kUnreliable);
    type.Field("speedInput", &SnowboardPawn::m_speedInput, kUnreliable);
    type.Field("steeringInput", &SnowboardPawn::m_steeringInput, kUnreliable);
    type.Field("spinFlipInput", &SnowboardPawn::m_spinFlipInput, kUnreliable);
    type.Field("balanceInput", &SnowboardPawn::m_balanceInput, kUnreliable);
    // FlipEnabled gates the flip half of the spin input, so a receiver that missed the change
    // would go on dropping the flips that the stick asks for. A one-time change like this needs
    // reliable delivery.
    type.Field("FlipEnabled", &SnowboardPawn::FlipEnabled, kReliable);
    // Bail sets this before it changes the mode, and a proxy running Bail sets it as well.
    type.Field("bailType", &SnowboardPawn::bailType, kReliable);
    type.Field("pendingWinLoseReaction", &SnowboardPawn::m_pendingWinLoseReaction, kReliable);
    // The pending mode is what is registered here, not m_pawnMode.
    type.Field("pendingPawnMode", &SnowboardPawn::m_pendingPawnMode, kReliable);
    type.Field("reversedStance", &SnowboardPawn::reversedStance, kUnreliable);
    type.Field("reorienting", &SnowboardPawn::reorienting, kUnreliable);
    type.Field("switchingStance", &SnowboardPawn::switchingStance, kUnreliable);
    type.Field("preparingToJump", &SnowboardPawn::preparingToJump, kReliable);
    // The flags that tell how the air began affect its rules: a hop forward locks flips and spares
    // the rider the sideways check on landing.
    type.Field("inAirFromHopForward", &SnowboardPawn::inAirFromHopForward, kReliable);
    type.Field("inAirFromJump", &SnowboardPawn::inAirFromJump, kReliable);
    type.Field("inAirFromHalfpipe", &SnowboardPawn::inAirFromHalfpipe, kReliable);
    type.Field("jumpSide", &SnowboardPawn::jumpSide, kReliable);
    type.Field("inAirFromIdle", &SnowboardPawn::inAirFromIdle, kReliable);
    type.Field("inAirFromGrind", &SnowboardPawn::inAirFromGrind, kReliable);
    type.Field("replicatedDesiredGrabType", &SnowboardPawn::m_replicatedDesiredGrabType, kReliable);
    type.Field("replicatedCurrentGrindTrick", &SnowboardPawn::m_replicatedCurrentGrindTrick, kReliable);
    type.Field("replicatedCurrentGrindSide", &SnowboardPawn::m_replicatedCurrentGrindSide, kReliable);
    type.Field("recoveringFromBail", &SnowboardPawn::recoveringFromBail, kReliable);
    // The lean is sent along with the balance input, so a receiver need not rely on working it out
    // from the input alone.
    type.Field("balancePosition", &SnowboardPawn::m_balancePosition, kUnreliable);
}

} // namespace TQ_SnowboardGame
