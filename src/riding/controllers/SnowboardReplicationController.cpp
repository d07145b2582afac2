/*
 * Keeps a simulated pawn close to its received state. OnPawnReplicationUpdate() applies what has
 * arrived and records positionError; for a remote player PhysicsTick() then pulls the pawn by that
 * error until the next position comes in. Large errors, and a change into grinding or idling, lead
 * to a snap instead. Pawns that are not remote are set to each received position exactly.
 */
#include "riding/controllers/SnowboardReplicationController.h"

#include "framework/session/TQGame.h"
#include "framework/session/TQWorldInfo.h"

namespace TQ_SnowboardGame {
namespace {

constexpr float kSecondsUntilIdle = 0.2f;
/// In shorter airs the pawn's own springs turn it better than a stale rate would.
constexpr float kAirTimeForReceivedSpin = 1.0f;
// Equals an error of about 0.22 m; anything smaller is left alone.
constexpr float kSmallestPulledErrorSquared = 0.05f; ///< m²

void SnapToReceivedPose(SnowboardPawn& pawn) {
    pawn.GetTransform().SetPose(pawn.replicatedPosition, pawn.replicatedRotation);
}

} // namespace

void SnowboardReplicationController::Describe(TypeBuilder<SnowboardReplicationController>& type) {
    using Self = SnowboardReplicationController;
    type.Name("TQ_SnowboardGame.SnowboardReplicationController").Base<TQController>();
    type.Field("SmoothingFactor", &Self::SmoothingFactor);
    type.Field("positionErrorMultiplicator", &Self::positionErrorMultiplicator);
    type.Field("maxPositionErrorMagnitude", &Self::maxPositionErrorMagnitude);
    type.Field("maxVelocityMagnitude", &Self::maxVelocityMagnitude);
}

void SnowboardReplicationController::Posess(TQPawn& pawn) {
    TQController::Posess(pawn);
    const TQGame* game = WorldInfo()->ActiveGame();
    // A replay is left out, so its pawn is not forced to idle. With no active game the timer runs
    // as in a match.
    if (!game || !game->IsReplay())
        SetTimer(kSecondsUntilIdle, [this] { SetPawnIdle(); });
}

void SnowboardReplicationController::SetPawnIdle() const {
    if (SnowboardPawn* pawn = Pawn())
        pawn->SetPawnMode(eSnowboardPawnMode::Idle);
}

bool SnowboardReplicationController::IsRemote() const {
    // Without player info the pawn counts as not remote, and so takes positions exactly and is
    // never pulled.
    return PlayerInfo() && PlayerInfo()->IsRemote();
}

void SnowboardReplicationController::OnPawnReplicationUpdate(float /*travelTime*/, const Table& updatedVars) {
    SnowboardPawn* pawn = Pawn();
    if (!pawn)
        return;
    // The values are read from the pawn's replicated fields; the table only tells which of them
    // came with this update.
    ApplyMotion(*pawn, updatedVars);
    if (updatedVars.Contains("replicatedPosition"))
        ApplyPosition(*pawn);
    ApplyTricks(*pawn, updatedVars);
    // Recorded last, so that during the next update and the physics steps before it,
    // ShouldForceRefreshPosition() can compare the mode with the one at the end of this update.
    wasGrinding = pawn->PawnMode() == eSnowboardPawnMode::Grinding;
    wasIdle = pawn->PawnMode() == eSnowboardPawnMode::Idle;
}

void SnowboardReplicationController::ApplyMotion(SnowboardPawn& pawn, const Table& updatedVars) const {
    if (updatedVars.Contains("replicatedRotation"))
        pawn.GetTransform().SetRotation(pawn.replicatedRotation);
    if (updatedVars.Contains("replicatedLinearVelocity"))
        pawn.Body().SetVelocity(pawn.replicatedLinearVelocity);
    // Below one second in the air the received spin is dropped, and the body keeps its own.
    if (updatedVars.Contains("replicatedAngularVelocity") && pawn.AirTime() >= kAirTimeForReceivedSpin)
        pawn.Body().SetAngularVelocity(pawn.replicatedAngularVelocity);
}

void SnowboardReplicationController::ApplyPosition(SnowboardPawn& pawn) {
    // Measured before the pawn is moved, since the snap decision depends on it.
    positionError = pawn.replicatedPosition - pawn.GetTransform().Position();
    if (!IsRemote()) {
        pawn.GetTransform().SetPosition(pawn.replicatedPosition);
    } else if (ShouldForceRefreshPosition(pawn)) {
        SnapToReceivedPose(pawn);
        // The snap has closed the gap; a leftover error would make PhysicsTick() push the pawn
        // away from the received position.
        positionError = kZero;
    }
}

void SnowboardReplicationController::ApplyTricks(SnowboardPawn& pawn, const Table& updatedVars) const {
    if (updatedVars.Contains("replicatedDesiredGrabType")) {
        if (pawn.debugGrabs)
            Log::Info("Received desired grab {} from replication", EnumToString(pawn.ReplicatedDesiredGrabType()));
        pawn.TryDoGrabTrick(SnowboardGrabTrick(pawn.ReplicatedDesiredGrabType()));
    }
    if (updatedVars.Contains("replicatedCurrentGrindTrick")) {
        const SnowboardGrindTrick grind(pawn.ReplicatedCurrentGrindTrick(), pawn.ReplicatedCurrentGrindSide());
        pawn.SetCurrentGrindTrick(grind);
        // A grind starts from the exact received pose, whatever the size of the error, for remote
        // pawns and others alike.
        SnapToReceivedPose(pawn);
        if (pawn.debugGrinds)
            Log::Info("Current grind set to {} from replication", EnumToString(grind.GrindType()));
    }
}

bool SnowboardReplicationController::ShouldForceRefreshPosition(const SnowboardPawn& pawn) const {
    // Only entering a mode counts: a pawn already grinding at the last update is pulled as usual,
    // and leaving a grind forces nothing.
    return Length(positionError) >= maxPositionErrorMagnitude ||
           (!wasGrinding && pawn.PawnMode() == eSnowboardPawnMode::Grinding) ||
           (!wasIdle && pawn.PawnMode() == eSnowboardPawnMode::Idle);
}

void SnowboardReplicationController::PhysicsTick() {
    const SnowboardPawn* pawn = Pawn();
    const float errorSquared = LengthSquared(positionError);
    // When a snap is due, no force is added; ApplyPosition() deals with it at the next position
    // received.
    if (!pawn || !IsRemote() || ShouldForceRefreshPosition(*pawn) || errorSquared < kSmallestPulledErrorSquared)
        return;

    // The pull grows with the fifth power of the error: unseen for a small one, firm just short of a snap.
    RigidBody& body = pawn->Body();
    // Two factors of the squared error here and the error vector below make the fifth power: 2 m
    // pulls 32 times as hard as 1 m. The speed is a factor too, so a pawn at rest is not pulled at
    // all.
    const float gain = errorSquared * errorSquared * Time::kPhysicsStep * Length(body.Velocity());
    body.AddForce(positionError * gain * positionErrorMultiplicator);
    // Limits the length of the whole velocity, so its direction is kept.
    body.SetVelocity(ClampLength(body.Velocity(), maxVelocityMagnitude));
}

} // namespace TQ_SnowboardGame
