// The mode machine, respawning and the reaction at the end of a session.

#include <utility>

#include "engine/core/Log.h"
#include "framework/players/TQController.h"
#include "riding/physics/SnowboardPhysicsComponent.h"

namespace TQ_SnowboardGame {

using enum eSnowboardPawnMode;

namespace {

constexpr float kReactionRetrySeconds = 0.2f;
/// Longer than any respawn fade. A request that nobody answered in this time may be made again.
constexpr float kRespawnWaitSeconds = 4.0f;

} // namespace

// The request only lands in m_pendingPawnMode; m_pawnMode itself changes when ApplyPendingMode
// runs. A second request before then replaces the first after the warning, so the last caller
// wins, and replaced requests still count towards flapping.
void SnowboardPawn::SetPawnMode(eSnowboardPawnMode mode) {
    if (IsModeChangePending()) {
        Log::Warning("[{}] mode change already queued this frame, it will be completed next frame. Must wait until "
                     "then to queue [{}] new mode change.",
                     EnumToString(m_pendingPawnMode), EnumToString(mode));
    }
    m_pendingPawnMode = mode;
    GuardAgainstFlapping();
}

// A rider wedged in scenery goes back and forth between modes; only a respawn gets it out.
void SnowboardPawn::GuardAgainstFlapping() {
    const float now = Time::Now();
    // A sliding window: requests older than m_stateChangePeriodToRespawn drop out, and the new one
    // is added before the count is compared. With a limit of 5, the sixth request inside the
    // period asks for the respawn.
    std::erase_if(m_modeRequestTimes, [&](float time) { return now - time > m_stateChangePeriodToRespawn; });
    m_modeRequestTimes.push_back(now);
    if (std::ssize(m_modeRequestTimes) > m_stateChangeCountToRespawn) {
        // Emptying the window means the flapping has to fill it again before it leads to another
        // request.
        m_modeRequestTimes.clear();
        RequestRespawn();
    }
}

void SnowboardPawn::ApplyPendingMode() {
    if (IsModeChangePending()) {
        // m_pawnMode already holds the new mode when OnModeChanged runs, so code called from there
        // must use `previous` to learn what was left.
        const eSnowboardPawnMode previous = std::exchange(m_pawnMode, m_pendingPawnMode);
        OnModeChanged(previous, m_pawnMode);
    }
}

void SnowboardPawn::OnModeChanged(eSnowboardPawnMode previous, eSnowboardPawnMode current) {
    JumpDisabled = true;
    // The old timer has to go first, or its callback would allow jumping before the delay of this
    // latest change is over.
    StopTimer(m_jumpDelayTimer);
    m_jumpDelayTimer = SetTimer(m_stateChangeJumpDelay, [this] { JumpDisabled = false; });

    // The inAirFrom flags are set before OnPawnModeChanged is raised, and EndAir clears them after
    // it, so listeners can read them at take-off and at landing alike.
    if (current == InAir)
        BeginAir(previous);
    m_balance.Kick(GetBalanceInput());

    Raise(&SnowboardPawnComponent::OnPawnModeChanged, previous, current);
    if (previous == Grinding)
        Raise(&SnowboardPawnComponent::OnEndGrind, m_currentGrindTrick);
    else if (current == Grinding)
        Raise(&SnowboardPawnComponent::OnStartGrind, m_currentGrindTrick);

    if (current != InAir)
        OnGrabTrickFullyReleased();
    if (current == Idle)
        ResetHopTimer();
    if (previous == InAir)
        EndAir();
    m_airTime = 0.0f;

    // Cleared this late because OnEndGrind above still passes the trick to its listeners.
    if (previous == Grinding)
        SetCurrentGrindTrick({});
    if (previous == InAir)
        ForceReleaseGrab();
}

void SnowboardPawn::BeginAir(eSnowboardPawnMode previous) {
    // Or-ing keeps a flag that was set before this change. EndAir clears them all on the way out
    // of the air.
    inAirFromHalfpipe |= OnHalfpipeRecently() && MovingUpwards();
    inAirFromIdle |= previous == Idle;
    inAirFromGrind |= previous == Grinding;

    // A jump off a rail has had its push already, from the ejection.
    if (inAirFromJump && previous != Grinding)
        Raise(&SnowboardPawnComponent::OnPawnDoJump);
    else
        Raise(&SnowboardPawnComponent::OnPawnLeaveGround);
}

void SnowboardPawn::EndAir() {
    OnLand();
    inAirFromGrind = false;
    inAirFromHopForward = false;
    inAirFromJump = false;
    inAirFromHalfpipe = false;
    inAirFromIdle = false;
    jumpSide = eJumpSide::None;
}

void SnowboardPawn::RequestRespawn() {
    TQController* controller = Controller();
    // SnowboardBailPhysics may call this on every physics step, and the running wait swallows the
    // repeats. Without a controller no wait is started, so the next call tries afresh.
    if (!controller || m_respawnWait)
        return;
    controller->RequiresPawnRespawn = true;
    m_respawnWait = SetTimer(kRespawnWaitSeconds, [this] { m_respawnWait.reset(); });
}

void SnowboardPawn::NotifyRespawn() {
    StandAcrossSlope();
    PhysicsComponent().IdleFacing = GetAlongSlope(GetTransform().Right());
    NotifyTutorialSpawn();
}

void SnowboardPawn::NotifyTutorialSpawn() {
    StopTimer(m_respawnWait);
    m_draggedVelocityVector = GetAlongSlope(GetTransform().Right());
    // This only queues Idle, so m_pawnMode may still be the old mode while OnPawnRespawn is raised
    // below.
    SetPawnMode(Idle);
    Raise(&SnowboardPawnComponent::OnPawnRespawn);
}

// Outside Idle the call schedules itself again with the same reaction until the mode is Idle, so
// the reaction is held back rather than lost.
void SnowboardPawn::ReactWinLose(eWinLoseReaction reaction) {
    if (m_pawnMode == Idle)
        m_pendingWinLoseReaction = reaction;
    else
        SetTimer(kReactionRetrySeconds, [this, reaction] { ReactWinLose(reaction); });
}

void SnowboardPawn::ApplyPendingReaction() {
    // std::exchange returns the reaction that was current before, so the event goes out only when
    // the value changes.
    if (std::exchange(m_winLoseReaction, m_pendingWinLoseReaction) != m_pendingWinLoseReaction)
        Raise(&SnowboardPawnComponent::OnPawnReactWinLose, m_winLoseReaction);
}

} // namespace TQ_SnowboardGame
