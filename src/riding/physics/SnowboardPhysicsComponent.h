#pragma once

#include "riding/SnowboardPawnComponent.h"
#include "riding/physics/SnowboardBailPhysics.h"
#include "riding/physics/SnowboardGrindTrack.h"
#include "riding/physics/SnowboardGrindingPhysics.h"
#include "riding/physics/SnowboardGroundPhysics.h"
#include "riding/physics/SnowboardIdlePhysics.h"
#include "riding/physics/SnowboardInAirPhysics.h"

namespace TQ_SnowboardGame {

/// Moves the rider, who is one rigid body on one sprung leg. It probes the ground, decides on touch-down, take-off and
/// rails, runs the physics mode for the pawn's mode, and answers the pawn's events with impulses.
class SnowboardPhysicsComponent : public SnowboardPawnComponent {
public:
    static void Describe(TypeBuilder<SnowboardPhysicsComponent>& type);

    void OnActivate() override;
    void Tick() override;
    void PhysicsTick() override;
    void OnContactBegin(const Contact& contact) override;

    void OnPawnRespawn() override;
    void OnPawnSwitchStance(eReorientDirection direction) override;
    void OnPawnModeChanged(eSnowboardPawnMode previous, eSnowboardPawnMode current) override;
    void OnPawnDoJump() override;
    void OnPawnLand() override;
    void OnPawnFinishRecoverFromBail() override;
    void OnPawnEjectFromGrind(eGrindEjectDirection direction) override;

    RigidBody& Body() const { return m_rider->Body(); }
    Collider& BodyCollider() const { return *m_bodyCollider; }
    LegWheel& LegSpring() const { return *m_legSpring; }
    float LegLength() const { return m_legLength; }
    /// How far the leg is bent: 0 when stretched or in the air.
    float GetLegExtensionPercent() const { return 1.0f - Clamp01(m_rider->GroundDistance / m_legLength); }
    float GetCrouchedTargetLegExtension() const { return m_crouchedLegTargetExtension; }
    Vector3 GetValidCenterOfMass(Vector3 localPoint) const;

    /// The leg touches something, and that counts as ground.
    bool IsWheelGrounded() const;
    bool IsGroundable(const Collider* collider) const;
    bool OnLoop() const;
    Vector3 InterpolatedGroundNormal() const { return m_interpolatedGroundNormal; }
    Vector3 GetHalfpipeGuideNormal() const { return m_inAirPhysics.HalfpipeGuideNormal(); }
    /// Above the lowest point reached since the last respawn.
    float DistanceAboveLowestAltitude() const { return GetTransform().Position().y - m_lowestAltitude; }

    Vector3 GetVelocityVectorAlongSurface() const { return m_rider->GetAlongSlope(Body().Velocity()); }
    float GetVelocityTowardsSurfaceNormal() const { return -Dot(m_rider->GroundNormal, Body().Velocity()); }
    /// The componentwise product, not a projection: the brake is tuned to it.
    Vector3 GetVelocityVectorAlongSurfaceNormal() const { return m_rider->GroundNormal * Body().Velocity(); }
    float GetAccelerationTowardsSurfaceNormal() const { return -Dot(m_rider->GroundNormal, m_acceleration); }
    /// 1 when the board points along its motion, 0 when it is across it.
    float GetBoardAngleDotForward() const;
    bool MovingTowardsGround() const { return m_rider->PreviousGroundDistance > m_rider->GroundDistance; }
    bool MovingDownward() const { return Body().Velocity().y < 0.0f; }
    bool isClockwise() const { return spinDirection >= 0.0f; }
    float IdleVelocity() const { return m_idleVelocity; }
    float IdleDelay() const { return m_idleDelay; }

    /// The point of the rider that is held on a rail.
    Vector3 GetLocalGrindPoint() const;
    Vector3 GetWorldGrindPoint() const { return GetTransform().PointToWorld(GetLocalGrindPoint()); }
    const GrindTrackPoint& ClosestGrindTrackPoint() const { return m_closestGrindTrackPoint; }
    bool AboveGrindRail() const;
    float GrindTryEngageDistance() const { return m_grindTryEngageDistance; }

