/*
 * Keeps a rider on a rail until it ends, gets out of reach, or is given up before the board has
 * reached it. Each physics step first decides whether the slide is over, then measures the gap,
 * holds the board upright and rewrites the velocity. That velocity is the slide along the rail
 * plus a pull towards it, and the pull is remembered so that the next step, or leaving the mode,
 * can subtract it.
 */
#include "riding/physics/SnowboardGrindingPhysics.h"

#include <utility>

#include "riding/physics/SnowboardPhysicsComponent.h"

namespace TQ_SnowboardGame {

void SnowboardGrindingPhysics::Describe(TypeBuilder<SnowboardGrindingPhysics>& type) {
    type.Name("TQ_SnowboardGame.SnowboardGrindingPhysics").Base<SnowboardPhysicsMode>();
    type.Field("minGrindSpeed", &SnowboardGrindingPhysics::m_minGrindSpeed);
    type.Field("engageDistance", &SnowboardGrindingPhysics::m_engageDistance);
    type.Field("UprightSpring", &SnowboardGrindingPhysics::m_uprightSpring);
    type.Field("velocitySmoothing", &SnowboardGrindingPhysics::m_velocitySmoothing);
    type.Field("maxBalanceLean", &SnowboardGrindingPhysics::m_maxBalanceLean);
    type.Field("oneWayRails", &SnowboardGrindingPhysics::m_oneWayRails);
    type.Field("offsetMaxFixInterpolationSpeed", &SnowboardGrindingPhysics::m_offsetMaxFixInterpolationSpeed);
}

void SnowboardGrindingPhysics::OnEnterMode(SnowboardPhysicsComponent& component) {
    SnowboardPhysicsMode::OnEnterMode(component);
    // Measured here because the first CheckIfLeftGrind reads the distance before the step renews
    // it.
    m_distanceToRail = Length(OffsetToRail());
    m_engaged = false;
    Leg().SetEnabled(false);
}

void SnowboardGrindingPhysics::OnExitMode() {
    Leg().SetEnabled(true);
    // Without this the rider would carry the last pull into the next mode. Storing zero lets the
    // next slide start with none.
    Body().SetVelocity(Velocity() - std::exchange(m_previousOffsetFixVelocityMod, kZero));
}

void SnowboardGrindingPhysics::PhysicsModeFixedUpdate() {
    CheckIfLeftGrind();
    if (Pawn().PendingPawnMode() != eSnowboardPawnMode::Grinding)
        return;
    SnowboardPhysicsMode::PhysicsModeFixedUpdate();
    m_distanceToRail = Length(OffsetToRail());
    // Stays set once true: from then on the player may let go of the grind input without dropping
    // off.
    m_engaged |= IsWithinEngageDistance();
    DoUprightSpring();
    AdjustVelocityDirection();
    Body().SetCenterOfMass(Component().GetValidCenterOfMass(Component().GetLocalGrindPoint()));
}

Vector3 SnowboardGrindingPhysics::OffsetToRail() const {
    return Component().ClosestGrindTrackPoint().Position - Component().GetWorldGrindPoint();
}

void SnowboardGrindingPhysics::CheckIfLeftGrind() {
    if (Pawn().IsModeChangePending())
        return;
    const GrindTrackPoint& rail = Component().ClosestGrindTrackPoint();
    const bool offRail = !rail.IsValid || rail.AtEnd || m_distanceToRail > Component().GrindTryEngageDistance();
    if (offRail || (!m_engaged && !Pawn().IsTryingToGrind()))
        Pawn().SetPawnMode(eSnowboardPawnMode::InAir);
}

void SnowboardGrindingPhysics::DoUprightSpring() {
    const float lean = Pawn().Balance();
    const Vector3 right = Normalized(Cross(kUp, Pawn().GetLeadingVector()));
    // With the default 0.3, a balance of 1 tips the target 27 degrees to the right, and -0.5 tips
    // it 13.5 degrees to the left.
    const Vector3 target = Slerp(kUp, lean > 0.0f ? right : -right, std::abs(lean) * m_maxBalanceLean);
    m_uprightSpring.AlignToNormal(Body(), target, Frame().Up());
}

void SnowboardGrindingPhysics::AdjustVelocityDirection() {
    const Vector3 velocity = Velocity() - m_previousOffsetFixVelocityMod;
    Vector3 alongRail = Component().ClosestGrindTrackPoint().Direction;
    if (!m_oneWayRails)
        alongRail *= Sign(Dot(velocity, alongRail));

    // Only the direction is blended towards the rail. The speed is kept but for its floor: with
    // the default, 5 m/s becomes 8 and 12 stays 12.
    const Vector3 direction = Slerp(Normalized(velocity), alongRail, m_velocitySmoothing * Time::kPhysicsStep);
    m_previousOffsetFixVelocityMod = GetOffsetFixVelocity();
    Body().SetVelocity(direction * std::max(Length(velocity), m_minGrindSpeed) + m_previousOffsetFixVelocityMod);
}

// Closes about a quarter of the gap in each step.
Vector3 SnowboardGrindingPhysics::GetOffsetFixVelocity() const {
    // The limit applies before the halving, so the default 30 m/s allows a pull of at most 15.
    const Vector3 closing = ClampLength(OffsetToRail() / (2.0f * Time::kPhysicsStep), m_offsetMaxFixInterpolationSpeed);
    const Vector3 pull = closing * 0.5f;
    return pull - Component().ClosestGrindTrackPoint().Direction * pull;
}

Vector3 SnowboardGrindingPhysics::GetVelocityAlignmentTargetVector() const {
    const Vector3 alongRail = Component().ClosestGrindTrackPoint().Direction;
    return alongRail * Sign(Dot(alongRail, Velocity()));
}

} // namespace TQ_SnowboardGame
