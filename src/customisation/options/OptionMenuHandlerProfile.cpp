/*
 * Fills the option menu's profile page and handles renaming and resetting the current profile.
 * CareerDetails turns the profile and the game database into labelled texts, and
 * DisplayProfileDetail writes them to the page. Renaming goes through a name popup and TryRename.
 * A reset, once confirmed, clears the career and then brings the settings, details and e-mail back
 * in line with the profile.
 */
#include "customisation/options/OptionMenuHandler.h"
#include "engine/core/Localization.h"
#include "engine/gui/GuiText.h"
#include "framework/session/TQWorldInfo.h"
#include "gamedata/SnowboardGameDatabase.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "platform/games/TQGameNetwork.h"
#include "scoring/goals/SnowboardAchievementController.h"
#include "ui/Services.h"
#include "ui/popup/PopUpController.h"
#include "ui/screens/ProfileStrip.h"
#include "ui/text/EN_LANG.h"

namespace TQ_SnowboardGame::UI {

namespace {

// One line of the page: label is the name of the text part to fill, not a text to show, and text
// is its value.
struct Detail {
    const char* label;
    std::string text;
};

// Gives texts such as "12/40".
std::string OutOf(int unlocked, int total) {
    return fmt::format("{}/{}", unlocked, total);
}

// Collects the texts without touching the page, so a new line needs an entry here and a part of
// the same name in the scene. Outfits and characters share one line: 3 of 10 outfits and 2 of 5
// characters give "5/15".
std::vector<Detail> CareerDetails(SnowboardPlayerProfile& profile) {
    const SnowboardGameDatabase& content = *SnowboardGameDatabase::Instance();
    return {
        {"1_NAME", profile.playerName},
        {"2_CAREER_TOTAL", Localization::Grouped(profile.careerPoints)},
        {"3_EXP_POINT", Localization::Grouped(profile.profileEXP)},
        {"4_ACHIEVEMENT", OutOf(content.GetUnlockedAchievementCount(&profile), content.AchievementDefinitions.Count())},
        {"5_OBJECTIVES", OutOf(content.GetTotalUnlockedObjectiveCount(&profile), content.GetTotalObjectiveCount())},
        {"6_LOCATION", OutOf(content.GetUnlockedLevelCountForProgress(&profile), content.GetLevelCountForProgress())},
        {"7_OUTFIT", OutOf(content.GetUnlockedOutfitCountForProgress() + content.GetUnlockedCharacterCountForProgress(),
                           content.GetOutfitCountForProgress() + content.GetCharacterCountForProgress())},
        {"8_BOARD_TRUCK_WHEEL", OutOf(content.GetUnlockedBoardCountForProgress(), content.GetBoardCountForProgress())},
        {"9_PROGRESS", fmt::format("{}%", profile.GetProgress())},
    };
}

void ResetCareer(SnowboardPlayerProfile& profile) {
    // Kept aside and put back after the reset, so that starting a new career doesn't change
    // whether the update popup counts as shown.
    const bool hadShownUpdatePopup = profile.hasShownUpdatePopup;
    profile.Reset();

    TQWorldInfo& world = *TQWorldInfo::Instance();
    const std::string name = UIController::GetDefaultPlayerName();
    // Falls back to the constant name when the default one isn't valid, so the player is left with
    // a name either way.
    world.GetMainPlayer()->SetName(Utils::IsValidPlayerName(name) ? name
                                                                  : std::string(TQPlayerInfo::DEFAULT_PLAYERNAME));
    world.previousGameResults = nullptr;
    // Drops achievements still queued from the career that has just been wiped.
    if (SnowboardAchievementController* achievements = SnowboardAchievementController::Instance())
        achievements->ClearAchievementQueue();
    profile.hasShownUpdatePopup = hadShownUpdatePopup;
    // The game network may be absent; then only the local data is reset.
    if (TQPlugin::TQGameNetwork* network = Services::GameNetwork())
        network->ResetAchievements();
}

} // namespace

void OptionMenuHandler::DescribeProfile(TypeBuilder<OptionMenuHandler>& type) {
    type.Method("ProfileRename", &OptionMenuHandler::ProfileRename);
    type.Method("ForceForProfile", &OptionMenuHandler::ForceForProfile);
    type.Method("OnConfirmSaveProfile", &OptionMenuHandler::OnConfirmSaveProfile);
    type.Method("OnRenameCancel", &OptionMenuHandler::OnRenameCancel);
    type.Method("ProfileResetData", &OptionMenuHandler::ProfileResetData);
    type.Method("OnResetYes", &OptionMenuHandler::OnResetYes);
}

void OptionMenuHandler::ConfigProfile() {
    // clang-format off
    static constexpr ControlEntry kControls[] = {
        // part         method              left                           right        up                      down
        {"BTN_FB",      "OnFaceBook",       "BTN_BACK",                    "BTN_RESET", "BTN_TWITTER BTN_MAIL", "BTN_BACK"},
        {"BTN_TWITTER", "OnTwitter",        "BTN_BACK",                    "BTN_RESET", "BTN_MAIL",             "BTN_FB BTN_BACK"},
        {"BTN_RENAME",  "ProfileRename",    "BTN_BACK",                    "BTN_RESET", "PROFILES_BTN",         "BTN_MAIL"},
        {"BTN_MAIL",    "OnEmail",          "BTN_BACK",                    "BTN_RESET", "BTN_RENAME",           "BTN_TWITTER BTN_BACK"},
        {"BTN_RESET",   "ProfileResetData", "BTN_FB BTN_TWITTER BTN_MAIL", "",          "PROFILES_BTN",         "BTN_BACK"},
    };
    // clang-format on
    AddControls(kControls);
    ConfigAccounts();
    Part<GuiText>("TEXT_PROFILE_TITLE").SetKey(EN_LANG::PROFILE_TITLE_TEXT);
    Part<GuiText>("TEXT_DETAIL_TITLE").SetKey(EN_LANG::PROFILE_DETAIL_TEXT);
    DisplayProfileDetail();
    // Redraws the details when the strip's roll has finished, not while it is still moving.
    Strip()->onRollFinished.Subscribe(this, &OptionMenuHandler::DisplayProfileDetail);
}

// Writes whatever currentProfile holds now, so call it again after a change to the profile. The
// e-mail line isn't part of it; ShowEmail draws that.
void OptionMenuHandler::DisplayProfileDetail() {
    Part<GuiText>("TEXT_NAME").SetText(currentProfile->playerName);
    for (const Detail& detail : CareerDetails(*currentProfile))
        Part<GuiText>(detail.label).SetText(detail.text);
    Strip()->Refresh();
}

void OptionMenuHandler::ProfileRename() {
    PlaySoundById(UISound::CLICK_SOUND);
    AskForName("");
}

// onCancel is the name of the method to call when the popup is cancelled. ProfileRename passes an
// empty one, so cancelling a plain rename names no method.
void OptionMenuHandler::AskForName(std::string onCancel) {
    PopUpController::Require().TakeUserName("", this, "OnConfirmSaveProfile", std::move(onCancel), /*hideCancel=*/false,
                                            /*isEmail=*/false, "popup_title_profile_name", EN_LANG::NEW_PROFILE,
                                            /*openNativeKeyboard=*/true);
}

// TryRename decides whether the text is accepted, and is handed ForceForProfile as a method name.
// The log line is written only on success, with the name the profile then holds.
void OptionMenuHandler::OnConfirmSaveProfile(const std::string& text) {
    if (TryRename(text, "ForceForProfile"))
        Log::Info("{}", currentProfile->playerName);
}

void OptionMenuHandler::ProfileResetData() {
    PlaySoundById(UISound::CLICK_SOUND);
    PopUpController::Require().ShowLargeYesNoPopup(Localization::Text(EN_LANG::ARE_YOU_SURE),
                                                   Localization::Text(EN_LANG::RESET_TITLE), this, "OnResetYes");
}

// The order matters: the profile is reset first, and the calls after it read the new values.
// SyncGameSettings also replaces the saved settings, since a later OnRollBack would otherwise
// bring back those from before the reset.
void OptionMenuHandler::OnResetYes() {
    Utils::LogEventWithParameter("Options_ProfileReset", "ProfileReset", "ProfileReset");
    PlaySoundById(UISound::CLICK_SOUND);
    ResetCareer(*currentProfile);
    SyncGameSettings();
    DisplayProfileDetail();
    ShowEmail();
}

} // namespace TQ_SnowboardGame::UI
