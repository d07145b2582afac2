/*
 * Sets up the body for a mode and turns the board into the direction of travel, asking virtual
 * getters for the target, axis and strength so that a mode can replace any of them.
 */
#include "riding/physics/SnowboardPhysicsMode.h"

#include "riding/physics/SnowboardPhysicsComponent.h"

namespace TQ_SnowboardGame {

void SnowboardPhysicsMode::Describe(TypeBuilder<SnowboardPhysicsMode>& type) {
    type.Name("TQ_SnowboardGame.SnowboardPhysicsMode");
    type.Field("angularDrag", &SnowboardPhysicsMode::m_angularDrag);
    type.Field("airDrag", &SnowboardPhysicsMode::m_airDrag);
    type.Field("centerOfMass", &SnowboardPhysicsMode::m_centerOfMass);
    type.Field("velocityOrientationMinVelocity", &SnowboardPhysicsMode::m_velocityOrientationMinVelocity);
    type.Field("velocityOrientationMaxVelocity", &SnowboardPhysicsMode::m_velocityOrientationMaxVelocity);
    type.Field("velocityOrientationSpring", &SnowboardPhysicsMode::m_velocityOrientationSpring);
}

// An override has to call this before it uses Pawn, Body or Component. UpdateAngularDrag comes
// last, so that an override of it can replace the drag set here.
void SnowboardPhysicsMode::OnEnterMode(SnowboardPhysicsComponent& component) {
    m_physicsComponent = &component;
    m_pawn = component.Pawn();
    Body().SetAngularDrag(m_angularDrag);
    Body().SetCenterOfMass(m_centerOfMass);
    UpdateAngularDrag();
}

void SnowboardPhysicsMode::UpdateAngularDrag() {
    Body().SetDrag(m_airDrag);
}

// Grows evenly between the two speeds: with 1 and 10 m/s, riding at 5.5 m/s gives 0.5.
float SnowboardPhysicsMode::GetVelocityAlignmentIntensity() const {
    return InverseLerp(m_velocityOrientationMinVelocity, m_velocityOrientationMaxVelocity, Speed());
}

void SnowboardPhysicsMode::VelocityAlignPlayer() {
    m_velocityOrientationSpring.AlignToNormal(Body(), GetVelocityAlignmentTargetVector(), GetVelocityAlignAxis(),
                                              GetVelocityAlignmentIntensity());
}

LegWheel& SnowboardPhysicsMode::Leg() const {
    return Component().LegSpring();
}

// The old curves are copied before the change. Only the stiffness is overwritten, and the rest of
// each curve stays.
SnowboardPhysicsMode::Grip SnowboardPhysicsMode::SetWheelFriction(float stiffness) const {
    const Grip previous{Leg().sidewaysFriction, Leg().forwardFriction};
    Leg().sidewaysFriction.stiffness = stiffness;
    Leg().forwardFriction.stiffness = stiffness;
    return previous;
}

// Puts back whole curves, so other changes made to them since the copy are lost as well.
void SnowboardPhysicsMode::RevertWheelFriction(const Grip& grip) const {
    Leg().sidewaysFriction = grip.sideways;
    Leg().forwardFriction = grip.forward;
}

} // namespace TQ_SnowboardGame
