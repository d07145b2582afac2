#pragma once

#include "riding/physics/SnowboardPhysicsMode.h"

namespace TQ_SnowboardGame {

/// Sliding along a rail. The leg is off: the velocity is steered along the rail, and the board is pulled onto it.
class SnowboardGrindingPhysics : public SnowboardPhysicsMode {
public:
    static void Describe(TypeBuilder<SnowboardGrindingPhysics>& type);

    void OnEnterMode(SnowboardPhysicsComponent& component) override;
    void OnExitMode() override;
    void PhysicsModeFixedUpdate() override;

private:
    Vector3 GetVelocityAlignmentTargetVector() const override;
    float GetVelocityAlignmentIntensity() const override { return 1.0f; }

    Vector3 OffsetToRail() const;
    bool IsWithinEngageDistance() const { return m_distanceToRail < m_engageDistance; }
    void CheckIfLeftGrind();
    void DoUprightSpring();
    void AdjustVelocityDirection();
    Vector3 GetOffsetFixVelocity() const;

    float m_minGrindSpeed = 8.0f;  ///< m/s
    float m_engageDistance = 0.3f; ///< m
    AngleSpring m_uprightSpring{50.0f, 180.0f, 0.5f};
    float m_velocitySmoothing = 30.0f; ///< a second
    float m_maxBalanceLean = 0.3f;     ///< of a right angle
    bool m_oneWayRails = true;
    float m_offsetMaxFixInterpolationSpeed = 30.0f; ///< m/s

    float m_distanceToRail = std::numeric_limits<float>::max();
    bool m_engaged = false; ///< the board has reached the rail in this slide
    /// The pull towards the rail is taken out again each step, so that it never adds to the rider's speed.
    Vector3 m_previousOffsetFixVelocityMod;
};

} // namespace TQ_SnowboardGame
