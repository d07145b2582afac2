/*
 * Ties a goal to the player whose profile it was made for and feeds it that player's tricks.
 * SetOwnerAfterInstantiation finds the controller, whose possess events lead to the pawn's scoring
 * component, and each consumed trick then goes through CountTrick and CheckForOwner.
 */
#include "scoring/goals/SnowboardGoal.h"

#include "scoring/session/SnowboardGame.h"
#include "scoring/session/SnowboardPlayerState.h"
#include "scoring/tricks/SnowboardScoringComponent.h"

namespace TQ_SnowboardGame {

void SnowboardGoal::Describe(TypeBuilder<SnowboardGoal>& type) {
    type.Name("TQ_SnowboardGame.SnowboardGoal").Base<TQAchievement>();
}

void SnowboardGoal::SetOwnerAfterInstantiation(TQPlayerProfile& profile) {
    const SnowboardGame* game = SnowboardGame::Active();
    if (!game)
        return;
    const auto ridesForProfile = [&](const TQController* controller) {
        // Profiles are matched by address, so an equal copy would not find its owner.
        return controller->PlayerInfo()->SavedProfile() == &profile;
    };
    const std::vector<TQController*> controllers = game->Controllers();
    const auto owner = std::ranges::find_if(controllers, ridesForProfile);
    if (owner == controllers.end())
        return;

    m_controller = *owner;
    m_controller->OnPawnPosess.Subscribe(this, &SnowboardGoal::OnPawnPossess);
    m_controller->OnPawnUnposess.Subscribe(this, &SnowboardGoal::OnPawnUnpossess);
    // A pawn possessed before the subscription raises no further event, so it is hooked up by
    // hand.
    if (TQPawn* pawn = m_controller->Pawn())
        OnPawnPossess(*pawn);
}

void SnowboardGoal::OnDeactivate() {
    TQAchievement::OnDeactivate();
    // Templates, and goals whose owner was not found, have no controller to leave.
    if (m_controller) {
        m_controller->OnPawnPosess.Unsubscribe(this);
        m_controller->OnPawnUnposess.Unsubscribe(this);
    }
}

void SnowboardGoal::OnPawnPossess(TQPawn& pawn) {
    if (auto* scorer = pawn.GetComponent<SnowboardScoringComponent>())
        scorer->OnTrickConsumed.Subscribe(this, &SnowboardGoal::OnPointsAdded);
}

void SnowboardGoal::OnPawnUnpossess(TQPawn& pawn) {
    if (auto* scorer = pawn.GetComponent<SnowboardScoringComponent>())
        scorer->OnTrickConsumed.Unsubscribe(this);
}

void SnowboardGoal::OnPointsAdded(const SnowboardScoringTrick& trick) {
    // Counting comes first, so that the trick which reaches the target unlocks the goal itself and
    // not the one after it.
    CountTrick(trick);
    CheckForOwner();
}

void SnowboardGoal::CheckForOwner() {
    if (const SnowboardPlayerState* owner = Owner())
        CheckUnlocked(*owner->Profile());
}

SnowboardPlayerState* SnowboardGoal::Owner() const {
    return SnowboardPlayerState::Of(m_controller);
}

} // namespace TQ_SnowboardGame
