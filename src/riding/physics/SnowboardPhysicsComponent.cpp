/*
 * Probes the ground, has the pawn change mode on touch-down, take-off or rail catch, and runs the
 * active mode over a leg spring whose length and stiffness follow the riding. The work is split
 * over two ticks that feed each other. Tick writes the ground hits to the pawn, and PhysicsTick
 * smooths the ground normal from them; PhysicsTick finds the nearest rail point, and Tick tests it
 * for a catch. Modes are requested through the pawn's SetPawnMode, and the active mode object is
 * swapped only when OnPawnModeChanged comes back.
 */
#include "riding/physics/SnowboardPhysicsComponent.h"

#include "riding/SurfaceTags.h"
#include "riding/input/TQInput_Old.h"
#include "riding/physics/SnowboardCollisionCuller.h"

namespace TQ_SnowboardGame {

using enum eSnowboardPawnMode;

namespace {

// Ground farther off than this counts as none, and GroundDistance then reads as the largest float.
constexpr float kGroundProbeLength = 500.0f;
/// Long enough, in seconds, for the board to have cleared the rail that it left.
constexpr float kBoardColliderDelay = 0.4f;
/// The cosine of the most that a rider may be tilted and still catch a rail.
constexpr float kRailTiltCosine = 0.5f;
/// m/s
constexpr float kLeavingRailSpeed = 0.1f;

} // namespace

// The strings are independent of the member names, and a few differ from them in case, such as
// GroundNormalInterpolationDamping. Renaming a member therefore need not touch its string.
void SnowboardPhysicsComponent::Describe(TypeBuilder<SnowboardPhysicsComponent>& type) {
    using Self = SnowboardPhysicsComponent;
    type.Name("TQ_SnowboardGame.SnowboardPhysicsComponent").Base<SnowboardPawnComponent>();
    type.Field("legSpring", &Self::m_legSpring);
    type.Field("boardCollider", &Self::m_boardCollider);
    type.Field("legLength", &Self::m_legLength);
    type.Field("minValidCenterOfMass", &Self::m_minValidCenterOfMass);
    type.Field("maxValidCenterOfMass", &Self::m_maxValidCenterOfMass);
    type.Field("standingLegTargetExtension", &Self::m_standingLegTargetExtension);
    type.Field("crouchedLegTargetExtension", &Self::m_crouchedLegTargetExtension);
    type.Field("standingLegTargetExtensionGrinding", &Self::m_standingLegTargetExtensionGrinding);
    type.Field("crouchedLegTargetExtensionGrinding", &Self::m_crouchedLegTargetExtensionGrinding);
    type.Field("bailedLegTargetExtension", &Self::m_bailedLegTargetExtension);
    type.Field("legTargetExtensionTime", &Self::m_legTargetExtensionTime);
    type.Field("legSpringSpringTime", &Self::m_legSpringSpringTime);
    type.Field("legSpringSpringOnGround", &Self::m_legSpringSpringOnGround);
    type.Field("legSpringSpringInAir", &Self::m_legSpringSpringInAir);
    type.Field("minJumpImpulse", &Self::m_minJumpImpulse);
    type.Field("maxJumpImpulse", &Self::m_maxJumpImpulse);
    type.Field("hopJumpImpulse", &Self::m_hopJumpImpulse);
    type.Field("maxJumpRotationalImpulse", &Self::m_maxJumpRotationalImpulse);
    type.Field("grindEjectSideImpulse", &Self::m_grindEjectSideImpulse);
    type.Field("grindEjectJumpSideImpulse", &Self::m_grindEjectJumpSideImpulse);
    type.Field("grindEjectJumpUpImpulse", &Self::m_grindEjectJumpUpImpulse);
    type.Field("grindEjectVerticalRatio", &Self::m_grindEjectVerticalRatio);
    type.Field("switchStanceTorqueImpulse", &Self::m_switchStanceTorqueImpulse);
    type.Field("bounceCollisionEnterMinYImpulse", &Self::m_bounceCollisionEnterMinYImpulse);
    type.Field("landBoostMinVelocity", &Self::m_landBoostMinVelocity);
    type.Field("landBoostMaxDistanceAboveLowestAltitude", &Self::m_landBoostMaxDistanceAboveLowestAltitude);
    type.Field("GroundNormalInterpolationDamping", &Self::m_groundNormalInterpolationDamping);
    type.Field("idleVelocity", &Self::m_idleVelocity);
    type.Field("idleDelay", &Self::m_idleDelay);
    type.Field("grindTryEngageDistance", &Self::m_grindTryEngageDistance);
    type.Field("grindAutoEngageDistance", &Self::m_grindAutoEngageDistance);
    type.Field("grindRailAllowableVerticalDistance", &Self::m_grindRailAllowableVerticalDistance);
    type.Field("jumpRegroundDelay", &Self::m_jumpRegroundDelay);
    type.Field("regrindDelay", &Self::m_regrindDelay);
    type.Field("NotGroundable", &Self::m_notGroundable);
    type.Field("GroundRaycastMask", &Self::m_groundRaycastMask);
    type.Field("WorldRaycastMask", &Self::m_worldRaycastMask);
    type.Field("grindingPhysics", &Self::m_grindingPhysics);
    type.Field("inAirPhysics", &Self::m_inAirPhysics);
    type.Field("groundPhysics", &Self::m_groundPhysics);
    type.Field("idlePhysics", &Self::m_idlePhysics);
    type.Field("bailPhysics", &Self::m_bailPhysics);
}

void SnowboardPhysicsComponent::OnActivate() {
    SnowboardPawnComponent::OnActivate();
    m_rider = Pawn();
    m_bodyCollider = GetComponent<Collider>();
    // The board collider is not demanded here, because UpdateBoardCollider copes without one.
    if (!m_rider || !m_bodyCollider || !m_legSpring)
        throw ContentError(GetObject().Path() + ": a rider needs a SnowboardPawn, a collider and a legSpring");
    m_legSpring->suspensionDistance = m_legLength;
    // The smoothed values start at their standing targets. From its initial 0.5 N/m the spring
    // would first have to build up to m_legSpringSpringOnGround, and the rider would sag
    // meanwhile.
    m_legTargetExtension = m_standingLegTargetExtension;
    m_legSpringSpring = m_legSpringSpringOnGround;
}

// The order matters: the probe comes first because the mode decision reads its hit and distance,
// and the rail check comes last because it reads the world hit and holds back while a mode change
// is pending.
void SnowboardPhysicsComponent::Tick() {
    SnowboardPawnComponent::Tick();
    UpdateGroundHitInfo();
    CheckOutOfBounds();
    m_lowestAltitude = std::min(m_lowestAltitude, GetTransform().Position().y);
    UpdatePhysics();
    CheckForGrindEngage();
}

void SnowboardPhysicsComponent::PhysicsTick() {
    // Found before the mode runs, so that the mode sees this step's point. The grind point itself
    // still rests on the leg target that the previous step set.
    m_closestGrindTrackPoint = SnowboardGrindTrack::FindClosestPointAlongTrack(GetWorldGrindPoint());
    UpdateInterpolatedGroundNormal();
    // There is no active mode until the first OnPawnModeChanged.
    if (m_activePhysicsMode)
        m_activePhysicsMode->PhysicsModeFixedUpdate();
    SetLegExtensionTarget(ChooseLegExtension());

    // The change since the last step covers whatever altered the velocity, including a velocity
    // that was set outright. With a step of 0.02 s, a change of 0.2 m/s gives 10 m/s².
    m_acceleration = (Body().Velocity() - m_lastVelocity) / Time::kPhysicsStep;
    m_lastVelocity = Body().Velocity();
    spinDirection = GetTransform().DirectionToLocal(Body().AngularVelocity()).y;
}

// Must run once a frame and no more: MovingTowardsGround compares the previous distance with the
// present one, and a second call would make them equal.
void SnowboardPhysicsComponent::UpdateGroundHitInfo() {
    SnowboardPawn& rider = *m_rider;
    rider.PreviousGroundDistance = rider.GroundDistance;
    rider.PreviousGroundNormal = rider.GroundNormal;
    rider.PreviousGroundHit = rider.GroundHit;

    const Vector3 up = GetTransform().Up();
    // The ray starts one leg length above the rider's position and follows the leg, not gravity.
    // With a leg of 1 m, a distance of 1 means ground right at the position and a stretched leg,
    // while 0.6 means a leg bent by 0.4.
    const Ray alongLeg{GetTransform().Position() + up * m_legLength, -up};
    const std::optional<RayHit> hit = Physics::Raycast(alongLeg, kGroundProbeLength, m_groundRaycastMask);
    rider.GroundHit = hit.value_or(RayHit{});
    rider.GroundNormal = rider.GroundHit.normal;
    rider.GroundDistance = hit ? hit->distance : std::numeric_limits<float>::max();
    // Renewed only while the leg touches, so the last slope is remembered through an air.
    // IsWheelGrounded reads the hit stored above and has to come after it.
    if (IsWheelGrounded())
        rider.LastGroundedNormal = rider.GroundNormal;
}

// Keeps the rider above the world. Unlike the leg probe, this ray goes straight down from the
// middle of the body, so a tilted or upside-down rider still finds the ground beneath.
void SnowboardPhysicsComponent::CheckOutOfBounds() {
    SnowboardPawn& rider = *m_rider;
    if (rider.respawnState == ePawnRespawnState::Respawning)
        return;

    // A miss leaves WorldGroundHit alone, so while the ground is missing the previous hit remains
    // the last one that was found.
    rider.PreviousWorldGroundhit = rider.WorldGroundHit;
    const Ray down{BodyCollider().WorldBounds().Center(), kDown};
    if (const std::optional<RayHit> hit = Physics::Raycast(down, Physics::kMaxCastDistance, m_worldRaycastMask)) {
        rider.WorldGroundHit = *hit;
        m_hasSeenWorld = true;
        return;
    }

    // The ground may only have been culled. If it is still missing with everything on, the fall has to be stopped too.
    if (SnowboardCollisionCuller::IsBlocked())
        Body().SetVelocity(ProjectOnPlane(Body().Velocity(), kUp));
    else
        SnowboardCollisionCuller::Block();

    // Back to the last ground that was seen. Before the first hit there is no such point, and only
    // a respawn is left.
    if (m_hasSeenWorld)
        GetTransform().SetPosition(rider.PreviousWorldGroundhit.point);
    else
        rider.RequestRespawn();
}

void SnowboardPhysicsComponent::UpdatePhysics() {
    SnowboardPawn& rider = *m_rider;
    if (rider.PawnMode() == InAir) {
        // Just after take-off the leg may still touch. Without this wait the jump would end as a
        // landing at once.
        const bool jumpIsOver = !rider.inAirFromJump || m_canRegroundFromJump;
        // A grab that is being aimed for puts off the landing until the air has lasted longer than
        // minAirtimeToBail.
        const bool grabAllows = rider.TargetGrabTrick().IsNone() || rider.AirTime() > rider.Landing().minAirtimeToBail;
        if (MovingTowardsGround() && IsWheelGrounded() && jumpIsOver && grabAllows)
            rider.SetPawnMode(OnGround);
    } else if (rider.PawnMode() == OnGround && !IsWheelGrounded()) {
        rider.SetPawnMode(InAir);
    }
    // A mode requested above does not run until the pawn announces it through OnPawnModeChanged;
    // until then the old one goes on.
    if (m_activePhysicsMode)
        m_activePhysicsMode->PhysicsModeUpdate();
}

// The conditions that do not depend on distance. The tilt limit of 0.5 is the cosine of 60
// degrees, so a rider leaning farther than that catches nothing.
bool SnowboardPhysicsComponent::CanEngageRail() const {
    const SnowboardPawn& rider = *m_rider;
    if (!rider.IsTryingToGrind() || rider.IsModeChangePending() || Dot(GetTransform().Up(), kUp) < kRailTiltCosine)
        return false;
    // A remote has one button for both tricks.
    if (LegacyInput::TQInput_Old::IsActive(LegacyInput::eControllerType::TVOSRemote) &&
        !rider.CurrentGrabTrick().IsNone())
        return false;
    // The two flags are cleared for a moment by a jump and by leaving a rail, when the rail is
    // still within reach and would be caught again.
    return m_closestGrindTrackPoint.IsValid && !m_closestGrindTrackPoint.AtEnd && m_canRegroundFromJump && m_canRegrind;
}

void SnowboardPhysicsComponent::CheckForGrindEngage() {
    if (!CanEngageRail())
        return;
    const Vector3 offset = GetWorldGrindPoint() - m_closestGrindTrackPoint.Position;
    const bool overRail = IsTagged(m_rider->WorldGroundHit.collider, SurfaceTag::kGrind);
    // The offset points from the rail to the rider, so the product is the speed away from the
    // rail. Falling onto it at 3 m/s gives -3 and passes; rising from it at 1 m/s gives 1 and is
    // refused, unless the surface below is itself tagged for grinding.
    if (Dot(Normalized(offset), Body().Velocity()) > kLeavingRailSpeed && !overRail)
        return;

    const float distance = Length(offset);
    // The reach is long from the air, but the rail must then be below the rider or under them.
    // From the ground the reach is short and height is not asked about.
    const bool fromAir =
        m_rider->PawnMode() == InAir && distance < m_grindTryEngageDistance && (AboveGrindRail() || overRail);
    const bool fromGround = m_rider->PawnMode() == OnGround && distance < m_grindAutoEngageDistance;
    if (fromAir || fromGround)
        m_rider->SetPawnMode(Grinding);
}

void SnowboardPhysicsComponent::UpdateInterpolatedGroundNormal() {
    const eSnowboardPawnMode mode = m_rider->PawnMode();
    // A zero vector means that no normal has been taken yet. A bailed or idle rider gets the raw
    // normal, without smoothing.
    if (m_interpolatedGroundNormal == kZero || mode == Bailed || mode == Idle) {
        m_interpolatedGroundNormal = m_rider->GroundNormal;
        return;
    }
    // The share grows with speed, so catching up takes a distance rather than a time. With a step
    // of 0.02 s, 9 m/s and a damping of 10, it is 0.02 * 10 / 10 = 0.02 a step. The added 1 keeps
    // the normal moving when the rider stands still.
    const float share = Time::kPhysicsStep * (Length(Body().Velocity()) + 1.0f) / m_groundNormalInterpolationDamping;
    m_interpolatedGroundNormal = Slerp(m_interpolatedGroundNormal, m_rider->GroundNormal, share);
}

float SnowboardPhysicsComponent::ChooseLegExtension() const {
    const SnowboardPawn& rider = *m_rider;
    if (rider.PawnMode() == Bailed)
        return m_bailedLegTargetExtension;
    if (rider.PawnMode() == Grinding)
        return rider.preparingToJump ? m_crouchedLegTargetExtensionGrinding : m_standingLegTargetExtensionGrinding;

    // The crouch is held until the jump is made, a frame after its release. Otherwise the leg would add a push of its
    // own whenever a physics step fell in between, and the height of a jump would depend on the frame rate.
    const bool aboutToJump = rider.inAirFromJump && !rider.inAirFromHopForward && rider.PendingPawnMode() == InAir &&
                             rider.IsModeChangePending();
    return rider.CanDoJump() || aboutToJump ? m_crouchedLegTargetExtension : m_standingLegTargetExtension;
}

void SnowboardPhysicsComponent::SetLegExtensionTarget(float target) {
    // A time of 0.25 means 0.25 s when idle, but a quarter of a step otherwise: 0.005 s with a
    // step of 0.02 s. The leg thus answers almost at once in motion and eases while standing.
    const float timeUnit = m_rider->PawnMode() == Idle ? 1.0f : Time::kPhysicsStep;
    const float stiffness = IsWheelGrounded() ? m_legSpringSpringOnGround : m_legSpringSpringInAir;
    m_legTargetExtension = SmoothDamp(m_legTargetExtension, Clamp01(target), m_legTargetExtensionVelocity,
                                      m_legTargetExtensionTime * timeUnit, Time::kPhysicsStep);
    m_legSpringSpring = SmoothDamp(m_legSpringSpring, stiffness, m_legSpringSpringVelocity,
                                   m_legSpringSpringTime * timeUnit, Time::kPhysicsStep);
    // GetLocalGrindPoint reads this target too, so on a rail it sets the height at which the rider
    // is held.
    m_legSpring->suspensionSpring.targetPosition = m_legTargetExtension;
    m_legSpring->suspensionSpring.spring = m_legSpringSpring;
}

void SnowboardPhysicsComponent::OnPawnModeChanged(eSnowboardPawnMode /*previous*/, eSnowboardPawnMode current) {
    // Catching a rail turns the board collider off at once, as it would collide with the rail.
    if (current == Grinding)
        UpdateBoardCollider();
    // The mode is read when the timer fires, not now. A rider who is back on a rail by then keeps
    // the collider off.
    SetTimer(kBoardColliderDelay, [this] { UpdateBoardCollider(); });

    // The old mode leaves before the new one enters, so that what it puts back, such as the leg's
    // grip, does not overwrite what the new one sets.
    if (m_activePhysicsMode)
        m_activePhysicsMode->OnExitMode();
    m_activePhysicsMode = PhysicsModeFor(current);
    if (m_activePhysicsMode)
        m_activePhysicsMode->OnEnterMode(*this);
}

// The modes are members, so the pointer lives as long as the component. A mode without physics
// gives null, which the callers test for.
SnowboardPhysicsMode* SnowboardPhysicsComponent::PhysicsModeFor(eSnowboardPawnMode mode) {
    switch (mode) {
    case InAir: return &m_inAirPhysics;
    case OnGround: return &m_groundPhysics;
    case Idle: return &m_idlePhysics;
    case Grinding: return &m_grindingPhysics;
    case Bailed: return &m_bailPhysics;
    default: return nullptr;
    }
}

void SnowboardPhysicsComponent::UpdateBoardCollider() {
    if (m_boardCollider)
        m_boardCollider->SetEnabled(m_rider->PawnMode() != Grinding);
}

// Clamps each component on its own. With the default limits only the height is free: (0.3, 1.4, 0)
// becomes (0, 1, 0).
Vector3 SnowboardPhysicsComponent::GetValidCenterOfMass(Vector3 localPoint) const {
    return glm::clamp(localPoint, m_minValidCenterOfMass, m_maxValidCenterOfMass);
}

// The spring tells of contact, but the layer is judged on what the leg's ray hit. Both have to
// agree, and a ray without a collider means not grounded.
bool SnowboardPhysicsComponent::IsWheelGrounded() const {
    return m_legSpring->IsGrounded() && IsGroundable(m_rider->GroundHit.collider);
}

bool SnowboardPhysicsComponent::IsGroundable(const Collider* collider) const {
    return collider && !m_notGroundable.Has(collider->GetObject().Layer());
}

bool SnowboardPhysicsComponent::OnLoop() const {
    return IsTagged(m_rider->GroundHit.collider, SurfaceTag::kLoop);
}

// The absolute value makes riding backwards count as aligned; a board turned 60 degrees from its
// motion gives 0.5 either way.
float SnowboardPhysicsComponent::GetBoardAngleDotForward() const {
    return std::abs(Dot(GetTransform().Forward(), Normalized(GetVelocityVectorAlongSurface())));
}

// Follows the spring's target, not its actual compression, so crouching on a rail lowers the
// point: with a leg of 1 m, from 0.8 to 0.4 above the rider's position.
Vector3 SnowboardPhysicsComponent::GetLocalGrindPoint() const {
    return kUp * (m_legSpring->suspensionSpring.targetPosition / m_legLength);
}

// The rail may be a little higher than the grind point. With an allowance of 0.2 and the point at
// 3.0, a rail at 3.15 still counts and one at 3.3 does not.
bool SnowboardPhysicsComponent::AboveGrindRail() const {
    return m_closestGrindTrackPoint.Position.y <= GetWorldGrindPoint().y + m_grindRailAllowableVerticalDistance;
}

} // namespace TQ_SnowboardGame
