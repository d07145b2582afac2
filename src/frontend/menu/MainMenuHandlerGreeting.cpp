/*
 * Takes the player through a queue of greeting steps once the opening is over. Each step either
 * calls NextPopup at once or opens a popup that is given "NextPopup" to call back. A step that
 * does neither would stall the queue, and OnQueueComplete would not follow.
 */
#include "engine/core/Localization.h"
#include "engine/core/Text.h"
#include "engine/gui/Gui.h"
#include "framework/session/TQWorldInfo.h"
#include "frontend/ScreenSupport.h"
#include "frontend/SnowboardDailyReward.h"
#include "frontend/menu/MainMenuHandler.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "platform/device/TQEtcetera.h"
#include "platform/settings/TQBuildInfo.h"
#include "ui/Utils.h"
#include "ui/popup/PopUpController.h"
#include "ui/text/EN_LANG.h"

namespace TQ_SnowboardGame::UI {

using Localization::Text;

void MainMenuHandler::AnimComplete() {
    // Set together with the unlock, since OnAppPause and OnGamePadOpen use this flag to tell
    // whether the menu may take input.
    m_isOpen = true;
    Gui::SpriteInput().ClearLock();
    m_popupQueue = {
        [this] { CheckVersion(); },     [this] { CheckAmazonTVTips(); },         [this] { CreateProfile(); },
        [this] { CheckUpdatePopup(); }, [this] { CheckShowDailyRewardPopup(); }, [this] { CheckPendingReward(); }};
    NextPopup();
}

void MainMenuHandler::OnQueueComplete() {
    PresentAchievements();
    RestoreHighlight();
}

void MainMenuHandler::CheckAmazonTVTips() {
    // Off Fire TV the exchange is skipped and the flag stays unset. On it, the exchange returns
    // the old value and sets the flag, so the tip appears once per profile.
    if (!TQEtcetera::IsAmazonFireTV() || std::exchange(SnowboardPlayerProfile::Current()->hasShownFireTVTip, true))
        NextPopup();
    else
        PopUpController::Require().ShowInfoPopup(Text("tip_firetv_calibration"), Text(EN_LANG::TIPS_TITLE), this,
                                                 "NextPopup");
}

void MainMenuHandler::CreateProfile() {
    SnowboardPlayerProfile& profile = *SnowboardPlayerProfile::Current();
    if (profile.hasShownCreatePopfile || Utils::IsValidPlayerName(profile.playerName)) {
        NextPopup();
        return;
    }
    // Set before any name is tried, so the player is not asked again on a later visit, even after
    // dismissing the prompt.
    profile.hasShownCreatePopfile = true;
    profile.playerName = GetDefaultPlayerName();
    // The copy keeps the argument independent of profile.playerName, which renaming may overwrite.
    if (Utils::IsValidPlayerName(profile.playerName))
        OnConfirmNameChange(std::string(profile.playerName));
    else
        ReTryName();
}

void MainMenuHandler::ReTryName() {
    PopUpController::Require().TakeUserName("", this, "OnConfirmNameChange", "NextPopup", false, false,
                                            "popup_create_profile_name_title", "popup_create_profile_name", false);
}

void MainMenuHandler::OnConfirmNameChange(const std::string& text) {
    // Default and typed names both pass through here. On a refusal the queue does not advance;
    // "ReTryName" is handed over as the way back to the prompt.
    if (!TryRename(text, "ReTryName"))
        return;
    SaveLocalProfiles();
    NextPopup();
}

void MainMenuHandler::CheckUpdatePopup() {
    const TQ_BuildInfo::TQBuildInfo* build = TQ_BuildInfo::TQBuildInfo::GetInfo();
    // The flag is touched only in a content build, so other builds do not use up the one showing.
    if (!build || !build->IsContentBuild() ||
        std::exchange(SnowboardPlayerProfile::Current()->hasShownUpdatePopup, true)) {
        NextPopup();
        return;
    }
    PopUpController::Require().ShowContentUpdatePopup(
        Text("update_start_popup_content1_intro"), Text("update_start_popup_content2_list"),
        Text("update_start_popup_content3_end"), Text("update_start_popup_content_title"), this, "NextPopup");
}

void MainMenuHandler::CheckShowDailyRewardPopup() {
    if (!SnowboardDailyReward::TryShowDailyRewardPopup(this, "NextPopup"))
        NextPopup();
}

} // namespace TQ_SnowboardGame::UI
