// Landing, falling and getting up again.

#include "engine/core/Log.h"
#include "riding/physics/SnowboardPhysicsComponent.h"

namespace TQ_SnowboardGame {

using enum eSnowboardPawnMode;

// Components hear of every landing, because the event is raised before the short airs are sorted
// out. An air of 0.5 s or less, or one that ends on a rail, cannot cause a fall here.
void SnowboardPawn::OnLand() {
    ResetHopTimer();
    Raise(&SnowboardPawnComponent::OnPawnLand);
    if (m_airTime <= m_landing.minAirtimeToBail || m_pendingPawnMode == Grinding)
        return;

    // A grab still held at touchdown is a fall at any angle.
    if (m_targetGrabTrick != SnowboardGrabTrick{}) {
        ForceReleaseGrab();
        Bail(eBailType::None);
    }
    // With the default 0.5 s, a stick let go 0.3 s before landing leaves the angle to be checked,
    // while 0.6 s skips the check.
    const bool stillSpinning = m_timeSinceLastSpinInput < m_landing.noInputBailInvaunerabilityTime;
    if (stillSpinning && IsLandingSideways() && !inAirFromHopForward)
        Bail(DetermineBailType());
}

bool SnowboardPawn::IsLandingSideways() const {
    return m_landing.IsSideways(Body().Velocity(), GetTransform().Forward());
}

eBailType SnowboardPawn::DetermineBailType() const {
    // The board's right side decides which way the rider goes down: moving towards it slides
    // forward.
    const bool chestFirst = Dot(Body().Velocity(), GetTransform().Right()) > 0.0f;
    return chestFirst ? eBailType::SlideForward : eBailType::SlideBackward;
}

void SnowboardPawn::Bail(eBailType type) {
    if (type == eBailType::None) {
        // Exactly 19 m/s is still a plain Fall by default.
        const float speed = Length(PhysicsComponent().GetVelocityVectorAlongSurface());
        type = speed > m_landing.extremeBailSpeed ? eBailType::Extreme : eBailType::Fall;
    }
    // The type is stored before the mode changes, so whatever reacts to either step can read it. A
    // simulated proxy raises the event too, but does not change its own mode.
    bailType = type;
    if (!IsSimulatedProxy())
        SetPawnMode(Bailed);
    Raise(&SnowboardPawnComponent::OnPawnBail);
}

void SnowboardPawn::OnStartRecoverFromBail() {
    if (m_pawnMode != Bailed)
        return;
    recoveringFromBail = true;
    Raise(&SnowboardPawnComponent::OnPawnStartRecoverFromBail);
}

void SnowboardPawn::OnFinishedRecoverFromBail() {
    // Calls that arrive after the rider has left the Bailed mode, by a respawn for example, are
    // ignored.
    if (m_pawnMode != Bailed)
        return;
    SetPawnMode(OnGround);
    recoveringFromBail = false;
    Raise(&SnowboardPawnComponent::OnPawnFinishRecoverFromBail);
}

void SnowboardPawn::OnRecoverFromBailInterrupted() {
    Log::Info("OnRecoverFromBailInterrupted");
    if (m_pawnMode != Bailed)
        return;
    // The mode stays Bailed, so the recovery can be started again.
    recoveringFromBail = false;
    Raise(&SnowboardPawnComponent::OnPawnRecoverFromBailInterrupted);
}

} // namespace TQ_SnowboardGame
