#pragma once

#include "riding/physics/SnowboardPhysicsMode.h"

namespace TQ_SnowboardGame {

/// Sliding to a stop after a fall. The body stays upright on its leg, and the animation lays the rider down. The mode
/// decides when the rider gets up, and asks for a respawn when that does not happen.
class SnowboardBailPhysics : public SnowboardPhysicsMode {
public:
    static void Describe(TypeBuilder<SnowboardBailPhysics>& type);

    void OnEnterMode(SnowboardPhysicsComponent& component) override;
    void OnExitMode() override;
    void PhysicsModeFixedUpdate() override;

private:
    Vector3 GetVelocityAlignmentTargetVector() const override;
    Vector3 GetVelocityAlignAxis() const override;

    bool CanStandUp() const;
    void CheckForRespawn();
    void ApplyGroundFriction();

    float m_bailedNotMovingSpeed = 2.0f;       ///< m/s below which the rider lies still
    float m_bailedNotMovingRespawnTime = 1.0f; ///< s
    float m_maxTimeBailedBeforeRespawn = 8.0f; ///< s
    float m_minBailTime = 1.0f;                ///< s before a rider at rest gets up
    float m_minBailSlideTime = 3.0f;           ///< s before one who is still sliding does
    float m_standupVelocity = 0.2f;            ///< m/s below which the rider is at rest
    PhysicsMaterial m_physicsMaterialOverride;
    float m_wheelFriction = 15.0f;
    AngleSpring m_uprightSpring;
    float m_groundFriction = 10.0f; ///< m/s²
    float m_brakeFriction = 15.0f;  ///< m/s² more at full brake

    float m_bailTime = 0.0f;
    TimerPtr m_respawnNotMovingTimer;
    PhysicsMaterial m_previousPhysicsMaterial;
    Grip m_previousGrip;
    SuspensionSpring m_oldSpring;
};

} // namespace TQ_SnowboardGame
