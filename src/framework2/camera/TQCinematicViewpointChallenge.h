#pragma once

#include "framework2/camera/CinematicShot.h"
#include "framework2/players/TQPawn.h"

namespace TQGameplay {

/// A shot that circles a pawn, looking at it, for as long as it is viewed. It moves through the RigidBody on its
/// object, so that it does not pass through walls.
class TQCinematicViewpointChallenge : public CinematicShot {
public:
    static void Describe(TypeBuilder<TQCinematicViewpointChallenge>& type);

    static inline Event<> OnLastCinematicViewpointEnd;

    void Tick() override;

    Handle<TQPawn> TargetPawn; ///< the first pawn of the scene, unless it is given one

protected:
    void StartMotion() override { Steer(); }
    bool IsMoving() const override { return true; }
    void AnnounceSequenceEnd() const override { OnLastCinematicViewpointEnd.Raise(); }
    TQCameraViewpointInfo UpdateViewInfo() override;

private:
    void ResetSmoothData();
    void Steer();

    Vector3 m_positionOffset;                ///< the orbit's radii on x and z, and its height
    float m_positionOffsetSmoothTime = 1.0f; ///< seconds
    Vector3 m_rotationOffset;                ///< degrees added to the view in which it first waits
    float m_spinTimeMultiplier = 0.5f;       ///< radians a second

    Vector3 m_smoothTargetPosition;
    Vector3 m_smoothTargetPositionVelocity;
};

} // namespace TQGameplay
