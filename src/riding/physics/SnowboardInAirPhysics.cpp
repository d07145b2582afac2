/*
 * Gives the rider flips and spins in the air and brings the board back to a landing posture. Each
 * physics step first updates how high the rider has been and whether the ground is already within
 * the leg's length, since that turns the flip and spin torques off and the upright spring up. The
 * upright spring yields as the flip stick is pushed, while a second spring squares the board to
 * the flip axis. How the air began, read from the pawn's flags, selects the axes and targets;
 * after a halfpipe, the wall's normal replaces the vertical.
 */
#include "riding/physics/SnowboardInAirPhysics.h"

#include "engine/core/Log.h"
#include "riding/SurfaceTags.h"
#include "riding/input/TQInput_Old.h"
#include "riding/physics/SnowboardPhysicsComponent.h"

namespace TQ_SnowboardGame {
namespace {

constexpr float kStickReleased = 0.1f;
constexpr float kFlipStickEased = 0.5f;
/// From this height, in metres, a falling rider lines up with the slope instead of the horizon.
constexpr float kLandingApproachHeight = 3.0f;
constexpr float kRoughlyUprightCosine = 0.5f;
/// For this long into an air, the probe may miss the wall without ending the halfpipe hold.
constexpr float kGuideGraceSeconds = 0.1f;

bool DeviceUsesTilt() {
    const LegacyInput::TQInput_Old* input = LegacyInput::TQInput_Old::Instance();
    const LegacyInput::TQControllerBase* device = input ? input->GetActiveSlotController() : nullptr;
    return device && device->UsesTiltControls();
}

} // namespace

void SnowboardInAirPhysics::Describe(TypeBuilder<SnowboardInAirPhysics>& type) {
    type.Name("TQ_SnowboardGame.SnowboardInAirPhysics").Base<SnowboardPhysicsMode>();
    type.Field("inAirRespawnTime", &SnowboardInAirPhysics::m_inAirRespawnTime);
    type.Field("uprightOrientationSpring", &SnowboardInAirPhysics::m_uprightOrientationSpring);
    type.Field("rightVelocityOrientationSpring", &SnowboardInAirPhysics::m_rightVelocityOrientationSpring);
    type.Field("idleExitOrientationSpring", &SnowboardInAirPhysics::m_idleExitOrientationSpring);
    type.Field("endgrindSpinLock", &SnowboardInAirPhysics::m_endgrindSpinLock);
    type.Field("reorientationAngularDrag", &SnowboardInAirPhysics::m_reorientationAngularDrag);
    type.Field("maxRotationForce", &SnowboardInAirPhysics::m_maxRotationForce);
    type.Field("maxFlipForce", &SnowboardInAirPhysics::m_maxFlipForce);
    type.Field("flipEnableHeight", &SnowboardInAirPhysics::m_flipEnableHeight);
    type.Field("doPerfectFlipsDeadzone", &SnowboardInAirPhysics::m_doPerfectFlipsDeadzone);
    type.Field("minTimeToBasicallyGrounded", &SnowboardInAirPhysics::m_minTimeToBasicallyGrounded);
    type.Field("bounceMaxYVelocityApplyTime", &SnowboardInAirPhysics::m_bounceMaxYVelocityApplyTime);
    type.Field("inAirVelocitySpringAngularVelocityProjection",
               &SnowboardInAirPhysics::m_inAirVelocitySpringAngularVelocityProjection);
    type.Field("halfpipeCorrectionForceScale", &SnowboardInAirPhysics::m_halfpipeCorrectionForceScale);
    type.Field("halfpipeCorrectionForceDamping", &SnowboardInAirPhysics::m_halfpipeCorrectionForceDamping);
    type.Field("maxHalfpipeCorrectionDistance", &SnowboardInAirPhysics::m_maxHalfpipeCorrectionDistance);
    type.Field("halfpipeCorrectionRayMask", &SnowboardInAirPhysics::m_halfpipeCorrectionRayMask);
}

void SnowboardInAirPhysics::OnEnterMode(SnowboardPhysicsComponent& component) {
    SnowboardPhysicsMode::OnEnterMode(component);
    SnowboardPawn& pawn = Pawn();
    m_farthestDistanceFromGround = 0.0f;
    // A rider who rolls off an edge in a tuck did not ask for a front flip.
    pawn.FlipEnabled |= DeviceUsesTilt() || pawn.inAirFromJump || IsFlipStickEased();
    // At take-off the wall is still under the board. The probe has to come before m_doPerfectFlips
    // is set, since it may clear inAirFromHalfpipe.
    if (pawn.inAirFromHalfpipe)
        UpdateHalfpipeGuideNormal(-Frame().Up());
    m_previousGrip = SetWheelFriction(0.0f);
    m_doPerfectFlips = !pawn.inAirFromHalfpipe;
    m_respawnTimer = component.SetTimer(m_inAirRespawnTime, [this] { Pawn().RequestRespawn(); });
}

void SnowboardInAirPhysics::OnExitMode() {
    StopTimer(m_respawnTimer);
    Pawn().FlipEnabled = false;
    m_basicallyGrounded = false;
    RevertWheelFriction(m_previousGrip);
}

void SnowboardInAirPhysics::PhysicsModeFixedUpdate() {
    SnowboardPawn& pawn = Pawn();
    // During a grind try, up and down choose the slide.
    if (pawn.IsTryingToGrind() && !DeviceUsesTilt())
        pawn.SetSpinFlipInput({pawn.GetSpinFlipInput(false).x, 0.0f});
    SnowboardPhysicsMode::PhysicsModeFixedUpdate();

    m_farthestDistanceFromGround = std::max(m_farthestDistanceFromGround, pawn.GroundDistance);
    // Stays set until the mode ends, so a board that bounces up again gets no flips or spins. The
    // minimum time keeps the take-off itself, when the ground is still near, from counting.
    m_basicallyGrounded |=
        pawn.AirTime() > m_minTimeToBasicallyGrounded && pawn.WorldGroundHit.distance <= Component().LegLength();
    if (!m_basicallyGrounded) {
        ApplyFlipForce();
        ApplySpinForce();
    }
    UprightAlignPlayer();
    RightVelocityAlignPlayer();
    UpdateAngularDrag();
    ApplyAntiBounce();
    if (pawn.inAirFromHalfpipe)
        KeepDistanceFromHalfpipeGuide();
    if (IsPushingOff())
        ApplyIdleExitOrientation();
}

bool SnowboardInAirPhysics::IsFlipStickEased() const {
    return std::abs(Pawn().GetSpinFlipInput(true).y) < kFlipStickEased;
}

bool SnowboardInAirPhysics::CanFlip() const {
    return !IsPushingOff() && (Pawn().FlipEnabled || DeviceUsesTilt());
}

bool SnowboardInAirPhysics::CanSpin() const {
    // After a rail, spinning is locked for m_endgrindSpinLock; after idle, for as long as the
    // pawn's flag is set.
    const bool justOffRail = Pawn().inAirFromGrind && Pawn().AirTime() < m_endgrindSpinLock;
    return !justOffRail && !Pawn().inAirFromIdle;
}

Vector3 SnowboardInAirPhysics::GetFlipAxis() const {
    // Level and along the wall, so the rider flips towards the wall or away from it.
    if (Pawn().inAirFromHalfpipe)
        return Normalized(Cross(HalfpipeGuideNormal(), kUp));
    return -Normalized(Cross(Pawn().GetLookVector(), kUp));
}

float SnowboardInAirPhysics::FlipControlPercentage() const {
    // The greatest height of this air counts, so control gained on the way up is kept on the way
    // down. Having reached 1 m with an enable height of 4 m gives a quarter. An enable height of
    // zero takes the first branch and never divides.
    return m_farthestDistanceFromGround >= m_flipEnableHeight ? 1.0f
                                                              : m_farthestDistanceFromGround / m_flipEnableHeight;
}

Vector3 SnowboardInAirPhysics::FindUprightSpringTarget() const {
    if (Pawn().inAirFromHalfpipe)
        return HalfpipeGuideNormal();
    const bool aboutToLand = Component().MovingDownward() && Pawn().WorldGroundHit.distance < kLandingApproachHeight;
    // A cosine of 0.5 is 60 degrees: a rider tilted further than that is brought back to the
    // vertical rather than to the slope.
    return aboutToLand && Dot(Frame().Up(), kUp) > kRoughlyUprightCosine ? Pawn().GroundNormal : kUp;
}

void SnowboardInAirPhysics::ApplyFlipForce() {
    // Once the stick has been eased or a grab chosen, flips stay enabled until ApplyAntiBounce or
    // the end of the mode clears them.
    Pawn().FlipEnabled |= IsFlipStickEased() || !Pawn().TargetGrabTrick().IsNone();
    if (!CanFlip())
        return;
    // The root lets a slight push of the stick already count for much.
    const float stick = Pawn().GetNormalizedSpinFlipInput(false).y;
    const float strength = m_maxFlipForce * FlipControlPercentage() * Pawn().GetSpinMultiplier();
    Vector3 torque = GetFlipAxis() * strength * std::sqrt(std::abs(stick)) * Sign(stick);
    if (m_doPerfectFlips) {
        // Moves the whole torque onto the board's own side axis, pointing to whichever side is
        // nearer, so that the flip does not also roll the board.
        const Vector3 right = Frame().Right();
        torque = (Dot(torque, right) > 0.0f ? right : -right) * Length(torque);
    }
    Body().AddTorque(torque);
}

void SnowboardInAirPhysics::ApplySpinForce() {
    if (!CanSpin())
        return;
    const float stick = Pawn().GetNormalizedSpinFlipInput(false).x;
    // One clear sideways push ends perfect flips for the rest of this air. ApplyFlipForce has
    // already run, so it sees the change in the next step.
    if (std::abs(stick) > m_doPerfectFlipsDeadzone)
        m_doPerfectFlips = false;
    const Vector3 axis = Pawn().inAirFromHalfpipe ? HalfpipeGuideNormal() : kUp;
    Body().AddTorque(axis * m_maxRotationForce * stick * Pawn().GetSpinMultiplier());
}

void SnowboardInAirPhysics::UprightAlignPlayer() {
    const float flipping = CanFlip() ? Clamp01(2.0f * std::abs(Pawn().GetSpinFlipInput(false).y)) : 0.0f;
    // The spring gives way quickly to a flip: a stick of 0.25 leaves (1 - 0.5) squared, a quarter
    // of it, and half stick or more leaves none. Near the ground it works at double strength
    // whatever the stick does.
    const float intensity = m_basicallyGrounded ? 2.0f : (1.0f - flipping) * (1.0f - flipping);
    m_uprightOrientationSpring.AlignToNormal(Body(), FindUprightSpringTarget(), Frame().Up(), intensity);
}

void SnowboardInAirPhysics::RightVelocityAlignPlayer() {
    if (!CanFlip())
        return;
    const float flipping = Clamp01(std::abs(Pawn().GetSpinFlipInput(false).y));
    const Vector3 flipAxis = GetFlipAxis();
    // Aligning the nearer side means the spring never asks for more than a quarter turn. The
    // fourth power keeps it weak until the stick is far over: half stick gives 0.0625.
    const Vector3 nearerSide = Frame().Right() * Sign(Dot(Frame().Right(), flipAxis));
    m_rightVelocityOrientationSpring.AlignToNormal(Body(), flipAxis, nearerSide, std::pow(flipping, 4.0f));
}

void SnowboardInAirPhysics::UpdateAngularDrag() {
    const Vector2 stick = glm::abs(Pawn().GetSpinFlipInput(false));
    const bool settling = m_basicallyGrounded || IsPushingOff() || std::max(stick.x, stick.y) < kStickReleased;
    Body().SetAngularDrag(settling ? m_reorientationAngularDrag : m_angularDrag);
}

void SnowboardInAirPhysics::RecordBounce(Vector3 velocity) {
    m_bounceLastTime = Time::Now();
    m_bounceVelocity = velocity;
}

void SnowboardInAirPhysics::ApplyAntiBounce() {
    if (Time::Now() >= m_bounceLastTime + m_bounceMaxYVelocityApplyTime)
        return;
    // Caps the whole speed, sideways motion included, at the speed recorded for the bounce. Flips
    // are switched off in each step of this window, but ApplyFlipForce can enable them again once
    // the stick is eased.
    Body().SetVelocity(ClampLength(Velocity(), Length(m_bounceVelocity)));
    Pawn().FlipEnabled = false;
}

void SnowboardInAirPhysics::UpdateHalfpipeGuideNormal(Vector3 towardsWall) {
    const Ray probe{Body().WorldCenterOfMass(), towardsWall};
    const std::optional<RayHit> hit =
        Physics::Raycast(probe, m_maxHalfpipeCorrectionDistance, m_halfpipeCorrectionRayMask);
    m_halfPipeGuideHit = hit.value_or(RayHit{});
    // A hit on anything not tagged as a halfpipe ends the hold at once.
    if (hit ? !IsTagged(hit->collider, SurfaceTag::kHalfpipe) : Pawn().AirTime() > kGuideGraceSeconds)
        Pawn().inAirFromHalfpipe = false;
}

void SnowboardInAirPhysics::KeepDistanceFromHalfpipeGuide() {
    UpdateHalfpipeGuideNormal(-HalfpipeGuideNormal());
    if (!Pawn().inAirFromHalfpipe)
        return;

    const float distance = Distance(Body().WorldCenterOfMass(), m_halfPipeGuideHit.point);
    if (distance > m_maxHalfpipeCorrectionDistance) {
        Log::Info("TooFarFromGuide {}", distance);
        Pawn().inAirFromHalfpipe = false;
        return;
    }
    // At this distance the stretched leg just reaches the wall.
    const float shortfall = Body().CenterOfMass().y - distance;
    // With the centre of mass 1 m up the board, a wall 0.8 m away pushes the rider off and one 1.3
    // m away pulls the rider in. Only the level part of the normal is used, so the force leaves
    // climb and fall alone. The damping term resists motion both to and from the wall.
    const Vector3 offWall = Normalized(ProjectOnPlane(HalfpipeGuideNormal(), kUp));
    Body().AddForce(offWall * (m_halfpipeCorrectionForceScale * shortfall -
                               m_halfpipeCorrectionForceDamping * Dot(Velocity(), offWall)));
}

void SnowboardInAirPhysics::ApplyIdleExitOrientation() {
    // A board square across the slope turns to the player's own stance; only one clearly the other way round does not.
    constexpr float kClearlyReversedCosine = -0.2f;
    // Recorded by SnowboardIdlePhysics when the rider came to rest.
    const Vector3 facing = Component().IdleFacing;
    const Vector3 ideal = Pawn().GetIdealForward();
    m_idleExitOrientationSpring.AlignToNormal(Body(), facing,
                                              Dot(ideal, facing) < kClearlyReversedCosine ? -ideal : ideal);
}

float SnowboardInAirPhysics::GetVelocityAlignmentIntensity() const {
    if (IsPushingOff())
        return 1.0f;
    // The player's input outweighs the alignment: half stick leaves an eighth of it. It also fades
    // as the nose tips towards the upright target or straight away from it.
    const float released = 1.0f - Clamp01(Length(Pawn().GetSpinFlipInput(false)));
    const float level = 1.0f - std::abs(Dot(Frame().Forward(), FindUprightSpringTarget()));
    return SnowboardPhysicsMode::GetVelocityAlignmentIntensity() * std::pow(released, 3.0f) * level;
}

Vector3 SnowboardInAirPhysics::GetVelocityAlignmentTargetVector() const {
    if (Pawn().inAirFromIdle)
        return Component().IdleFacing;
    if (Pawn().inAirFromHopForward)
        return Pawn().GetHopDirection();
    const Vector3 heading = Normalized(Velocity());
    return Pawn().inAirFromHalfpipe ? heading : Normalized(Pawn().GetAlongSlope(heading));
}

// The end of the board that the spin is about to bring forward is the one to line up.
Vector3 SnowboardInAirPhysics::GetVelocityAlignAxis() const {
    if (Pawn().inAirFromIdle)
        return Pawn().GetIdealForward();
    const Vector3 nose = Frame().Forward();
    Vector3 noseSoon = nose;
    // A hop lines up whichever end leads now, whatever the spin.
    if (!Pawn().inAirFromHopForward) {
        const float lookAhead = Time::kPhysicsStep * m_inAirVelocitySpringAngularVelocityProjection;
        noseSoon = FromEuler(Body().AngularVelocity() * lookAhead) * nose;
    }
    return nose * Sign(Dot(noseSoon, Velocity()));
}

} // namespace TQ_SnowboardGame
