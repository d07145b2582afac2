#pragma once

#include "framework/players/TQController.h"
#include "riding/SnowboardPawn.h"

namespace TQ_SnowboardGame {

/// Drives the other rider of a match, and every rider of a replay. The pawn goes on simulating from the inputs that it
/// receives; this keeps it to the poses that it receives: exactly in a replay, and by a pull or a snap in a match.
class SnowboardReplicationController : public TQController {
public:
    static void Describe(TypeBuilder<SnowboardReplicationController>& type);

    void Posess(TQPawn& pawn) override;
    void OnPawnReplicationUpdate(float travelTime, const Table& updatedVars) override;
    void PhysicsTick() override;

    SnowboardPawn* Pawn() const { return dynamic_cast<SnowboardPawn*>(TQController::Pawn()); }
    /// Seconds. Needs a pawn.
    float SmoothingTime() const { return SmoothingFactor / Pawn()->NetUpdateRate(); }

private:
    bool IsRemote() const;
    void SetPawnIdle() const;
    void ApplyMotion(SnowboardPawn& pawn, const Table& updatedVars) const;
    void ApplyPosition(SnowboardPawn& pawn);
    void ApplyTricks(SnowboardPawn& pawn, const Table& updatedVars) const;
    bool ShouldForceRefreshPosition(const SnowboardPawn& pawn) const;

    float SmoothingFactor = 1.0f;
    float positionErrorMultiplicator = 10.0f;
    float maxPositionErrorMagnitude = 3.0f; ///< metres from which the pawn is snapped
    float maxVelocityMagnitude = 40.0f;     ///< m/s

    Vector3 positionError; ///< as of the last position received
    bool wasGrinding = false;
    bool wasIdle = false;
};

} // namespace TQ_SnowboardGame
