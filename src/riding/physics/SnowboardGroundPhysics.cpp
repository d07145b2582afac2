/*
 * Turns the player's steering, tuck and brake into forces and torques on the board while it rides
 * on snow. Each physics step sets the leg's grip first, then turns and tilts the board, then adds
 * pushes, brake, drag and downforce, and finally looks for a standstill that leads to the idle
 * mode. One timer keeps the grip low just after a landing, and another delays idling. The
 * alignment overrides at the end choose where the board should point and how strongly.
 */
#include "riding/physics/SnowboardGroundPhysics.h"

#include "riding/physics/SnowboardPhysicsComponent.h"

namespace TQ_SnowboardGame {
namespace {

constexpr float minGroundDistanceForCenterOfMassUpdate = 1.0f;
/// N m on the leg's wheel: the little that a waxed base drags.
constexpr float kRollingBrake = 2.0f;

} // namespace

void SnowboardGroundPhysics::Describe(TypeBuilder<SnowboardGroundPhysics>& type) {
    type.Name("TQ_SnowboardGame.SnowboardGroundPhysics").Base<SnowboardPhysicsMode>();
    type.Field("minRotationTorque", &SnowboardGroundPhysics::m_minRotationTorque);
    type.Field("maxRotationTorque", &SnowboardGroundPhysics::m_maxRotationTorque);
    type.Field("minRotationTorqueVelocity", &SnowboardGroundPhysics::m_minRotationTorqueVelocity);
    type.Field("maxRotationTorqueVelocity", &SnowboardGroundPhysics::m_maxRotationTorqueVelocity);
    type.Field("snowboardHorizontalFriction", &SnowboardGroundPhysics::m_snowboardHorizontalFriction);
    type.Field("carveHorizontalFrictionModifier", &SnowboardGroundPhysics::m_carveHorizontalFrictionModifier);
    type.Field("skidHorizontalFrictionModifier", &SnowboardGroundPhysics::m_skidHorizontalFrictionModifier);
    type.Field("stanceSwitchHorizontalFriction", &SnowboardGroundPhysics::m_stanceSwitchHorizontalFriction);
    type.Field("landSkidTime", &SnowboardGroundPhysics::m_landSkidTime);
    type.Field("maxDownforce", &SnowboardGroundPhysics::m_maxDownforce);
    type.Field("maxDownforceVelocity", &SnowboardGroundPhysics::m_maxDownforceVelocity);
    type.Field("stanceSwitchSpring", &SnowboardGroundPhysics::m_stanceSwitchSpring);
    type.Field("UprightSpring", &SnowboardGroundPhysics::m_uprightSpring);
    type.Field("MaxSteeringBankAngle", &SnowboardGroundPhysics::m_maxSteeringBankAngle);
    type.Field("MaxSteeringBankSpeed", &SnowboardGroundPhysics::m_maxSteeringBankSpeed);
    type.Field("MaxBrakeLeanAngle", &SnowboardGroundPhysics::m_maxBrakeLeanAngle);
    type.Field("MaxBrakeLeanSpeed", &SnowboardGroundPhysics::m_maxBrakeLeanSpeed);
    type.Field("minimumTargetSpeed", &SnowboardGroundPhysics::m_minimumTargetSpeed);
    type.Field("minimumSpeedForceMagnitude", &SnowboardGroundPhysics::m_minimumSpeedForceMagnitude);
    type.Field("minimumSpeedForceFadeRange", &SnowboardGroundPhysics::m_minimumSpeedForceFadeRange);
    type.Field("speedmodeMinForce", &SnowboardGroundPhysics::m_speedmodeMinForce);
    type.Field("speedmodeMaxForce", &SnowboardGroundPhysics::m_speedmodeMaxForce);
    type.Field("speedModeMaxForceSpeed", &SnowboardGroundPhysics::m_speedModeMaxForceSpeed);
    type.Field("loopForwardBoostForce", &SnowboardGroundPhysics::m_loopForwardBoostForce);
    type.Field("distanceAboveLowestAltitudeToCutForces",
               &SnowboardGroundPhysics::m_distanceAboveLowestAltitudeToCutForces);
    type.Field("speedModeDragMultiplier", &SnowboardGroundPhysics::m_speedModeDragMultiplier);
    type.Field("statFrictionModDownscale", &SnowboardGroundPhysics::m_statFrictionModDownscale);
    type.Field("minSlowbrakeVelocity", &SnowboardGroundPhysics::m_minSlowbrakeVelocity);
    type.Field("maxSlowbrakeVelocity", &SnowboardGroundPhysics::m_maxSlowbrakeVelocity);
    type.Field("brakeFrictionCoefficient", &SnowboardGroundPhysics::m_brakeFrictionCoefficient);
    type.Field("maxBrakeFrictionForce", &SnowboardGroundPhysics::m_maxBrakeFrictionForce);
    type.Field("brakeTurnAlignmentMultiplier", &SnowboardGroundPhysics::m_brakeTurnAlignmentMultiplier);
}

void SnowboardGroundPhysics::OnEnterMode(SnowboardPhysicsComponent& component) {
    SnowboardPhysicsMode::OnEnterMode(component);
    // The timer clears itself when it fires and keeps running if the rider leaves the ground, so a
    // second landing within the skid time does not restart it.
    if (!m_landSkidTimer)
        m_landSkidTimer = component.SetTimer(m_landSkidTime, [this] { m_landSkidTimer.reset(); });
    // UpdateAirDrag overwrites the body's drag in each step, so OnExitMode needs this value to put
    // back.
    m_previousDrag = Body().Drag();
}

void SnowboardGroundPhysics::OnExitMode() {
    Body().SetDrag(m_previousDrag);
    StopTimer(m_idleTimer);
}

// The rider pivots about the board, so that leaning does not swing it off its line.
void SnowboardGroundPhysics::PhysicsModeUpdate() {
    const RayHit& ground = Pawn().GroundHit;
    if (ground.collider && ground.distance <= minGroundDistanceForCenterOfMassUpdate)
        Body().SetCenterOfMass(Component().GetValidCenterOfMass(Frame().PointToLocal(ground.point)));
}

void SnowboardGroundPhysics::PhysicsModeFixedUpdate() {
    SnowboardPhysicsMode::PhysicsModeFixedUpdate();
    // While the rider turns round without switching stance, the target follows the current motion.
    // It is set before DoStanceSwitchSpring, which reads it in this same step.
    if (Pawn().reorienting && !Pawn().switchingStance)
        Component().ReorientTargetVector = Normalized(Velocity());
    Leg().brakeTorque = kRollingBrake;
    UpdateHorizontalFriction();
    ApplySteeringTorque();
    AlignTowardsGroundNormal();
    DoStanceSwitchSpring();
    ApplyMinimumSpeedForce();
    ApplyExtraBoostForce();
    ApplyBrakeFriction();
    UpdateAirDrag();
    ApplyDownforce();
    CheckForIdle();
}

void SnowboardGroundPhysics::UpdateHorizontalFriction() {
    float& grip = Leg().sidewaysFriction.stiffness;
    if (Pawn().reorienting || m_landSkidTimer) {
        grip = m_stanceSwitchHorizontalFriction;
        return;
    }
    // Tuck counts towards carving and brake towards skidding, and half brake already cancels a
    // full tuck. With the defaults, a full tuck gives 1.5 * 2 = 3, half brake alone 1.5 * 0.3 =
    // 0.45, and a full tuck with a quarter brake 1.5 * 1.5 = 2.25.
    const float carve = Pawn().GetSpeedInput() - Clamp01(2.0f * Pawn().GetBrakeInput());
    const float modifier = carve > 0.0f ? m_carveHorizontalFrictionModifier : m_skidHorizontalFrictionModifier;
    grip = m_snowboardHorizontalFriction * Lerp(1.0f, modifier, std::abs(carve));
}

void SnowboardGroundPhysics::ApplySteeringTorque() {
    // With the defaults, 2.65 m/s is halfway between the two speeds and gives 6.5 N m at full
    // steer. Below 1.3 m/s the torque stays at 3, so even a standing board can be turned.
    const float pace = InverseLerp(m_minRotationTorqueVelocity, m_maxRotationTorqueVelocity, Speed());
    Body().AddTorque(Frame().Up() * Lerp(m_minRotationTorque, m_maxRotationTorque, pace) * Pawn().GetSteerInput());
}

void SnowboardGroundPhysics::AlignTowardsGroundNormal() {
    const Vector3 normal = Component().InterpolatedGroundNormal();

    // Negative when riding tail first, so that the bank still leans into the turn. With the
    // default 0.1 m/s the factor reaches 1 almost as soon as the board moves.
    const float noseFirst = Clamp(Dot(Velocity() / m_maxSteeringBankSpeed, Frame().Forward()), -1.0f, 1.0f);
    const float bankAngle = noseFirst * Pawn().GetSteerInput() * m_maxSteeringBankAngle;
    const Vector3 banked = AngleAxis(bankAngle, Cross(normal, Frame().Right())) * normal;

    const float leanAngle = Clamp01(Speed() / m_maxBrakeLeanSpeed) * m_maxBrakeLeanAngle * Pawn().GetBrakeInput();
    // The axis is square to both the banked normal and the reversed motion, so the lean goes back
    // against the motion: 20 degrees at full brake by default, 10 at half.
    const Vector3 leaning = AngleAxis(leanAngle, Normalized(Cross(banked, -Normalized(Velocity())))) * banked;

    m_uprightSpring.AlignToNormal(Body(), leaning, Frame().Up());
}

void SnowboardGroundPhysics::DoStanceSwitchSpring() {
    if (!Pawn().reorienting)
        return;
    const Vector3 target = Component().ReorientTargetVector;
    const Vector3 facing = Pawn().GetForwardVector();
    if (Dot(target, facing) >= 0.0f) {
        m_stanceSwitchSpring.AlignToNormal(Body(), target, facing);
        return;
    }
    // From this far round the spring might go either way, and the player has chosen one.
    const float side = Component().ReorientDirection == eReorientDirection::Right ? 1.0f : -1.0f;
    // Full torque, whatever the angle left, until the board is within a quarter turn of the target
    // and the spring takes over.
    Body().AddTorque(Frame().Up() * m_stanceSwitchSpring.maxTorque * side);
}

// Or the pushes would drive the rider up any hill.
bool SnowboardGroundPhysics::ShouldCutExtraForces() const {
    return !Component().OnLoop() &&
           Component().DistanceAboveLowestAltitude() > m_distanceAboveLowestAltitudeToCutForces;
}

void SnowboardGroundPhysics::ApplyMinimumSpeedForce() {
    if (ShouldCutExtraForces() || Pawn().GetBrakeInput() > 0.0f)
        return;
    const float multiplier = Pawn().GetSpeedMultiplier();
    const float fadeStart = m_minimumTargetSpeed * multiplier + m_minimumSpeedForceFadeRange;
    // With a multiplier of 1 and the defaults, the push is 100 N up to 17 m/s, 50 N at 18 and
    // nothing from 19 on. A larger multiplier raises both the force and the speeds at which it
    // fades.
    const float share = 1.0f - InverseLerp(fadeStart, fadeStart + m_minimumSpeedForceFadeRange, Speed());
    Body().AddForce(Pawn().GetLeadingVector() * m_minimumSpeedForceMagnitude * share * multiplier);
}

void SnowboardGroundPhysics::ApplyExtraBoostForce() {
    if (ShouldCutExtraForces())
        return;
    // Getting ready to jump counts as a full tuck here and in UpdateAirDrag. With the defaults, a
    // full tuck at 10 m/s pushes with 325 N.
    const float tuck = Pawn().preparingToJump ? 1.0f : Pawn().GetSpeedInput();
    float push = tuck * Lerp(m_speedmodeMinForce, m_speedmodeMaxForce, Speed() / m_speedModeMaxForceSpeed);
    if (Component().OnLoop())
        push += m_loopForwardBoostForce;
    Body().AddForce(Pawn().GetLeadingVector() * push);
}

void SnowboardGroundPhysics::ApplyBrakeFriction() {
    if (Pawn().preparingToJump)
        return;
    const Vector3 normal = Pawn().GroundNormal;
    const Vector3 intoSlope = Component().GetVelocityVectorAlongSurfaceNormal();
    const float mass = Body().Mass();

    float pressure = 0.0f;
    if (Dot(intoSlope, normal) <= 0.0f) {
        const float jolt = Length(intoSlope - normal * m_previousVelocity) * Time::kPhysicsStep;
        pressure = (jolt + Length(normal * Physics::kGravity)) * mass;
    }
    const float friction = std::min({pressure * m_brakeFrictionCoefficient, m_maxBrakeFrictionForce,
                                     Length(intoSlope) / Time::kPhysicsStep * mass});

    // At a dot of 1 the brake force vanishes and at 0 it is whole, so braking relies on the board
    // being turned across, which GetVelocityAlignmentTargetVector asks for beyond half brake.
    const float edgeAcross = 1.0f - Component().GetBoardAngleDotForward();
    Body().AddForce(-Normalized(Component().GetVelocityVectorAlongSurface()) * friction * BrakeAmount() * edgeAcross);
    m_previousVelocity = Velocity();
}

float SnowboardGroundPhysics::BrakeAmount() const {
    if (Pawn().GetSpeedInput() != 0.0f)
        return Pawn().GetBrakeInput();
    // Sorted because the defaults hold the larger speed in the field named min. With 1 and 0, a
    // rider who gives no speed input brakes by 0.75 at 0.25 m/s and fully at rest.
    const auto [slow, fast] = std::minmax(m_minSlowbrakeVelocity, m_maxSlowbrakeVelocity);
    return std::max(Pawn().GetBrakeInput(), InverseLerp(fast, slow, Speed()));
}

void SnowboardGroundPhysics::UpdateAirDrag() {
    const float tuck = Pawn().preparingToJump ? 1.0f : Pawn().GetSpeedInput();
    // A speed multiplier above 1 lowers the drag and one below raises it: with the default 1.5,
    // 1.3 gives 1 - 0.3 / 1.5 = 0.8, and 0.7 gives 1.2.
    const float statFactor = (1.0f - Pawn().GetSpeedMultiplier()) / m_statFrictionModDownscale + 1.0f;
    Body().SetDrag(m_airDrag * Lerp(1.0f, m_speedModeDragMultiplier, tuck) * statFactor);
}

void SnowboardGroundPhysics::ApplyDownforce() {
    // Acts against the ground normal rather than straight down, so it presses the board onto a
    // steep slope as well. The defaults give 100 N at 15 m/s.
    Body().AddForce(-Pawn().GroundNormal * Clamp01(Speed() / m_maxDownforceVelocity) * m_maxDownforce);
}

void SnowboardGroundPhysics::CheckForIdle() {
    if (Speed() > Component().IdleVelocity()) {
        StopTimer(m_idleTimer);
        return;
    }
    const bool lowEnough = Component().DistanceAboveLowestAltitude() < m_distanceAboveLowestAltitudeToCutForces;
    // Testing the timer keeps one delay running instead of starting another in each step. Once it
    // runs, speed above IdleVelocity or leaving the mode stops it; releasing the brake does not.
    if (!m_idleTimer && Pawn().GetBrakeInput() > 0.0f && lowEnough)
        m_idleTimer =
            Component().SetTimer(Component().IdleDelay(), [this] { Pawn().SetPawnMode(eSnowboardPawnMode::Idle); });
}

float SnowboardGroundPhysics::GetVelocityAlignmentIntensity() const {
    if (Speed() <= m_velocityOrientationMinVelocity)
        return 0.0f;
    const float cruising = SnowboardPhysicsMode::GetVelocityAlignmentIntensity();
    // Only level motion counts, and below 1 m/s it fades the alignment out, so a nearly vertical
    // motion hardly turns the board.
    const float levelSpeed = Length(ProjectOnPlane(Velocity(), kUp));
    return Lerp(cruising, m_brakeTurnAlignmentMultiplier, Pawn().GetBrakeInput()) * Clamp01(levelSpeed);
}

// Beyond half brake, the board is turned across its motion for a skid stop.
Vector3 SnowboardGroundPhysics::GetVelocityAlignmentTargetVector() const {
    const Vector3 ahead = Pawn().GetAlongSlope(Pawn().GetLookVector());
    const float skid = InverseLerp(0.5f, 1.0f, Pawn().GetBrakeInput());
    if (skid == 0.0f)
        return ahead;
    const Vector3 across = Normalized(Cross(Component().GetVelocityVectorAlongSurface(), kUp));
    // At 0.75 brake, skid is 0.5 and the target lies halfway between ahead and across. The sign
    // picks the side that the leading end already points to, so the board turns the shorter way.
    return Slerp(ahead, across * Sign(Dot(Pawn().GetLeadingVector(), across)), skid);
}

} // namespace TQ_SnowboardGame