    float spinDirection = 0.0f; ///< radians a second about the rider's own up axis
    Vector3 IdleFacing;         ///< the way that a standing rider will set off
    eReorientDirection ReorientDirection = eReorientDirection::Left;
    Vector3 ReorientTargetVector; ///< the heading that a reorienting rider turns to

private:
    void UpdateGroundHitInfo();
    void CheckOutOfBounds();
    void UpdatePhysics();
    void CheckForGrindEngage();
    bool CanEngageRail() const;
    void UpdateInterpolatedGroundNormal();
    float ChooseLegExtension() const;
    void SetLegExtensionTarget(float target);
    SnowboardPhysicsMode* PhysicsModeFor(eSnowboardPawnMode mode);
    void UpdateBoardCollider();

    void AddJumpImpulse();
    void AddTakeOffRotation();
    void HoldOffGround();
    Vector3 SideEjectImpulse(eGrindEjectDirection direction) const;
    bool IsCrash(const Contact& contact) const;
    bool IsWallBump(const Contact& contact) const;

    Handle<LegWheel> m_legSpring;
    Handle<Collider> m_boardCollider;
    float m_legLength = 1.0f; ///< m
    Vector3 m_minValidCenterOfMass = kZero;
    Vector3 m_maxValidCenterOfMass = kUp;

    // The share of the leg that is extended; on a rail, the height of the grind point instead.
    float m_standingLegTargetExtension = 0.8f;
    float m_crouchedLegTargetExtension = 0.4f;
    float m_standingLegTargetExtensionGrinding = 0.8f;
    float m_crouchedLegTargetExtensionGrinding = 0.4f;
    float m_bailedLegTargetExtension = 0.68f;
    // The smoothing times are in seconds while idle, and in physics steps otherwise.
    float m_legTargetExtensionTime = 0.25f;
    float m_legSpringSpringTime = 0.25f;
    float m_legSpringSpringOnGround = 20000.0f; ///< N/m
    float m_legSpringSpringInAir = 5000.0f;     ///< N/m

    // Impulses, in N s and N m s
    float m_minJumpImpulse = 100.0f;
    float m_maxJumpImpulse = 300.0f;
    float m_hopJumpImpulse = 300.0f;
    float m_maxJumpRotationalImpulse = 200.0f;
    float m_grindEjectSideImpulse = 400.0f;
    float m_grindEjectJumpSideImpulse = 450.0f;
    float m_grindEjectJumpUpImpulse = 350.0f;
    float m_grindEjectVerticalRatio = 0.5f;
    float m_switchStanceTorqueImpulse = 200.0f;
    float m_bounceCollisionEnterMinYImpulse = 250.0f;

    float m_landBoostMinVelocity = 300.0f; ///< m/s that a slower jump is brought up to as it lands
    float m_landBoostMaxDistanceAboveLowestAltitude = 10.0f;
    float m_groundNormalInterpolationDamping = 10.0f; ///< about the metres ridden to catch up with a new slope
    float m_idleVelocity = 1.0f;                      ///< m/s
    float m_idleDelay = 0.2f;                         ///< s
    float m_grindTryEngageDistance = 5.0f;            ///< m, from the air
    float m_grindAutoEngageDistance = 0.2f;           ///< m, from the ground
    float m_grindRailAllowableVerticalDistance = 0.2f;
    float m_jumpRegroundDelay = 0.01f; ///< s
    float m_regrindDelay = 0.2f;       ///< s
    LayerMask m_notGroundable;
    LayerMask m_groundRaycastMask;
    LayerMask m_worldRaycastMask;

    SnowboardGrindingPhysics m_grindingPhysics;
    SnowboardInAirPhysics m_inAirPhysics;
    SnowboardGroundPhysics m_groundPhysics;
    SnowboardIdlePhysics m_idlePhysics;
    SnowboardBailPhysics m_bailPhysics;
    SnowboardPhysicsMode* m_activePhysicsMode = nullptr;

    Handle<SnowboardPawn> m_rider;
    Handle<Collider> m_bodyCollider;
    float m_legTargetExtension = 0.5f;
    float m_legTargetExtensionVelocity = 0.0f;
    float m_legSpringSpring = 0.5f;
    float m_legSpringSpringVelocity = 0.0f;
    bool m_canRegroundFromJump = true;
    bool m_canRegrind = true;
    bool m_hasSeenWorld = false;
    GrindTrackPoint m_closestGrindTrackPoint;
    Vector3 m_lastVelocity;
    Vector3 m_acceleration;
    float m_lowestAltitude = std::numeric_limits<float>::max();
    Vector3 m_interpolatedGroundNormal;
};

} // namespace TQ_SnowboardGame
