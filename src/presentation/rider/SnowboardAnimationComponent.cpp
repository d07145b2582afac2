/*
 * Links the rider's animation and the pawn in both directions each tick: it first compares the
 * heaviest clip on layer 0 with the one seen last and tells the pawn what the change means, then
 * writes the animator's parameters from the pawn. Mode changes, win or lose reactions and wall
 * bumps arrive as callbacks that set parameters or fade the IK directly. A grab runs through both
 * paths: a start clip fades the hand IK in, the idle clip engages the grab, and its end, or a
 * landing, fades the IK out.
 */
#include "presentation/rider/SnowboardAnimationComponent.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "presentation/rider/SnowboardFeetIK.h"
#include "presentation/rider/SnowboardHandIK.h"

namespace TQ_SnowboardGame {

using enum eSnowboardPawnMode;

namespace {

constexpr float kIKFadeSeconds = 0.2f;

constexpr std::string_view kGrabNames[] = {"none",      "nosegrab",  "melon", "mute", "seatbelt", "method",
                                           "stalefish", "roastbeef", "crail", "tail", "indy"};

/// Elsewhere the clips carry the board.
bool FeetArePlanted(eSnowboardPawnMode mode, eGrindType grind) {
    // A fifty-fifty gives true and every other grind false. Outside grinds only the air and a bail
    // give false, so Idle, OnGround and Noclip count as planted.
    return mode == Grinding ? grind == eGrindType::FiftyFifty : mode != InAir && mode != Bailed;
}

bool EndsGrab(std::string_view oldState, std::string_view newState) {
    // Leaving "melon_end" ends the grab, and so does going from "melon_idle" straight to a landing
    // clip. From "melon_idle" to "melon_end" it does not yet, as the end clip has still to play.
    return Contains(oldState, "_end") || (Contains(oldState, "idle") && !Contains(newState, "_end"));
}

/// A touch-down frees the pawn for a new grab while the last one's clips play on, and their end is not this grab's.
bool IsReachingForGrab(const SnowboardPawn& pawn) {
    return !pawn.TargetGrabTrick().IsNone() && pawn.CurrentGrabTrick().IsNone();
}

} // namespace

void SnowboardAnimationComponent::Describe(TypeBuilder<SnowboardAnimationComponent>& type) {
    using Self = SnowboardAnimationComponent;
    type.Name("TQ_SnowboardGame.SnowboardAnimationComponent").Base<SnowboardPawnComponent>();
    type.Field("feetIK", &Self::m_feetIK);
    type.Field("handIK", &Self::m_handIK);
    type.Field("StanceSwitchSpring", &Self::m_stanceSwitchSpring);
    type.Field("CrouchedHorizontalInputSpring", &Self::m_crouchedHorizontalInputSpring);
    type.Field("CrouchedVerticalInputSpring", &Self::m_crouchedVerticalInputSpring);
    type.Field("StandingHorizontalInputSpring", &Self::m_standingHorizontalInputSpring);
    type.Field("StandingVerticalInputSpring", &Self::m_standingVerticalInputSpring);
    type.Field("InAirHorizontalInputSpring", &Self::m_inAirHorizontalInputSpring);
    type.Field("InAirVerticalInputSpring", &Self::m_inAirVerticalInputSpring);
    type.Field("PrepareJumpSpring", &Self::m_prepareJumpSpring);
    type.Field("GroundPreperationSpring", &Self::m_groundPreperationSpring);
    type.Field("maxSpeedAnimation", &Self::m_maxSpeedAnimation);
    type.Field("minIdleAnimationDelay", &Self::m_minIdleAnimationDelay);
    type.Field("maxIdleAnimationDelay", &Self::m_maxIdleAnimationDelay);
}

bool SnowboardAnimationComponent::IsGrabState(std::string_view stateName) {
    const std::string lowerCase = ToLower(stateName);
    return std::ranges::any_of(kGrabNames, [&](std::string_view grab) { return Contains(lowerCase, grab); });
}

Animator* SnowboardAnimationComponent::CharacterAnimator() const {
    return m_characterAnimator;
}

void SnowboardAnimationComponent::OnBegin() {
    // Dressing may have switched the model off for a moment.
    m_characterAnimator = GetObject().GetComponentInChildren<Animator>(/*includeInactive=*/true);
}

void SnowboardAnimationComponent::Tick() {
    SnowboardPawnComponent::Tick();
    if (!Pawn())
        return;
    // The pawn hears of clip changes first, so the parameters written next are read from it after
    // it has reacted.
    CheckForAnimationStateChange();
    UpdateAnimator();
}

void SnowboardAnimationComponent::CheckForAnimationStateChange() {
    if (!m_characterAnimator || m_characterAnimator->PlayingClips(0).empty())
        return;
    const std::span<const PlayingClip> clips = m_characterAnimator->PlayingClips(0);
    // In a blend of 0.4 and 0.6 the second clip counts, so a transition is noticed once the new
    // clip outweighs the old. The empty check above keeps the dereference valid.
    const std::string& dominant = std::ranges::max_element(clips, {}, &PlayingClip::weight)->clip->name;
    if (dominant == m_lastStateName)
        return;
    OnAnimationStateChange(m_lastStateName, dominant);
    // Stored after the call, as oldState is a view into this very string.
    m_lastStateName = dominant;
}

void SnowboardAnimationComponent::OnAnimationStateChange(std::string_view oldState, std::string_view newState) {
    SnowboardPawn& pawn = *Pawn();
    const bool gotUp = Contains(oldState, "bail") && Contains(oldState, "end");
    if (gotUp && pawn.PawnMode() == Bailed && pawn.recoveringFromBail)
        pawn.OnFinishedRecoverFromBail();

    if (!pawn.GrabInProgress())
        return;
    if (Contains(newState, "_start") && m_handIK) {
        FadeHandIK(1.0f);
        m_handIK->UpdateHandOffsetInfo(pawn.TargetGrabTrick());
    }
    if (!IsGrabState(oldState))
        return;
    // Only start to idle engages the grab. A start clip cut short by anything else does nothing
    // here, as EndsGrab looks for an old clip that is an end or an idle.
    if (Contains(oldState, "_start") && Contains(newState, "_idle")) {
        pawn.OnGrabTrickEngaged();
    } else if (EndsGrab(oldState, newState) && !IsReachingForGrab(pawn)) {
        pawn.OnGrabTrickFullyReleased();
        FadeHandIK(0.0f);
    }
}

void SnowboardAnimationComponent::FadeHandIK(float weight) {
    // In a match it is off, and would never tick the timers that this gives it.
    if (m_handIK && m_handIK->IsEnabled())
        m_handIK->TransitionToIKWeight(weight, kIKFadeSeconds);
}

void SnowboardAnimationComponent::OnPawnModeChanged(eSnowboardPawnMode previous, eSnowboardPawnMode current) {
    // The timer for idle animations lives only as long as the Idle mode does.
    if (current == Idle)
        ArmIdleTimer();
    else if (previous == Idle)
        StopTimer(m_idleAnimationTimer);

    // A grab that lasts into the landing is over without its end clip.
    if (previous == InAir && Pawn()->GrabInProgress())
        FadeHandIK(0.0f);

    const SnowboardGrindTrick grind = Pawn()->CurrentGrindTrick();
    if (Animator* animator = m_characterAnimator) {
        // GrindType and Frontside are written only on a mode change, while WriteState also
        // refreshes GrindBackwards each tick.
        animator->SetInt("GrindType", static_cast<int>(grind.GrindType()));
        animator->SetBool("GrindBackwards", grind.IsBackwards(Pawn()->reversedStance));
        animator->SetBool("Frontside", grind.Side == eGrindSide::Frontside);
        if (current == Bailed)
            animator->SetTrigger("OnBail");
    }
    if (m_feetIK)
        m_feetIK->TransitionToIKWeight(FeetArePlanted(current, grind.GrindType()) ? 1.0f : 0.0f, kIKFadeSeconds);
}

void SnowboardAnimationComponent::ArmIdleTimer() {
    // With the default delays the next idle animation comes 5 to 10 seconds from now. The handle
    // is kept so that leaving Idle can stop it.
    const float delay = Random::Shared().Range(m_minIdleAnimationDelay, m_maxIdleAnimationDelay);
    m_idleAnimationTimer = SetTimer(delay, [this] { PlayIdleAnimation(); });
}

void SnowboardAnimationComponent::PlayIdleAnimation() {
    // Armed again before the animator check, so the cycle goes on even while there is no animator.
    ArmIdleTimer();
    if (!m_characterAnimator)
        return;
    m_characterAnimator->SetTrigger("PlayIdleAnimation");
    m_characterAnimator->SetInt("IdleAnimation", Random::Shared().Range(0, IDLEANIMATION_COUNT));
}

void SnowboardAnimationComponent::OnPawnReactWinLose(eWinLoseReaction reaction) {
    if (!m_characterAnimator)
        return;
    m_characterAnimator->SetTrigger("PlayWinLoseAnimation");
    m_characterAnimator->SetInt("WinLoseAnimation", static_cast<int>(reaction));
}

void SnowboardAnimationComponent::OnPawnBumpedWall(const Contact&) {
    if (m_characterAnimator)
        m_characterAnimator->SetTrigger("BumpedObject");
}

} // namespace TQ_SnowboardGame
