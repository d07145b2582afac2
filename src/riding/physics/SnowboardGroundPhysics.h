#pragma once

#include "riding/physics/SnowboardPhysicsMode.h"

namespace TQ_SnowboardGame {

/// Riding on snow. Steering only turns the board; the leg's sideways grip then brings the motion round after it.
class SnowboardGroundPhysics : public SnowboardPhysicsMode {
public:
    static void Describe(TypeBuilder<SnowboardGroundPhysics>& type);

    void OnEnterMode(SnowboardPhysicsComponent& component) override;
    void OnExitMode() override;
    void PhysicsModeUpdate() override;
    void PhysicsModeFixedUpdate() override;

    void UpdateHorizontalFriction();

private:
    Vector3 GetVelocityAlignmentTargetVector() const override;
    float GetVelocityAlignmentIntensity() const override;

    void ApplySteeringTorque();
    void AlignTowardsGroundNormal();
    void DoStanceSwitchSpring();
    bool ShouldCutExtraForces() const;
    void ApplyMinimumSpeedForce();
    void ApplyExtraBoostForce();
    void ApplyBrakeFriction();
    float BrakeAmount() const;
    void UpdateAirDrag();
    void ApplyDownforce();
    void CheckForIdle();

    // Steering: the torque, in N m, grows from the first value to the second between the two speeds.
    float m_minRotationTorque = 3.0f;
    float m_maxRotationTorque = 10.0f;
    float m_minRotationTorqueVelocity = 1.3f;
    float m_maxRotationTorqueVelocity = 4.0f;

    // Grip
    float m_snowboardHorizontalFriction = 1.5f;
    float m_carveHorizontalFrictionModifier = 2.0f; ///< in a full tuck
    float m_skidHorizontalFrictionModifier = 0.3f;  ///< from half brake on
    float m_stanceSwitchHorizontalFriction = 0.1f;  ///< also just after a landing
    float m_landSkidTime = 0.3f;
    float m_maxDownforce = 200.0f;
    float m_maxDownforceVelocity = 30.0f;

    // Posture: each angle, in degrees, is full from the speed beside it on.
    AngleSpring m_stanceSwitchSpring{50.0f, 20.0f, 0.01f};
    AngleSpring m_uprightSpring{50.0f, 180.0f, 0.5f};
    float m_maxSteeringBankAngle = 10.0f;
    float m_maxSteeringBankSpeed = 0.1f;
    float m_maxBrakeLeanAngle = 20.0f;
    float m_maxBrakeLeanSpeed = 0.1f;

    // Pushes, in N: up to a cruising speed, in a tuck, and round a loop.
    float m_minimumTargetSpeed = 15.0f;
    float m_minimumSpeedForceMagnitude = 100.0f;
    float m_minimumSpeedForceFadeRange = 2.0f;
    float m_speedmodeMinForce = 150.0f; ///< at rest
    float m_speedmodeMaxForce = 500.0f; ///< from speedModeMaxForceSpeed on
    float m_speedModeMaxForceSpeed = 20.0f;
    float m_loopForwardBoostForce = 100.0f;
    float m_distanceAboveLowestAltitudeToCutForces = 10.0f;

    // Drag and brake
    float m_speedModeDragMultiplier = 0.7f;
    float m_statFrictionModDownscale = 1.5f;
    float m_minSlowbrakeVelocity = 1.0f; ///< between these two a rider who is not pushing brakes without being told
    float m_maxSlowbrakeVelocity = 0.0f;
    float m_brakeFrictionCoefficient = 2.0f;
    float m_maxBrakeFrictionForce = 1000.0f;
    float m_brakeTurnAlignmentMultiplier = 3.0f;

    TimerPtr m_landSkidTimer;
    TimerPtr m_idleTimer;
    Vector3 m_previousVelocity;
    float m_previousDrag = 0.0f;
};

} // namespace TQ_SnowboardGame
