/*
 * Holds the tuning and the saved grip of the mode for a rider at rest, which ends once the speed
 * passes a limit.
 */
#pragma once

#include "riding/physics/SnowboardPhysicsMode.h"

namespace TQ_SnowboardGame {

/// Standing still and upright, however steep the slope.
class SnowboardIdlePhysics : public SnowboardPhysicsMode {
public:
    static void Describe(TypeBuilder<SnowboardIdlePhysics>& type);

    void OnEnterMode(SnowboardPhysicsComponent& component) override;
    void OnExitMode() override;
    void PhysicsModeFixedUpdate() override;

private:
    float GetVelocityAlignmentIntensity() const override { return 0.0f; }

    float m_breakIdleVelocity = 3.0f; ///< m/s
    AngleSpring m_uprightSpring{50.0f, 180.0f, 0.5f};
    float m_wheelFriction = 50.0f;

    // Taken on entry and put back on exit.
    Grip m_previousGrip;
};

} // namespace TQ_SnowboardGame
