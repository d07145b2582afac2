/*
 * For the current grab trick, each pass looks up an offset and moves one hand by it from its
 * animated position. The weight starts at zero, so a grab shows no correction until
 * TransitionToIKWeight has raised it.
 */
#include "presentation/rider/SnowboardHandIK.h"

#include "engine/animation/Animator.h"
#include "framework/session/TQWorldInfo.h"
#include "riding/SnowboardPawn.h"

namespace TQ_SnowboardGame {

void SnowboardHandIK::GrabHandLocalOffset::Describe(TypeBuilder<GrabHandLocalOffset>& type) {
    type.Name("TQ_SnowboardGame.SnowboardHandIK.GrabHandLocalOffset");
    type.Field("offset", &GrabHandLocalOffset::offset);
    type.Field("grabType", &GrabHandLocalOffset::grabType);
    type.Field("hand", &GrabHandLocalOffset::hand);
}

void SnowboardHandIK::Describe(TypeBuilder<SnowboardHandIK>& type) {
    type.Name("TQ_SnowboardGame.SnowboardHandIK").Base<SnowboardIK>();
    type.Field("ikGoals", &SnowboardHandIK::m_ikGoals);
}

void SnowboardHandIK::OnActivate() {
    SnowboardIK::OnActivate();
    m_pawn = GetObject().GetComponentInParent<SnowboardPawn>();
    // Overrides the base class's starting weight of 1.
    m_ikWeight = 0.0f;
    if (WorldInfo() && WorldInfo()->HasNetworkConnected())
        SetEnabled(false);
}

void SnowboardHandIK::OnIKPass(Animator& animator, int) {
    // Both hands are released first, so a hand moved for an earlier grab does not keep its weight
    // when the trick or the stance changes.
    animator.SetIKPositionWeight(IKGoal::LeftHand, 0.0f);
    animator.SetIKPositionWeight(IKGoal::RightHand, 0.0f);
    // The first entry for a grab type wins.
    const auto grab = std::ranges::find(m_ikGoals, m_trick.Type(), &GrabHandLocalOffset::grabType);
    if (grab == m_ikGoals.end() || !m_pawn)
        return;

    const bool reversed = m_pawn->reversedStance;
    // The outer comparison works as an exclusive or. Rear gives false != false, the left hand;
    // with a reversed stance it gives true != false, the right.
    const IKGoal hand = reversed != (grab->hand != eGrabHand::Rear) ? IKGoal::RightHand : IKGoal::LeftHand;
    // A reversed stance mirrors the offset sideways to suit the other hand.
    const Vector3 offset = grab->offset * Vector3(reversed ? -1.0f : 1.0f, 1.0f, 1.0f);
    animator.SetIKPositionWeight(hand, m_ikWeight);
    animator.SetIKPosition(hand, animator.IKPosition(hand) + GetTransform().DirectionToWorld(offset));
}

} // namespace TQ_SnowboardGame
