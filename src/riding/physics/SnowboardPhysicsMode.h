#pragma once

#include "engine/physics/LegWheel.h"
#include "riding/SnowboardPawn.h"
#include "riding/physics/AngleSpring.h"

namespace TQ_SnowboardGame {

/// How the rider moves in one pawn mode. The physics component has one of each kind and runs the active one. What they
/// all share is a spring that turns the board into the direction of travel.
class SnowboardPhysicsMode {
public:
    static void Describe(TypeBuilder<SnowboardPhysicsMode>& type);

    virtual ~SnowboardPhysicsMode() = default;

    virtual void OnEnterMode(SnowboardPhysicsComponent& component);
    virtual void OnExitMode() {}
    /// Once a frame.
    virtual void PhysicsModeUpdate() {}
    /// Once a physics step.
    virtual void PhysicsModeFixedUpdate() { VelocityAlignPlayer(); }

protected:
    /// The leg's grip, for a mode to put back when it ends.
    struct Grip {
        FrictionCurve sideways;
        FrictionCurve forward;
    };

    /// N m: more than the snow can take, so the wheel is held by its grip alone.
    static constexpr float kLockedBrake = 10000.0f;

    /// Sets the drag that the mode rides with: the linear one, unless overridden.
    virtual void UpdateAngularDrag();
    virtual Vector3 GetVelocityAlignmentTargetVector() const { return Normalized(Velocity()); }
    virtual float GetVelocityAlignmentIntensity() const;
    virtual Vector3 GetVelocityAlignAxis() const { return Pawn().GetLeadingVector(); }

    // These are valid from the first OnEnterMode on.
    SnowboardPhysicsComponent& Component() const { return *m_physicsComponent; }
    SnowboardPawn& Pawn() const { return *m_pawn; }
    RigidBody& Body() const { return Pawn().Body(); }
    const Transform& Frame() const { return Pawn().GetTransform(); }
    LegWheel& Leg() const;
    Vector3 Velocity() const { return Body().Velocity(); }
    float Speed() const { return Length(Velocity()); }

    /// Gives the leg this stiffness both ways, and returns the grip that it had.
    Grip SetWheelFriction(float stiffness) const;
    void RevertWheelFriction(const Grip& grip) const;

    float m_angularDrag = 1.0f;
    float m_airDrag = 0.1f;
    Vector3 m_centerOfMass;
    float m_velocityOrientationMinVelocity = 1.0f;  ///< m/s below which the board is not turned
    float m_velocityOrientationMaxVelocity = 10.0f; ///< m/s from which it is turned at full strength
    AngleSpring m_velocityOrientationSpring{10.0f, 180.0f, 0.4f};

private:
    void VelocityAlignPlayer();

    SnowboardPhysicsComponent* m_physicsComponent = nullptr; ///< owns this mode
    Handle<SnowboardPawn> m_pawn;
};

} // namespace TQ_SnowboardGame
