/*
 * Runs the upgrade page: PreviewAddOn stages steps in m_upgrade, and then OnUpgradeConfirm saves
 * them or OnUpgradeBack cancels them. Both ways out end in CloseUpgradePanel.
 */
#include "customisation/room/CharacterRoomHandler.h"
#include "gamedata/definitions/SnowboardBoardDefinition.h"
#include "platform/services/ReviewRequest.h"
#include "ui/screens/ProfileStrip.h"

namespace TQ_SnowboardGame::UI {

namespace {

constexpr float kTotalShownSeconds = 2.0f;

} // namespace

void CharacterRoomHandler::PreviewAddOn(eStatType stat) {
    const SnowboardCharacterDefinition& rider = CurrentCharacterDefinition();
    // Read before StageStep, because a staged step raises the level, and the price would then be
    // that of the step after it.
    const int cost = m_upgrade->Level(rider, stat).NextStepCost();
    switch (m_upgrade->StageStep(rider, stat)) {
    case UpgradePlan::Staging::Full: PlaySoundById(UISound::LOCKED_SOUND); break;
    case UpgradePlan::Staging::NotEnoughExp: ShowNotEnoughExp(cost); break;
    case UpgradePlan::Staging::Staged:
        PlaySoundById(UISound::PURCHASE_CONFIRM);
        Strip()->ShowPTSDeduction(cost);
        PreviewTotalPTS();
        AdjustUpgradeBars();
        break;
    }
}

void CharacterRoomHandler::AdjustUpgradeBars() {
    const SnowboardCharacterDefinition& rider = CurrentCharacterDefinition();
    const SnowboardBoardDefinition& board = CurrentBoardDefinition();
    // The bars include the boost of the current board, so they show more than the rider's own
    // level.
    for (const StatRow& row : m_statRows)
        row.UpdateBar(m_upgrade->Level(rider, row.Stat()), board.GetStatBoost(row.Stat()));
}

void CharacterRoomHandler::AdjustPreview() {
    m_upgrade->TakeLastAddOns();
    PreviewTotalPTS();
    ResetPrevRecord();
}

void CharacterRoomHandler::OnUpgradeConfirm() {
    const SnowboardCharacterDefinition& rider = CurrentCharacterDefinition();
    // With nothing to pay for, no deduction is shown.
    if (const int paid = m_upgrade->SaveUpgrade(rider); paid > 0)
        Strip()->ShowPTSDeduction(paid, kTotalShownSeconds);
    if (m_upgrade->ClaimReview(rider))
        ReviewRequest::Request("", "");
    CloseUpgradePanel();
}

void CharacterRoomHandler::OnUpgradeBack() {
    m_upgrade->CancelUpgrade();
    Strip()->HidePTSDeduction();
    ConfigProfile();
    CloseUpgradePanel();
}

void CharacterRoomHandler::CloseUpgradePanel() {
    // Lets CanChangeState accept the tabs again. The PopNav below matches the push made when the
    // page slid in.
    isUpgrading = false;
    PlaySoundById(UISound::CLICK_SOUND);
    SyncSlideOut(LockerRoomState::PlayerSelection);
    PopNav();
}

} // namespace TQ_SnowboardGame::UI
