/*
 * Gathers a frame's requests in m_inputs and the trick queues, then passes them to the pawn in
 * LateTick(). Input must therefore be set before LateTick(), which clears it at the end. Jumps and
 * tricks with a given direction reach the pawn at once. Locking, unlocking and pausing share
 * ReleaseEverything() or the isInputLocked flag, so that no held action outlives them.
 */
#include "riding/controllers/SnowboardController.h"

#include "framework/players/TQPlayerState.h"
#include "framework/session/TQGame.h"
#include "framework/session/TQWorldInfo.h"
#include "gamedata/SnowboardConst.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"

namespace TQ_SnowboardGame {
namespace {

constexpr float kDirectionThreshold = 0.5f;

template <class Direction>
Direction StickDirection(float x, float y, Direction centred) {
    if (std::abs(y) > kDirectionThreshold)
        return y > 0.0f ? Direction::Up : Direction::Down;
    if (std::abs(x) > kDirectionThreshold)
        return x > 0.0f ? Direction::Right : Direction::Left;
    return centred;
}

} // namespace

void SnowboardController::Describe(TypeBuilder<SnowboardController>& type) {
    type.Name("TQ_SnowboardGame.SnowboardController").Base<TQController>();
    type.Field("tryGrindPersist", &SnowboardController::tryGrindPersist);
}

eGrabDirection SnowboardController::GetGrabDirection(float x, float y) {
    return StickDirection(x, y, eGrabDirection::None);
}

eGrindDirection SnowboardController::GetGrindDirection(float x, float y) {
    return StickDirection(x, y, eGrindDirection::Center);
}

void SnowboardController::OnBegin() {
    // These values are shared statics, not members of this controller. Without a profile they stay
    // as they are. The sensitivity level must be a valid index into both tables.
    if (const SnowboardPlayerProfile* profile = SnowboardPlayerProfile::Current()) {
        SnowboardConst::STEERING_VALUE = SnowboardConst::TIGHTNESS_FACTOR[profile->sensitivityLevel];
        SnowboardConst::INTERP_VALUE = SnowboardConst::INTERP_FACTOR[profile->sensitivityLevel];
    }
}

void SnowboardController::LateTick() {
    SnowboardPawn* pawn = Pawn();
    if (!pawn)
        return;
    // Runs on every frame after the finish; LockInput() returns early once the lock is on.
    if (PlayerState() && PlayerState()->hasFinished)
        LockInput();
    // Replaces the whole struct, so steering, speed, spin, balance and the trick stick all drop to
    // zero.
    if (isInputLocked)
        m_inputs = {.brake = 1.0f};

    pawn->SetSteeringInput(m_inputs.steering);
    pawn->SetSpeedInput(m_inputs.speed);
    pawn->SetBrakeInput(m_inputs.brake);
    pawn->SetSpinFlipInput(m_inputs.spinFlip);
    pawn->SetBalanceInput(m_inputs.balance);
    // Has to come before the reset below, since a queued trick takes its direction from
    // m_inputs.trick.
    StartQueuedTricks();
    // KeepStrongest() only ever raises a value, so without this reset a full push would stick for
    // good.
    m_inputs = {};

    pawnPosition = pawn->Body().Position();
    pawnRotation = pawn->Body().Rotation();
}

void SnowboardController::StartQueuedTricks() {
    // The exchange empties the queue as it reads it, so one request starts at most one grab.
    if (const eGrabHand hand = std::exchange(m_queuedGrab, eGrabHand::None); hand != eGrabHand::None)
        Grab(hand, GetGrabDirection(m_inputs.trick.x, m_inputs.trick.y));
    if (std::exchange(m_isGrindQueued, false))
        TriggerPawnStartTryGrind(GetGrindDirection(m_inputs.trick.x, m_inputs.trick.y));
}

void SnowboardController::LockInput() {
    if (isInputLocked)
        return;
    TQController::LockInput();
    if (SnowboardPawn* pawn = Pawn()) {
        // Cleared before ReleaseEverything() reaches ReleaseJump(), so that the release finds no
        // jump in preparation.
        pawn->preparingToJump = false;
        pawn->inAirFromJump = false;
        pawn->JumpDisabled = true;
    }
    ReleaseEverything();
}

void SnowboardController::UnlockInput() {
    // A rider that is already free would hop again, and lose the wait before its next jump; one that has finished
    // stays stopped, whoever frees it.
    if (!isInputLocked || (PlayerState() && PlayerState()->hasFinished))
        return;
    TQController::UnlockInput();
    SnowboardPawn* pawn = Pawn();
    if (!pawn)
        return;
    pawn->JumpDisabled = false;
    const TQGame* game = WorldInfo()->ActiveGame();
    // With no active game the rider hops as well; only a known tutorial holds it back.
    if (!game || game->GameMode() != eSnowboardGameMode::Tutorial)
        pawn->HopForward();
}

void SnowboardController::ReleaseEverything() {
    // What this frame has queued would start after the release, and then never end.
    m_queuedGrab = eGrabHand::None;
    m_isGrindQueued = false;
    TriggerPawnReleaseJump();
    // Only schedules the end, so the grind try outlasts this call by tryGrindPersist.
    TriggerPawnEndTryGrind();
    TriggerReleasePawnFrontGrab();
    TriggerReleasePawnRearGrab();
}

void SnowboardController::TriggerPawnPrepareJump() {
    if (SnowboardPawn* pawn = Pawn())
        pawn->PrepareJump();
}

void SnowboardController::TriggerPawnReleaseJump() {
    if (SnowboardPawn* pawn = Pawn())
        pawn->ReleaseJump();
}

void SnowboardController::Grab(eGrabHand hand, eGrabDirection direction) {
    SnowboardPawn* pawn = Pawn();
    // A held button asks again each frame, and this turns the repeats away. If the rear button is
    // pressed during a front grab, it gets its turn once the front one is let go.
    if (!pawn || m_grabbingHand != eGrabHand::None)
        return;
    // Noted whether or not the pawn can do the trick, so a press makes one attempt and not one per
    // frame.
    m_grabbingHand = hand;
    pawn->TryDoGrabTrick({hand, direction});
}

void SnowboardController::ReleaseGrab(eGrabHand hand) {
    // A tap within one frame would otherwise start a grab that nothing ever ends.
    if (m_queuedGrab == hand)
        m_queuedGrab = eGrabHand::None;
    // Releasing the hand that is not grabbing must not end the other hand's grab.
    if (m_grabbingHand != hand)
        return;
    m_grabbingHand = eGrabHand::None;
    if (SnowboardPawn* pawn = Pawn())
        pawn->TryReleaseGrab();
}

void SnowboardController::TriggerPawnStartTryGrind(eGrindDirection direction) {
    if (SnowboardPawn* pawn = Pawn())
        pawn->StartTryGrind(direction);
    // Cancels the end left pending by an earlier release, which would otherwise cut this new try
    // short.
    StopTimer(tryGrindClearTimer);
}

void SnowboardController::TriggerPawnEndTryGrind() {
    StopTimer(tryGrindClearTimer);
    // Let go at 2.0 s, the try ends at 2.5 s by default, unless a new press at, say, 2.3 s stops
    // the timer.
    tryGrindClearTimer = SetTimer(tryGrindPersist, [this] { DoPawnEndTryGrind(); });
}

void SnowboardController::DoPawnEndTryGrind() {
    if (SnowboardPawn* pawn = Pawn())
        pawn->EndTryGrind();
}

void SnowboardController::TriggerPawnKill() {
    if (SnowboardPawn* pawn = Pawn())
        pawn->Suicide();
}

void SnowboardController::TriggerPawnRespawn() {
    // Only raises a flag; the respawn itself does not happen in this call.
    if (Pawn())
        RequiresPawnRespawn = true;
}

} // namespace TQ_SnowboardGame
