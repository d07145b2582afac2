/*
 * Drives the rider's body from a fall until the rider gets up or a respawn is asked for. Entering
 * the mode swaps the collider material, the wheel friction and the leg's settings and keeps the
 * old values, which leaving it puts back, so the two calls have to come in pairs. In between, each
 * physics step advances the bail time, tests for standing up and then for a respawn, and slows the
 * slide.
 */
#include "riding/physics/SnowboardBailPhysics.h"

#include "riding/physics/SnowboardPhysicsComponent.h"

namespace TQ_SnowboardGame {
namespace {

constexpr float kRoughlyUprightCosine = 0.5f;
/// From the middle of the body, in metres.
constexpr float kNearGroundDistance = 1.5f;

} // namespace

void SnowboardBailPhysics::Describe(TypeBuilder<SnowboardBailPhysics>& type) {
    type.Name("TQ_SnowboardGame.SnowboardBailPhysics").Base<SnowboardPhysicsMode>();
    type.Field("bailedNotMovingSpeed", &SnowboardBailPhysics::m_bailedNotMovingSpeed);
    type.Field("bailedNotMovingRespawnTime", &SnowboardBailPhysics::m_bailedNotMovingRespawnTime);
    type.Field("maxTimeBailedBeforeRespawn", &SnowboardBailPhysics::m_maxTimeBailedBeforeRespawn);
    type.Field("minBailTime", &SnowboardBailPhysics::m_minBailTime);
    type.Field("minBailSlideTime", &SnowboardBailPhysics::m_minBailSlideTime);
    type.Field("standupVelocity", &SnowboardBailPhysics::m_standupVelocity);
    type.Field("physicsMaterialOverride", &SnowboardBailPhysics::m_physicsMaterialOverride);
    type.Field("wheelFriction", &SnowboardBailPhysics::m_wheelFriction);
    type.Field("uprightSpring", &SnowboardBailPhysics::m_uprightSpring);
    type.Field("groundFriction", &SnowboardBailPhysics::m_groundFriction);
    type.Field("brakeFriction", &SnowboardBailPhysics::m_brakeFriction);
}

void SnowboardBailPhysics::OnEnterMode(SnowboardPhysicsComponent& component) {
    SnowboardPhysicsMode::OnEnterMode(component);
    // The old material has to be read before the override replaces it, since OnExitMode restores
    // it from here.
    m_previousPhysicsMaterial = component.BodyCollider().Material();
    component.BodyCollider().SetMaterial(m_physicsMaterialOverride);

    // A fallen rider drags the same in every direction.
    m_previousGrip = SetWheelFriction(m_wheelFriction);
    Leg().forwardFriction = Leg().sidewaysFriction = {.extremumSlip = 1.0f,
                                                      .extremumValue = 1.0f,
                                                      .asymptoteSlip = 1.0f,
                                                      .asymptoteValue = 2.0f,
                                                      .stiffness = m_wheelFriction};
    m_oldSpring = Leg().suspensionSpring;
    m_bailTime = 0.0f;
}

void SnowboardBailPhysics::OnExitMode() {
    Component().BodyCollider().SetMaterial(m_previousPhysicsMaterial);
    // A flag left set would make the next bail skip both the stand-up test and the respawn checks.
    Pawn().recoveringFromBail = false;
    RevertWheelFriction(m_previousGrip);
    Leg().suspensionSpring = m_oldSpring;
    // The callback would otherwise still ask for a respawn after the rider had got up.
    StopTimer(m_respawnNotMovingTimer);
}

void SnowboardBailPhysics::PhysicsModeFixedUpdate() {
    m_bailTime += Time::kPhysicsStep;
    SnowboardPhysicsMode::PhysicsModeFixedUpdate();
    if (!Pawn().recoveringFromBail && CanStandUp())
        Pawn().OnStartRecoverFromBail();
    CheckForRespawn();
    Leg().brakeTorque = kLockedBrake;
    m_uprightSpring.AlignToNormal(Body(), Pawn().WorldGroundHit.normal, Frame().Up());
    ApplyGroundFriction();
}

bool SnowboardBailPhysics::CanStandUp() const {
    const RayHit& ground = Pawn().WorldGroundHit;
    // A rider at rest needs the minimum time and an up axis less than 60 degrees off the ground
    // normal, whose cosine is 0.5. One still sliding needs the longer time and ground close below.
    // With the defaults, a rider at 5 m/s after 2 s stays down.
    if (Speed() < m_standupVelocity)
        return m_bailTime > m_minBailTime && Dot(Frame().Up(), ground.normal) > kRoughlyUprightCosine;
    return m_bailTime > m_minBailSlideTime && ground.distance < kNearGroundDistance;
}

void SnowboardBailPhysics::CheckForRespawn() {
    const bool recovering = Pawn().recoveringFromBail;
    // Any speed above the limit stops the countdown, so the rider has to lie still without a
    // break. With the defaults, one creeping at 1 m/s gets a respawn request after 1 s, before the
    // 3 s that CanStandUp asks of a sliding rider.
    if (recovering || Speed() > m_bailedNotMovingSpeed)
        StopTimer(m_respawnNotMovingTimer);
    else if (!m_respawnNotMovingTimer)
        m_respawnNotMovingTimer =
            Component().SetTimer(m_bailedNotMovingRespawnTime, [this] { Pawn().RequestRespawn(); });

    // The time limit covers a rider who never slows enough for the countdown. It holds on every
    // further step, and RequestRespawn ignores the repeats while its wait runs.
    if (!recovering && m_bailTime > m_maxTimeBailedBeforeRespawn)
        Pawn().RequestRespawn();
}

void SnowboardBailPhysics::ApplyGroundFriction() {
    const float slowing = m_groundFriction + Pawn().GetBrakeInput() * m_brakeFriction;
    // The target is the vertical part of the velocity, so only horizontal speed is taken away and
    // falling goes on unhindered. With the defaults, 10 m/s is gone in 1 s, or in 0.4 s at full
    // brake (10 + 15 m/s²).
    Body().SetVelocity(MoveTowards(Velocity(), Project(Velocity(), kUp), slowing * Time::kPhysicsStep));
}

// This and GetVelocityAlignAxis form a pair, the direction to face and the body axis to bring
// there, so both have to switch on the same recovering flag.
Vector3 SnowboardBailPhysics::GetVelocityAlignmentTargetVector() const {
    return Normalized(Pawn().recoveringFromBail ? Pawn().GetLookVector() : Velocity());
}

// An extreme bail slides head first, the others on the chest or the back.
Vector3 SnowboardBailPhysics::GetVelocityAlignAxis() const {
    if (Pawn().recoveringFromBail || Pawn().bailType == eBailType::Extreme)
        return Pawn().GetLeadingVector();
    return Pawn().bailType == eBailType::SlideBackward ? -Frame().Right() : Frame().Right();
}

} // namespace TQ_SnowboardGame
