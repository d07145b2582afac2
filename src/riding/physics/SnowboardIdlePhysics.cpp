/*
 * Holds a resting rider in place until something moves the body faster than the break speed, when
 * the pawn goes over to the in-air mode. Wheel grip and the free axes are changed for the stay and
 * put back on leaving.
 */
#include "riding/physics/SnowboardIdlePhysics.h"

#include "riding/physics/SnowboardPhysicsComponent.h"

namespace TQ_SnowboardGame {

void SnowboardIdlePhysics::Describe(TypeBuilder<SnowboardIdlePhysics>& type) {
    type.Name("TQ_SnowboardGame.SnowboardIdlePhysics").Base<SnowboardPhysicsMode>();
    type.Field("BreakIdleVelocity", &SnowboardIdlePhysics::m_breakIdleVelocity);
    type.Field("UprightSpring", &SnowboardIdlePhysics::m_uprightSpring);
    type.Field("wheelFriction", &SnowboardIdlePhysics::m_wheelFriction);
}

void SnowboardIdlePhysics::OnEnterMode(SnowboardPhysicsComponent& component) {
    SnowboardPhysicsMode::OnEnterMode(component);
    m_previousGrip = SetWheelFriction(m_wheelFriction);
    // SnowboardInAirPhysics lines the board up with this direction when the rider pushes off from
    // idle.
    component.IdleFacing = Pawn().GetLookVector();
}

void SnowboardIdlePhysics::OnExitMode() {
    Body().SetFreeAxes(kOne);
    RevertWheelFriction(m_previousGrip);
}

void SnowboardIdlePhysics::PhysicsModeFixedUpdate() {
    SnowboardPhysicsMode::PhysicsModeFixedUpdate();
    if (Speed() > m_breakIdleVelocity) {
        Pawn().SetPawnMode(eSnowboardPawnMode::InAir);
        return;
    }
    // Removes turning about the vertical and leaves the tilt for the upright spring to settle.
    Body().SetAngularVelocity(ProjectOnPlane(Body().AngularVelocity(), kUp));
    Body().SetFreeAxes(kUp);
    Leg().brakeTorque = kLockedBrake;
    m_uprightSpring.AlignToNormal(Body(), kUp, Frame().Up());
}

} // namespace TQ_SnowboardGame
