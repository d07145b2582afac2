/*
 * Runs queued UI steps one at a time and handles the player's name. A queued step either shows a
 * popup, passing the name of the method to call when it is done, or goes straight on through
 * NextPopup. The queue therefore moves only when a step or its callback calls NextPopup. Name
 * entry is a loop of its own, in which a refused name leads back to the input popup.
 */
#include "engine/core/Localization.h"
#include "engine/core/Text.h"
#include "framework/session/TQWorldInfo.h"
#include "gamedata/SnowboardConst.h"
#include "gamedata/SnowboardPluginHandler.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "platform/TQPlugins.h"
#include "platform/analytics/SnowboardAnalyticsHelper.h"
#include "platform/games/TQGameNetwork.h"
#include "platform/mediation/TQMediationController.h"
#include "platform/web/TQVersionCheck.h"
#include "ui/Services.h"
#include "ui/Utils.h"
#include "ui/popup/PopUpController.h"
#include "ui/screens/ProfileStrip.h"
#include "ui/screens/UIController.h"
#include "ui/text/EN_LANG.h"
#include "ui/text/Texts.h"

namespace TQ_SnowboardGame::UI {

void UIController::NextPopup() {
    if (m_popupQueue.empty()) {
        OnQueueComplete();
        return;
    }
    // The step is moved out and popped before it runs, because it may call NextPopup itself and
    // change the queue.
    const std::function<void()> item = std::move(m_popupQueue.front());
    m_popupQueue.pop_front();
    item();
}

void UIController::CheckVersion() {
    // Reading the flag also clears it, so the popup shows once for each time the flag is set.
    if (!std::exchange(SnowboardPluginHandler::GetInstance()->showVersionPopup, false)) {
        NextPopup();
        return;
    }
    PopUpController::Require().ShowLargeInfoPopup(Localization::Text(SnowboardConst::VersionPopup()),
                                                  Localization::Text("popup_app_update"), this, "OnCheckVersionDone");
}

void UIController::OnCheckVersionDone() {
    // The queue goes on even when there is no version check to open the market with.
    if (Plugins() && Plugins()->VersionCheck())
        Plugins()->VersionCheck()->GoToMarket();
    NextPopup();
}

void UIController::CheckPendingReward() {
    const int amount = Services::Mediation() ? Services::Mediation()->ConsumePendingReward() : 0;
    if (amount < 1) {
        NextPopup();
        return;
    }
    Log::Info("Received pendingreward of {}", amount);
    SnowboardAnalyticsHelper::LogResourceEvent(amount, SnowboardAnalyticsHelper::eResourceEventItemType::Reward,
                                               "PendingReward");
    SnowboardPlayerProfile::Current()->AddEXP(amount);
    UpdateProfileExpInfo(amount);
    // The popup names this same method as its callback, so the reward is checked again afterwards,
    // and the queue moves on only when the amount is below 1.
    ShowExpPopup(amount, "CheckPendingReward");
}

void UIController::ShowExpPopup(std::int64_t exp, std::string onDone) {
    PopUpController::Require().ShowSmallInfoPopup(TextWith("popup_experience_points_text", exp),
                                                  Localization::Text(EN_LANG::SUCCESSFUL_TEXT), this,
                                                  std::move(onDone));
}

// The amount is not used: the strip is only told to refresh, so the profile must be changed before
// this call.
void UIController::UpdateProfileExpInfo(int) {
    if (ProfileStrip* strip = Strip())
        strip->Refresh();
}

void UIController::ChangeNameText(const std::string&) {
    if (ProfileStrip* strip = Strip())
        strip->Refresh();
}

void UIController::HandleOnNameInputEvent() {
    PopUpController::Require().TakeUserName("", this, "OnConfirmNameChange", "", false, false,
                                            "popup_title_profile_name", EN_LANG::NEW_PROFILE, true);
}

void UIController::OnConfirmNameChange(const std::string& textInput) {
    TryRename(textInput, "HandleOnNameInputEvent");
}

// Cleans and upper-cases the text first, so the name that is checked is exactly the one stored. On
// refusal the player keeps the old name, and onRefused names the method to call after the warning.
bool UIController::TryRename(std::string_view text, std::string onRefused) {
    const std::string name = ToUpper(Utils::ValidateName(text));
    if (!Utils::IsValidPlayerName(name)) {
        PopUpController::Require().ShowLargeInfoPopup(Localization::Text(EN_LANG::NOT_VALID_NAME),
                                                      Localization::Text(EN_LANG::WARNING_TEXT), this,
                                                      std::move(onRefused));
        return false;
    }
    TQWorldInfo::Instance()->GetMainPlayer()->SetName(name);
    ChangeNameText(name);
    return true;
}

std::string UIController::GetDefaultPlayerName() {
    std::string alias = Services::GameNetwork() ? Services::GameNetwork()->GetPlayerAlias() : "";
    Log::Info("Player Alias={}", alias);
    if (!alias.empty()) {
        alias = Utils::ValidateName(alias);
        Log::Info("Valid Player Alias={}", alias);
    }
    // An alias that fails the check gives way to the localized default, and either one is
    // upper-cased.
    return ToUpper(Utils::IsValidPlayerName(alias) ? alias : Localization::Text("default_player_name"));
}

} // namespace TQ_SnowboardGame::UI
