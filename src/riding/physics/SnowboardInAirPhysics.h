#pragma once

#include "riding/physics/SnowboardPhysicsMode.h"

namespace TQ_SnowboardGame {

/// Flight. The trick stick spins and flips the rider; once it is let go, springs bring the board back under the rider
/// and in line with the motion. Above a halfpipe the rider is held in the plane of the wall, to come down on it again.
class SnowboardInAirPhysics : public SnowboardPhysicsMode {
public:
    static void Describe(TypeBuilder<SnowboardInAirPhysics>& type);

    void OnEnterMode(SnowboardPhysicsComponent& component) override;
    void OnExitMode() override;
    void PhysicsModeFixedUpdate() override;

    /// For a moment after this, the rider gets no faster than `velocity`.
    void RecordBounce(Vector3 velocity);
    Vector3 HalfpipeGuideNormal() const { return m_halfPipeGuideHit.normal; }

private:
    void UpdateAngularDrag() override;
    Vector3 GetVelocityAlignmentTargetVector() const override;
    float GetVelocityAlignmentIntensity() const override;
    Vector3 GetVelocityAlignAxis() const override;

    /// Such an air only gets the rider going: it has no tricks.
    bool IsPushingOff() const { return Pawn().inAirFromIdle || Pawn().inAirFromHopForward; }
    bool IsFlipStickEased() const;
    bool CanFlip() const;
    bool CanSpin() const;
    Vector3 GetFlipAxis() const;
    float FlipControlPercentage() const;
    Vector3 FindUprightSpringTarget() const;

    void ApplyFlipForce();
    void ApplySpinForce();
    void UprightAlignPlayer();
    void RightVelocityAlignPlayer();
    void ApplyAntiBounce();
    void UpdateHalfpipeGuideNormal(Vector3 towardsWall);
    void KeepDistanceFromHalfpipeGuide();
    void ApplyIdleExitOrientation();

    float m_inAirRespawnTime = 20.0f; ///< s
    AngleSpring m_uprightOrientationSpring{10.0f, 180.0f, 0.4f};
    AngleSpring m_rightVelocityOrientationSpring{10.0f, 180.0f, 0.4f}; ///< keeps a flip on its axis
    AngleSpring m_idleExitOrientationSpring{20.0f, 30.0f, 0.7f};
    float m_endgrindSpinLock = 0.35f;           ///< s without spin after leaving a rail
    float m_reorientationAngularDrag = 0.3f;    ///< while no trick is being turned
    float m_maxRotationForce = 10.0f;           ///< N m
    float m_maxFlipForce = 20.0f;               ///< N m
    float m_flipEnableHeight = 4.0f;            ///< m above the ground from which flips have their full strength
    float m_doPerfectFlipsDeadzone = 0.25f;     ///< spin input beyond which a flip is no longer pure
    float m_minTimeToBasicallyGrounded = 0.3f;  ///< s
    float m_bounceMaxYVelocityApplyTime = 0.1f; ///< s
    /// How far ahead a spin is projected to choose the end of the board that will lead.
    float m_inAirVelocitySpringAngularVelocityProjection = 1000.0f;
    float m_halfpipeCorrectionForceScale = 20000.0f;  ///< N/m
    float m_halfpipeCorrectionForceDamping = 1000.0f; ///< N s/m
    float m_maxHalfpipeCorrectionDistance = 4.0f;     ///< m
    LayerMask m_halfpipeCorrectionRayMask;

    Vector3 m_bounceVelocity;
    float m_bounceLastTime = std::numeric_limits<float>::lowest();
    RayHit m_halfPipeGuideHit;
    TimerPtr m_respawnTimer;
    bool m_basicallyGrounded = false; ///< about to land, and no longer turning tricks
    float m_farthestDistanceFromGround = 0.0f;
    bool m_doPerfectFlips = true;
    Grip m_previousGrip;
};

} // namespace TQ_SnowboardGame
