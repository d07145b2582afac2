// Grabs and slides.

#include "engine/core/Log.h"
#include "riding/physics/SnowboardPhysicsComponent.h"

namespace TQ_SnowboardGame {

using enum eSnowboardPawnMode;

namespace {

/// A rider this near to being over the rail, in metres, comes at it from neither side.
constexpr float kStraightOnOffset = 0.1f;

eGrindSide SideOfRail(float leftOffset) {
    if (std::abs(leftOffset) <= kStraightOnOffset)
        return eGrindSide::None;
    return leftOffset > 0.0f ? eGrindSide::Frontside : eGrindSide::Backside;
}

} // namespace

// This stores a wish and starts nothing. CheckForGrabStart and CheckForGrabRelease act on it
// later, and an empty trick is the wish to let go.
void SnowboardPawn::TryDoGrabTrick(SnowboardGrabTrick grab) {
    m_desiredGrabTrick = grab;
    m_replicatedDesiredGrabType = grab.Type();
}

void SnowboardPawn::TryReleaseGrab() {
    TryDoGrabTrick({});
    // While the animation is in the grab the target must stay, because CheckForGrabRelease needs
    // it to be set before it calls DoReleaseGrab, which also reports it to the components.
    if (!m_animationInGrab)
        m_targetGrabTrick = {};
}

void SnowboardPawn::CheckForGrabStart() {
    // After DoReleaseGrab the current trick is empty but both flags remain set until
    // OnGrabTrickFullyReleased, which keeps a new grab from starting while the last one is still
    // being let go.
    const bool handsFree = m_currentGrabTrick.IsNone() && !m_grabInProgress && !m_animationInGrab;
    const bool realAir = m_pawnMode == InAir && !inAirFromHopForward && !inAirFromIdle;
    if (m_desiredGrabTrick.IsNone() || !handsFree || !realAir)
        return;
    m_targetGrabTrick = m_desiredGrabTrick;
    m_grabInProgress = true;
    Raise(&SnowboardPawnComponent::OnPawnDoGrabTrick, m_desiredGrabTrick);
}

void SnowboardPawn::OnGrabTrickEngaged() {
    // The mode can change between the start of the grab and this call. Engaging then would mark a
    // grab as held outside the air.
    if (m_pawnMode != InAir)
        return;
    m_animationInGrab = true;
    m_currentGrabTrick = m_targetGrabTrick;
    Raise(&SnowboardPawnComponent::OnPawnGrabTrickEngaged, m_currentGrabTrick);
}

void SnowboardPawn::CheckForGrabRelease() {
    // Wishing for a different grab type also counts as letting go. The new wish stays stored, so
    // CheckForGrabStart can pick it up once the old grab is fully released.
    const bool stillHeld = !m_desiredGrabTrick.IsNone() && m_desiredGrabTrick.Type() == m_currentGrabTrick.Type();
    if (!m_targetGrabTrick.IsNone() && !stillHeld && m_animationInGrab && m_grabInProgress)
        DoReleaseGrab();
}

void SnowboardPawn::DoReleaseGrab() {
    Raise(&SnowboardPawnComponent::OnPawnGrabTrickReleased, m_targetGrabTrick);
    m_currentGrabTrick = {};
    // With the target empty, CheckForGrabRelease does not release the same grab again while the
    // two flags are still set.
    m_targetGrabTrick = {};
}

void SnowboardPawn::OnGrabTrickFullyReleased() {
    m_grabInProgress = false;
    m_animationInGrab = false;
}

void SnowboardPawn::ForceReleaseGrab() {
    TryDoGrabTrick({});
    // DoReleaseGrab raises its event unconditionally, so listeners get OnPawnGrabTrickReleased
    // with an empty trick when no grab was held.
    DoReleaseGrab();
    OnGrabTrickFullyReleased();
}

void SnowboardPawn::StartTryGrind(eGrindDirection direction) {
    if (m_pawnMode != InAir && m_pawnMode != OnGround)
        return;
    const SnowboardPhysicsComponent& physics = PhysicsComponent();
    // The offset runs from the rail to the rider's grind point, and its share along the pawn's
    // left decides the side: 0.3 m gives Frontside, -0.3 m Backside and 0.05 m None.
    const Vector3 offset = physics.GetWorldGrindPoint() - physics.ClosestGrindTrackPoint().Position;
    SetCurrentGrindTrick({direction, SideOfRail(Dot(-GetTransform().Right(), offset))});
    Raise(&SnowboardPawnComponent::OnPawnStartTryGrind, m_currentGrindTrick);
}

void SnowboardPawn::EndTryGrind() {
    // Once the rider is on the rail the trick must survive the end of the attempt. OnModeChanged
    // clears it when the grind is over.
    if (m_pawnMode == Grinding)
        return;
    for (SnowboardPawnComponent* component : m_allComponents) {
        if (component)
            component->OnPawnEndTryGrind(m_currentGrindTrick);
        else
            Log::Error("NULL COMPONENT!");
    }
    SetCurrentGrindTrick({});
}

void SnowboardPawn::SetCurrentGrindTrick(SnowboardGrindTrick grind) {
    // The trick and its two replicated parts are written together so that they cannot drift apart.
    m_currentGrindTrick = grind;
    m_replicatedCurrentGrindTrick = grind.GrindType();
    m_replicatedCurrentGrindSide = grind.Side;
}

void SnowboardPawn::UpdateBalance() {
    if (IsSimulatedProxy())
        return;
    if (m_pawnMode != Grinding) {
        m_balancePosition = 0.0f;
        m_balance.Reset();
        return;
    }
    m_balancePosition = m_balance.Advance(m_balancePosition, GetBalanceInput(), GetBalanceMultiplier(), Time::Delta());
    // The balance may run from -1 to 1, with 0 as the centre where every grind starts. At -1.05
    // the rider is ejected to the left, at 1.05 to the right.
    if (std::abs(m_balancePosition) > 1.0f)
        OnLostGrindBalance();
}

void SnowboardPawn::OnLostGrindBalance() {
    Raise(&SnowboardPawnComponent::OnPawnLostGrindBalance);
    EjectFromGrind(m_balancePosition < 0.0f ? eGrindEjectDirection::Left : eGrindEjectDirection::Right);
}

void SnowboardPawn::EjectFromGrind(eGrindEjectDirection direction) {
    if (!IsSimulatedProxy())
        Raise(&SnowboardPawnComponent::OnPawnEjectFromGrind, direction);
}

} // namespace TQ_SnowboardGame
