/*
 * Runs the frame of a three-page screen: opening it, switching pages, moving the highlight and
 * leaving. OnBegin fills the pages and shows one; after that the tab methods go through
 * SyncSettingsBTN to ShowPage, which reads the kPages table. The chosen page is kept in the static
 * currentState, so it survives a reload of the scene. Overlays such as popups report through
 * OnPopupOpen and OnPopupDone, which suspend the highlight in between.
 */
#include "customisation/options/OptionMenuHandler.h"

#include "engine/gui/GuiToggle.h"
#include "framework/session/SnowboardCheat.h"
#include "gamedata/SnowboardConst.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "ingame/help/TrickListHandler.h"
#include "ingame/help/TutorialHandler.h"
#include "platform/TQPlugins.h"
#include "platform/analytics/TQAnalytics.h"
#include "platform/device/TQEtcetera.h"
#include "platform/services/TQTwitter.h"
#include "riding/input/TQInput_Old.h"
#include "ui/Services.h"
#include "ui/popup/PopUpController.h"
#include "ui/screens/ProfileStrip.h"

namespace TQ_SnowboardGame::UI {

namespace {

using State = OptionMenuHandler::OptionMenuState;

struct Page {
    State state;
    const char* tab;
    const char* group;
    const char* titleKey;
};

// ShowPage and IsTab walk this table, so a further page needs a row here as well as a bar entry
// and a registered method.
constexpr Page kPages[] = {
    {State::GameSettings, "SETTINGS_BTN", "SETTINGS", "game_options_title"},
    {State::ProfileSettings, "PROFILES_BTN", "PROFILES", "game_options_profiles_title"},
    {State::LangPage, "LANGUAGES_BTN", "LANGUAGES", "language_languages"},
};

constexpr char kInternetErrorCheat[] = "Show Internet Error Popup";

} // namespace

// The strings are the names by which controls call back, so those in kBar must match the ones
// registered here.
void OptionMenuHandler::Describe(TypeBuilder<OptionMenuHandler>& type) {
    type.Name("TQ_SnowboardGame.UI.OptionMenuHandler").Base<TabbedScreen>();
    type.Method("OnBack", &OptionMenuHandler::OnBack);
    type.Method("OnGameSettings", &OptionMenuHandler::OnGameSettings);
    type.Method("OnProfileSetting", &OptionMenuHandler::OnProfileSetting);
    type.Method("OnLanguageSelection", &OptionMenuHandler::OnLanguageSelection);
    DescribeSettings(type);
    DescribeLinks(type);
    DescribeProfile(type);
    DescribeAccounts(type);
    DescribeLanguages(type);
}

bool OptionMenuHandler::UsesTvLayout() {
    return TQEtcetera::IsAmazonFireTV() || TQEtcetera::IsGoogleTV();
}

void OptionMenuHandler::OnCreate() {
    SnowboardConst::GAME_STATE = GameState::UI;
    prefabName = UsesTvLayout() ? "OPTION_MENU_FIRE_TV_" : "OPTION_MENU_";
}

void OptionMenuHandler::OnBegin() {
    // The tabs are linked in the order settings, profiles, languages, and the last entry of each
    // leads down into that tab's own page.
    static constexpr ControlEntry kBar[] = {
        {.part = "BTN_BACK",
         .method = "OnBack",
         .up = "BTN_TERMS BTN_TOS BTN_HOW_TO_PLAY BTN_FB BTN_TWITTER ZH BTN_MAIL"},
        {"SETTINGS_BTN", "OnGameSettings", "", "PROFILES_BTN", "", "MUSIC_FX/RIGHT"},
        {"PROFILES_BTN", "OnProfileSetting", "SETTINGS_BTN", "LANGUAGES_BTN", "", "BTN_RESET"},
        {"LANGUAGES_BTN", "OnLanguageSelection", "PROFILES_BTN", "", "", "FR"},
    };

    UIController::OnBegin();
    currentProfile = SnowboardPlayerProfile::Current();
    AddControls(kBar);
    ConfigProfile();
    ConfigGameSettings();
    ConfigLanguage();

    // OnBack resets the state, so finding the language page here points to a reload after a change
    // of language; the settings then skip their slide.
    isFirstViewing = currentState != State::LangPage;
    // NotDefined is what OnBack leaves behind; it opens the game settings.
    ShowPage(currentState == State::NotDefined ? State::GameSettings : currentState);
    FinishOpening({"SETTINGS_BTN", "PROFILES_BTN", "LANGUAGES_BTN"});
}

void OptionMenuHandler::OnEnableImpl() {
    if (auto* input = LegacyInput::TQInput_Old::Instance()) {
        input->BindNavigateEvent(this, &OptionMenuHandler::OnChangeNavigation);
        input->BindOkEvent(this, &OptionMenuHandler::OnItemSelect);
        input->BindCancelEvent(this, &OptionMenuHandler::OnControllerBack);
        input->BindDeviceBackEvent(this, &OptionMenuHandler::OnControllerBack);
    }
    // Popups, the trick list and the tutorial share one pair of handlers, because the highlight
    // has to give way to each of them alike.
    PopUpController::onPopupOpen.Subscribe(this, &OptionMenuHandler::OnPopupOpen);
    PopUpController::onPopupDone.Subscribe(this, &OptionMenuHandler::OnPopupDone);
    TrickListHandler::onTrickListOpen.Subscribe(this, &OptionMenuHandler::OnPopupOpen);
    TrickListHandler::onTrickListDone.Subscribe(this, &OptionMenuHandler::OnPopupDone);
    TutorialHandler::onTutorialOpen.Subscribe(this, &OptionMenuHandler::OnPopupOpen);
    TutorialHandler::onTutorialDone.Subscribe(this, &OptionMenuHandler::OnPopupDone);
    TQPlugin::TQTwitter::OnLoginSucceededEvent.Subscribe(this, &OptionMenuHandler::twitterLogin);
    SnowboardCheat::AddCheat(kInternetErrorCheat, &ShowInternetErrorPopup);
}

void OptionMenuHandler::OnDisableImpl() {
    TrickListHandler::onTrickListOpen.Unsubscribe(this);
    TrickListHandler::onTrickListDone.Unsubscribe(this);
    TutorialHandler::onTutorialOpen.Unsubscribe(this);
    TutorialHandler::onTutorialDone.Unsubscribe(this);
    TQPlugin::TQTwitter::OnLoginSucceededEvent.Unsubscribe(this);
    SnowboardCheat::RemoveCheat(kInternetErrorCheat);
    Services::HideSpinner();
}

void OptionMenuHandler::SyncSettingsBTN(State state) {
    // Choosing the open page again makes no sound and switches nothing, though the profile details
    // are still refreshed.
    if (state != currentState) {
        PlaySoundById(UISound::CHANGE_SELECTION_SOUND);
        ShowPage(state);
    }
    if (state == State::ProfileSettings)
        DisplayProfileDetail();
    currentState = state;
}

void OptionMenuHandler::ShowPage(State state) {
    for (const Page& page : kPages) {
        // Every row is visited, so the two pages not chosen are switched off in the same pass.
        // NotDefined would switch off all three, which is why OnBegin replaces it.
        Part<GuiToggle>(page.tab).SetOn(page.state == state);
        Part(page.group).SetActive(page.state == state);
        if (page.state == state)
            SetTitle(page.titleKey);
    }
    if (state == State::GameSettings)
        ShowGameSettings();
}

bool OptionMenuHandler::IsTab(const SceneObject* object) const {
    return std::ranges::any_of(kPages, [&](const Page& page) { return object == &Part(page.tab); });
}

void OptionMenuHandler::OnBack() {
    // Logged on leaving, so the event carries the final values; without analytics the screen
    // closes all the same.
    if (TQPlugin::TQAnalytics* analytics = Plugins() ? Plugins()->Analytics() : nullptr) {
        analytics->LogEventWithParameters("Options_AllData",
                                          {{"SteeringModeUsed", EnumToString(currentProfile->steeringSystem)},
                                           {"SensitivityUsed", EnumToString(currentProfile->sensitivityLevel)},
                                           {"MusicVolumeUsed", EnumToString(currentProfile->musicLevel)},
                                           {"SFXVolumeUsed", EnumToString(currentProfile->sfxLevel)},
                                           {"LanguageUsed", currentProfile->profileLanguage}});
    }
    PlaySoundById(UISound::CONTINUE_SOUND);
    currentState = State::NotDefined;
    SwitchTo(SnowboardConst::MAIN_MENU);
}

void OptionMenuHandler::AddEXPToProfile(int expToGain) {
    Strip()->UpdateCashGain(expToGain);
    currentProfile->AddEXP(expToGain);
}

void OptionMenuHandler::SetUIControlState(SceneObject* target, bool active) {
    // A toggle's own state says which page or language is chosen, so the highlight must leave it alone.
    if (GuiToggle* toggle = target ? target->GetComponent<GuiToggle>() : nullptr)
        toggle->SetState(active ? GuiControlState::Over : GuiControlState::Normal);
    else
        UIController::SetUIControlState(target, active);
}

void OptionMenuHandler::OnChangeNavigation(eInputNavigation direction, eInputEvent& evt) {
    // Kept because MoveHighlight changes currentNav. Going from SETTINGS_BTN to PROFILES_BTN calls
    // OnProfileSetting and opens that page at once, while coming up from BTN_RESET to PROFILES_BTN
    // calls nothing.
    const NavEntry before = currentNav;
    MoveHighlight(direction, evt);
    const bool movedAlongTabs = before && currentNav != before && IsTab(before->owner) && IsTab(currentNav->owner);
    if (movedAlongTabs)
        Call(currentNav->CallBack());
}

void OptionMenuHandler::OnItemSelect(eInputEvent& evt) {
    // The usability test comes first because currentNav is dereferenced after it. The button of
    // the language in use is ignored, so confirming it does not switch again.
    if (CanUseCaurrentNav() && !IsCurrentLanguageGO(currentNav->owner))
        ConfirmHighlight(evt);
}

void OptionMenuHandler::OnControllerBack(eInputEvent& evt) {
    if (!IsForMe(evt))
        return;
    evt.isDirty = true;
    OnBack();
}

void OptionMenuHandler::OnPopupOpen() {
    // While this is set CanBeActiveNav answers false, so nothing on the screen behind can take the
    // highlight.
    m_localPopupOpend = true;
    RememberHighlight();
}

void OptionMenuHandler::OnPopupDone() {
    // Cleared before the highlight is restored, since CanBeActiveNav would still answer false
    // otherwise.
    m_localPopupOpend = false;
    RestoreHighlight();
}

} // namespace TQ_SnowboardGame::UI
