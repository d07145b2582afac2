/*
 * Keeps the EXP balance on the profile strip in step with the profile, with stat upgrades that are
 * still pending, and with EXP from rewards and achievements.
 */
#include "customisation/room/CharacterRoomHandler.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "platform/mediation/TQMediationController.h"
#include "ui/Services.h"
#include "ui/popup/PopUpController.h"
#include "ui/screens/ProfileStrip.h"

namespace TQ_SnowboardGame::UI {

void CharacterRoomHandler::ConfigProfile() {
    Strip()->Refresh();
    // Refresh comes first, then the balance left after pending upgrades replaces it. m_upgrade
    // must already be filled.
    if (m_upgrade->PendingTotal() > 0)
        PreviewTotalPTS();
}

void CharacterRoomHandler::PreviewTotalPTS() {
    Strip()->ShowBalance(m_upgrade->BalanceLeft());
}

void CharacterRoomHandler::ChangeNameText(const std::string&) {
    ConfigProfile();
}

void CharacterRoomHandler::UpdateProfileExpInfo(int exp) {
    ConfigProfile();
    ShowExpPopup(exp);
}

bool CharacterRoomHandler::CanOfferFreeExp() const {
    // Mediation() is used only once ads are known to be available.
    return AreAdsAvailable() && Services::Mediation()->HasRewardSupport();
}

void CharacterRoomHandler::HandleUserReward(int reward) {
    m_video.PayReward(reward);
}

void CharacterRoomHandler::OnAchievementUnlocked(int aExpValue) {
    currentProfile->AddEXP(aExpValue);
    Strip()->UpdateCashGain(aExpValue);
}

} // namespace TQ_SnowboardGame::UI
