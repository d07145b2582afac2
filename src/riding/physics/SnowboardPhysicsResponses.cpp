// How the physics component answers the pawn's events and the body's contacts.

#include "riding/SurfaceTags.h"
#include "riding/physics/SnowboardPhysicsComponent.h"

namespace TQ_SnowboardGame {
namespace {

/// The upward part of a push-off, against a forward part of 1.
constexpr float kPushOffLift = 0.7f;
/// Just long enough for the change out of Grinding, which would swallow the push, to come first.
constexpr float kEjectImpulseDelay = 0.001f;
/// m/s: a rider who gets up slower than this has no heading to turn to.
constexpr float kReorientMinSpeed = 0.5f;
/// A face whose normal is nearer the vertical than this cosine is a slope, not a wall.
constexpr float kWallCosine = 0.5f;

} // namespace

void SnowboardPhysicsComponent::OnPawnDoJump() {
    AddJumpImpulse();
    AddTakeOffRotation();
    HoldOffGround();
}

void SnowboardPhysicsComponent::AddJumpImpulse() {
    const SnowboardPawn& rider = *m_rider;
    // The deeper the crouch, the stronger the jump. With a leg of 1 m bent by 0.2 and a crouch
    // value of 0.4, the charge is 0.5, and limits of 100 and 300 give 200 N s before the
    // multiplier. On a rail the ground distance says nothing about the crouch, so the charge is
    // full.
    const float charge = rider.inAirFromGrind ? 1.0f : GetLegExtensionPercent() / m_crouchedLegTargetExtension;
    const float jump = Lerp(m_minJumpImpulse, m_maxJumpImpulse, charge) * rider.GetAirMultiplier();

    Vector3 direction = GetTransform().Up();
    // The sum is not normalised. With a level hop direction of length 1 and an upright rider it is
    // about 1.22 long, and the push is that much stronger than the impulse alone.
    if (rider.inAirFromIdle || rider.inAirFromHopForward)
        direction = direction * kPushOffLift + rider.GetHopDirection();
    Body().AddImpulse(direction * (rider.inAirFromHopForward ? m_hopJumpImpulse : jump));
}

void SnowboardPhysicsComponent::AddTakeOffRotation() {
    const SnowboardPawn& rider = *m_rider;
    const Vector2 stick = rider.GetSpinFlipInput(true);
    // The stick's y flips about the right axis and its x spins about the up axis. A reversed
    // stance negates only the flip: a stick of (0.5, 1) gives (1, 0.5, 0), or (-1, 0.5, 0) when
    // reversed.
    const Vector3 turn{rider.reversedStance ? -stick.y : stick.y, stick.x, 0.0f};
    const float strength = m_maxJumpRotationalImpulse * (rider.inAirFromHopForward ? 1.0f : rider.GetSpinMultiplier());
    Body().AddAngularImpulse(GetTransform().DirectionToWorld(turn) * strength);
}

// Until the timer fires, UpdatePhysics does not land a jump and CanEngageRail catches no rail.
void SnowboardPhysicsComponent::HoldOffGround() {
    m_canRegroundFromJump = false;
    SetTimer(m_jumpRegroundDelay, [this] { m_canRegroundFromJump = true; });
}

void SnowboardPhysicsComponent::OnPawnEjectFromGrind(eGrindEjectDirection direction) {
    m_rider->SetPawnMode(eSnowboardPawnMode::InAir);
    m_rider->inAirFromGrind = true;

    const bool straightUp = direction == eGrindEjectDirection::Up;
    if (straightUp)
        HoldOffGround();
    // Worked out now and captured by value, so the push keeps the direction that the rider had on
    // the rail.
    const Vector3 impulse = straightUp ? kUp * m_grindEjectJumpUpImpulse : SideEjectImpulse(direction);
    SetTimer(kEjectImpulseDelay, [this, impulse] { Body().AddImpulse(impulse); });

    // The rail is still within reach right after leaving it, and the rider would be pulled back
    // on.
    m_canRegrind = false;
    SetTimer(m_regrindDelay, [this] { m_canRegrind = true; });
}

Vector3 SnowboardPhysicsComponent::SideEjectImpulse(eGrindEjectDirection direction) const {
    // Right in a normal stance and left in a reversed one both push along the rider's own right
    // axis.
    const bool towardsChest = (direction == eGrindEjectDirection::Right) != m_rider->reversedStance;
    const Vector3 side = towardsChest ? GetTransform().Right() : -GetTransform().Right();
    const float strength = m_rider->inAirFromJump ? m_grindEjectJumpSideImpulse : m_grindEjectSideImpulse;
    // A ratio of 0.5 lifts a level side direction by 45 degrees, so a strength of 400 becomes
    // about 283 N s sideways and as much upwards.
    return Slerp(side, kUp, m_grindEjectVerticalRatio) * strength;
}

// Jumping is how a slow rider gets going, but not how one climbs a hill.
void SnowboardPhysicsComponent::OnPawnLand() {
    if (!m_rider->inAirFromJump && !m_rider->inAirFromHopForward)
        return;
    const Vector3 alongSlope = GetVelocityVectorAlongSurface();
    // Altitude is counted from the lowest point since the respawn, so a rider who has hopped too
    // far up gets no more boosts.
    if (Length(alongSlope) > m_landBoostMinVelocity ||
        DistanceAboveLowestAltitude() > m_landBoostMaxDistanceAboveLowestAltitude)
        return;
    // Only the part along the slope is replaced, by the hop direction at the boost speed. What
    // remains of the velocity is kept.
    Body().SetVelocity(Body().Velocity() - alongSlope +
                       Normalized(m_rider->GetHopDirection()) * m_landBoostMinVelocity);
}

void SnowboardPhysicsComponent::OnPawnSwitchStance(eReorientDirection direction) {
    ReorientDirection = direction;
    ReorientTargetVector = Normalized(Body().Velocity());
    // Off the ground another mode is in charge, and the ground mode may not even have been entered
    // yet.
    if (m_rider->PawnMode() == eSnowboardPawnMode::OnGround)
        m_groundPhysics.UpdateHorizontalFriction();
    const float side = direction == eReorientDirection::Right ? 1.0f : -1.0f;
    Body().AddAngularImpulse(GetTransform().Up() * m_switchStanceTorqueImpulse * side);
}

void SnowboardPhysicsComponent::OnPawnFinishRecoverFromBail() {
    // A slower rider keeps the earlier target, and the side below is then chosen from that one.
    if (Length(Body().Velocity()) > kReorientMinSpeed) {
        m_rider->reorienting = true;
        ReorientTargetVector = m_rider->GetAlongSlope(Normalized(m_rider->GetLookVector()));
    }
    const bool targetOnRight = Dot(GetTransform().Right(), ReorientTargetVector) > 0.0f;
    // A stance switch in progress reverses the choice: a target on the right gives Right normally
    // and Left while switching.
    ReorientDirection =
        targetOnRight != m_rider->switchingStance ? eReorientDirection::Right : eReorientDirection::Left;
}

void SnowboardPhysicsComponent::OnPawnRespawn() {
    // Assigned rather than lowered, because the new place may be higher than the old lowest point.
    m_lowestAltitude = GetTransform().Position().y;
}

void SnowboardPhysicsComponent::OnContactBegin(const Contact& contact) {
    if (contact.impulse.y > m_bounceCollisionEnterMinYImpulse)
        m_inAirPhysics.RecordBounce(Body().Velocity());
    // A crash needs the rider in the air and a wall bump needs them on the ground, so one contact
    // is never both.
    if (IsCrash(contact))
        m_rider->Bail(eBailType::None);
    else if (IsWallBump(contact))
        m_rider->BumpedWall(contact);
}

bool SnowboardPhysicsComponent::IsCrash(const Contact& contact) const {
    const SnowboardPawn& rider = *m_rider;
    const LandingRules& rules = rider.Landing();
    // The name refers to how long the stick and grab must have been let go. Input more recent than
    // this counts as being in the middle of a trick.
    const float safeAfter =
        rider.inAirFromHalfpipe ? rules.noInputHalfpipeBailInvaunerabilityTime : rules.noInputBailInvaunerabilityTime;
    const bool midTrick = rider.PawnMode() == eSnowboardPawnMode::InAir && rider.AirTime() > rules.minAirtimeToBail &&
                          rider.TimeSinceLastAxisOrGrabInput() < safeAfter;
    // Coming down on the leg is a landing; only the body striking groundable matter without it is
    // a crash.
    return midTrick && !IsWheelGrounded() && IsGroundable(contact.collider);
}

bool SnowboardPhysicsComponent::IsWallBump(const Contact& contact) const {
    const bool obstacle = IsTagged(contact.collider, SurfaceTag::kBlocker) ||
                          IsTagged(contact.collider, SurfaceTag::kWall) ||
                          IsTagged(contact.collider, SurfaceTag::kTree);
    const bool riding = m_rider->PawnMode() == eSnowboardPawnMode::OnGround && IsWheelGrounded();
    // A normal 70 degrees from the vertical gives 0.34 and is a wall; one at 45 degrees gives 0.71
    // and is not. The absolute value treats overhanging faces alike.
    return obstacle && riding && std::abs(Dot(contact.normal, kUp)) < kWallCosine;
}

} // namespace TQ_SnowboardGame
