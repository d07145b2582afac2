/*
 * Writes the pawn's state, motion and inputs into the rider's animator once a tick. Values that
 * would jump, such as stance, crouch and steering, pass through springs that keep their position
 * between ticks, so each spring has to be eased on every tick even when its target is zero. The
 * stance is settled first, since its sign mirrors the sideways inputs written last.
 */
#include "engine/animation/Animator.h"
#include "presentation/rider/SnowboardAnimationComponent.h"
#include "riding/physics/SnowboardPhysicsComponent.h"

namespace TQ_SnowboardGame {

using enum eSnowboardPawnMode;

namespace {

constexpr int kStanceLayer = 1;
constexpr float kFastestSpinToSwapStance = 2.0f; ///< radians a second
constexpr float kLegCompressionDamping = 0.3f;   ///< s
constexpr float kLongestSpringStep = 0.02f;      ///< s

/// A long frame is taken in several steps, since a stiff spring would fly apart in one.
float Ease(OneDSpring& spring, float target) {
    // A 0.05 s frame takes three steps of about 0.017 s. A zero delta takes none, so the division
    // is never reached and the position stays.
    const int steps = CeilToInt(Time::Delta() / kLongestSpringStep);
    for (int step = 0; step < steps; ++step)
        spring.UpdateSpring(target, Time::Delta() / static_cast<float>(steps));
    return spring.position;
}

} // namespace

void SnowboardAnimationComponent::UpdateAnimator() {
    const SnowboardPawn& pawn = *Pawn();
    // While a grab is wanted or the body spins at 2 radians a second or more, the rider keeps the
    // stance shown so far. The pawn's new one is taken up once neither holds.
    if (pawn.TargetGrabTrick().IsNone() && Length(pawn.Body().AngularVelocity()) < kFastestSpinToSwapStance)
        m_animReverseStance = pawn.reversedStance;
    if (!m_characterAnimator)
        return;

    Animator& animator = *m_characterAnimator;
    const float stanceSign = UpdateStance(animator);
    WriteState(animator);
    WriteMotion(animator);
    WriteInputs(animator, stanceSign);
}

float SnowboardAnimationComponent::UpdateStance(Animator& animator) {
    const float reversed = Ease(m_stanceSwitchSpring, m_animReverseStance ? 1.0f : 0.0f);
    if (animator.LayerCount() > kStanceLayer)
        animator.SetLayerWeight(kStanceLayer, reversed);
    // Maps 0 to 1, 0.5 to 0 and 1 to -1, so halfway through a swap sideways input vanishes before
    // it comes back mirrored.
    return 1.0f - 2.0f * reversed;
}

void SnowboardAnimationComponent::WriteState(Animator& animator) const {
    const SnowboardPawn& pawn = *Pawn();
    const eSnowboardPawnMode mode = pawn.PawnMode();
    animator.SetBool("GrindBackwards", pawn.CurrentGrindTrick().IsBackwards(pawn.reversedStance));
    animator.SetBool("InAir", mode == InAir || pawn.reorienting);
    animator.SetBool("OnGround", mode == OnGround);
    animator.SetBool("Idle", mode == Idle);
    animator.SetBool("Grinding", mode == Grinding);
    animator.SetBool("Bailed", mode == Bailed);
    animator.SetBool("Noclip", mode == Noclip);
    animator.SetBool("InAirFromJump", pawn.inAirFromJump || pawn.switchingStance);
    // True in every mode but Bailed, where the pawn's own flag decides.
    animator.SetBool("RecoveringFromBail", mode != Bailed || pawn.recoveringFromBail);
    animator.SetInt("BailType", static_cast<int>(pawn.bailType));
    animator.SetBool("DoingGrab", pawn.GrabInProgress());
    animator.SetInt("GrabType", static_cast<int>(pawn.TargetGrabTrick().Type()));
}

void SnowboardAnimationComponent::WriteMotion(Animator& animator) {
    const SnowboardPawn& pawn = *Pawn();
    const SnowboardPhysicsComponent& physics = pawn.PhysicsComponent();
    m_legCompressionSmoothed =
        Lerp(m_legCompressionSmoothed, physics.GetLegExtensionPercent(), Time::Delta() / kLegCompressionDamping);

    animator.SetFloat("DistanceToGround", pawn.GroundDistance);
    animator.SetFloat("VelocityTowardsGround", physics.GetVelocityTowardsSurfaceNormal());
    animator.SetFloat("PrepareJumpPct", Ease(m_prepareJumpSpring, pawn.preparingToJump ? 1.0f : 0.0f));
    animator.SetFloat("YVelocity", pawn.Body().Velocity().y);
    animator.SetFloat("GroundAnticipate", Ease(m_groundPreperationSpring, GroundAnticipation()));
    animator.SetFloat("LegCompression", m_legCompressionSmoothed);
    // Not clamped: at the default maximum of 20, 10 m/s gives 0.5 and 30 m/s gives 1.5.
    animator.SetFloat("SpeedPct", Length(pawn.Body().Velocity()) / m_maxSpeedAnimation);
}

float SnowboardAnimationComponent::GroundAnticipation() const {
    const SnowboardPawn& pawn = *Pawn();
    const float approach = pawn.PhysicsComponent().GetVelocityTowardsSurfaceNormal();
    // Moving away from the ground also ends here, which keeps pow from getting a negative base,
    // whose fractional power is NaN.
    if (pawn.PawnMode() != InAir || pawn.inAirFromHalfpipe || approach <= 0.0f)
        return 0.0f;

    // A fast fall is braced for sooner than its time to impact alone would have it.
    const float lookAhead = std::max(std::pow(approach, 1.3f), std::numeric_limits<float>::min());
    // At 10 m/s the look-ahead is about 20, so a gap of 5 beyond the leg length gives 0.75; at 1
    // m/s it is 1, and a gap of 0.5 gives 0.5. The lower bound on lookAhead keeps the divisor
    // above zero when pow underflows.
    return 1.0f - Clamp01((pawn.GroundDistance - pawn.PhysicsComponent().LegLength()) / lookAhead);
}

void SnowboardAnimationComponent::WriteInputs(Animator& animator, float stanceSign) {
    const SnowboardPawn& pawn = *Pawn();
    const Vector2 mirror{stanceSign, 1.0f};
    const Vector2 spinFlip = pawn.GetSpinFlipInput(false) * mirror;
    const Vector2 steering = Vector2(pawn.GetSteerInput(), pawn.GetSpeedInput() - pawn.GetBrakeInput()) * mirror;

    // Crouched and standing inputs exclude each other. The set not in use aims for zero and so
    // fades out instead of snapping.
    const Vector2 crouched = pawn.preparingToJump ? spinFlip : Vector2{};
    const Vector2 standing = pawn.preparingToJump ? Vector2{} : steering;
    const Vector2 inAir = pawn.PawnMode() == InAir && pawn.TargetGrabTrick().IsNone() ? spinFlip : Vector2{};
    animator.SetFloat("CrouchedHorizontalInput", Ease(m_crouchedHorizontalInputSpring, crouched.x));
    animator.SetFloat("CrouchedVerticalInput", Ease(m_crouchedVerticalInputSpring, crouched.y));
    animator.SetFloat("StandingHorizontalInput", Ease(m_standingHorizontalInputSpring, standing.x));
    animator.SetFloat("StandingVerticalInput", Ease(m_standingVerticalInputSpring, standing.y));
    animator.SetFloat("InAirHorizontalInput", Ease(m_inAirHorizontalInputSpring, inAir.x));
    animator.SetFloat("InAirVerticalInput", Ease(m_inAirVerticalInputSpring, inAir.y));
}

} // namespace TQ_SnowboardGame
