/*
 * Serves the option menu's buttons that lead elsewhere: the tutorial, the trick list, the player's
 * own music and two web pages. The web pages share TryOpenURL, which checks the connection, keeps
 * the address in urlToOpen and asks for confirmation. The popup then calls OnOpenURL by name.
 * ClickOnlineFeature is also the gate for the account buttons.
 */
#include "customisation/options/OptionMenuHandler.h"
#include "engine/core/Localization.h"
#include "engine/core/Settings.h"
#include "gamedata/SnowboardConst.h"
#include "platform/TQApplication.h"
#include "ui/popup/PopUpController.h"
#include "ui/screens/TutorialStart.h"
#include "ui/sound/UISoundController.h"
#include "ui/text/EN_LANG.h"

namespace TQ_SnowboardGame::UI {

namespace {

// Logs which feature was pressed and plays the click, so callers must not play it again.
void ClickFeature(const std::string& feature) {
    Utils::LogEventWithParameter("Options_MiscFeaturesClicked", "MiscFeaturesClicked", feature);
    PlayUISound(UISound::CLICK_SOUND);
}

} // namespace

void OptionMenuHandler::DescribeLinks(TypeBuilder<OptionMenuHandler>& type) {
    type.Method("HowToPlay", &OptionMenuHandler::HowToPlay);
    type.Method("OnShowTutorial", &OptionMenuHandler::OnShowTutorial);
    type.Method("MoveList", &OptionMenuHandler::MoveList);
    type.Method("OwnMusic", &OptionMenuHandler::OwnMusic);
    type.Method("OnTermsSite", &OptionMenuHandler::OnTermsSite);
    type.Method("OnTosSite", &OptionMenuHandler::OnTosSite);
    type.Method("OnOpenURL", &OptionMenuHandler::OnOpenURL);
}

// Only asks; the tutorial starts when the popup calls OnShowTutorial by its registered name.
void OptionMenuHandler::HowToPlay() {
    ClickFeature("TutorialShowing");
    PopUpController::Require().ShowLargeYesNoPopup(Localization::Text("tutorialv2_popup_desc_tutorial_start"),
                                                   Localization::Text("tutorialv2_popup_title_tutorial"), this,
                                                   "OnShowTutorial");
}

void OptionMenuHandler::OnShowTutorial() {
    StartTutorial(*this);
}

void OptionMenuHandler::MoveList() {
    ClickFeature("TricklistShowing");
    SnowboardConst::ShowTrickList();
}

void OptionMenuHandler::OwnMusic() {
    ClickFeature("OwnMusicUse");
    // With no sound controller there is nothing to stop, and the press is just logged.
    if (UISoundController* sound = UISoundController::GetInstance())
        sound->StopUIMusic();
}

void OptionMenuHandler::OnTermsSite() {
    TryOpenURL(Settings::Get("links.privacyPolicy").AsString());
}

void OptionMenuHandler::OnTosSite() {
    TryOpenURL(Settings::Get("links.termsOfService").AsString());
}

// Takes the address by value so that it can be moved into urlToOpen.
void OptionMenuHandler::TryOpenURL(std::string url) {
    if (!ClickOnlineFeature())
        return;
    // An address missing from the settings gets the same popup as a lost connection, and the
    // question is never shown.
    if (url.empty()) {
        ShowInternetErrorPopup();
        return;
    }
    // Must be set before the popup opens, since OnOpenURL receives no argument and reads the
    // address from here.
    urlToOpen = std::move(url);
    PopUpController::Require().ShowLargeYesNoPopup(Localization::Text(EN_LANG::OPEN_URL),
                                                   Localization::Text(EN_LANG::WARNING_TEXT), this, "OnOpenURL");
}

void OptionMenuHandler::OnOpenURL() {
    TQPlugin::TQApplication::OpenURL(urlToOpen);
}

// Plays the click whether online or not, and shows the error popup itself when offline. Callers
// need only return on false.
bool OptionMenuHandler::ClickOnlineFeature() {
    PlaySoundById(UISound::CLICK_SOUND);
    const bool isOnline = TQPlugin::TQApplication::IsOnline();
    if (!isOnline)
        ShowInternetErrorPopup();
    return isOnline;
}

void OptionMenuHandler::ShowInternetErrorPopup() {
    PopUpController::Require().ShowSmallInfoPopup(Localization::Text(EN_LANG::IN_APP_ERROR),
                                                  Localization::Text(EN_LANG::WARNING_TEXT));
}

} // namespace TQ_SnowboardGame::UI
