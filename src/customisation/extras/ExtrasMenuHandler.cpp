/*
 * Runs a screen of two pages, soundtrack logos and credits, whose controls come from the tables
 * kBar and kLogos and call back by method name. The tab buttons go through SyncExtrasBTN, which
 * sets the static currentState, and ShowCurrentPage then makes the title, the pages and the tabs
 * agree with it. A logo leads through ShowURL to a confirm popup, and OnOpenURL opens the stored
 * address. currentState outlives the screen object, and OnContinue resets it on the way out.
 */
#include "customisation/extras/ExtrasMenuHandler.h"

#include "engine/core/Localization.h"
#include "engine/core/Settings.h"
#include "engine/gui/GuiText.h"
#include "engine/gui/GuiToggle.h"
#include "gamedata/SnowboardConst.h"
#include "platform/TQApplication.h"
#include "platform/device/TQEtcetera.h"
#include "riding/input/TQInput_Old.h"
#include "ui/effects/SlideIn.h"
#include "ui/popup/PopUpController.h"
#include "ui/text/EN_LANG.h"

namespace TQ_SnowboardGame::UI {

namespace {

using State = ExtrasMenuHandler::ExtrasMenuState;

constexpr float kDropHeight = 20.0f;

// clang-format off
constexpr TabbedScreen::ControlEntry kBar[] = {
    // part         method            left         right          up                              down
    {"BTN_BACK",    "OnContinue",     "",          "",            "3_LOGO CREDITS_BTN SOUND_BTN", ""},
    {"SOUND_BTN",   "OnSoundOption",  "",          "CREDITS_BTN", "",                             "7_LOGO BTN_BACK"},
    {"CREDITS_BTN", "OnCreditOption", "SOUND_BTN", "",            "",                             "BTN_BACK"},
};

// The logos stand in columns of three, so right from 1_LOGO is 4_LOGO and down is 2_LOGO. A row's
// place also picks its artist: row 0 is wired to OnLogo<0> and reads "soundtrack.artist1", so rows
// and settings must be kept in the same order.
constexpr TabbedScreen::ControlEntry kLogos[] = {
    {"1_LOGO", "OnLogo1", "",         "4_LOGO", "SOUND_BTN", "2_LOGO"},
    {"2_LOGO", "OnLogo2", "",         "5_LOGO", "1_LOGO",    "3_LOGO"},
    {"3_LOGO", "OnLogo3", "BTN_BACK", "6_LOGO", "2_LOGO",    "BTN_BACK"},
    {"4_LOGO", "OnLogo4", "1_LOGO",   "7_LOGO", "SOUND_BTN", "5_LOGO"},
    {"5_LOGO", "OnLogo5", "2_LOGO",   "8_LOGO", "4_LOGO",    "6_LOGO"},
    {"6_LOGO", "OnLogo6", "3_LOGO",   "9_LOGO", "5_LOGO",    "BTN_BACK"},
    {"7_LOGO", "OnLogo7", "4_LOGO",   "",       "SOUND_BTN", "8_LOGO"},
    {"8_LOGO", "OnLogo8", "5_LOGO",   "",       "7_LOGO",    "9_LOGO"},
    {"9_LOGO", "OnLogo9", "6_LOGO",   "",       "8_LOGO",    ""},
};
// clang-format on

/// `detail` is "name" or "link".
std::string ArtistSetting(std::size_t index, std::string_view detail) {
    return Settings::Get(fmt::format("soundtrack.artist{}.{}", index + 1, detail)).AsString();
}

bool IsTab(const NavEntry& entry) {
    return entry->owner->GetComponent<GuiToggle>() != nullptr;
}

} // namespace

template <std::size_t Index>
void ExtrasMenuHandler::OnLogo() {
    Utils::LogEventWithParameter("Extras_ArtistLinkClicked", "ArtistLinkClicked", ArtistSetting(Index, "name"));
    ShowURL(ArtistSetting(Index, "link"));
}

void ExtrasMenuHandler::Describe(TypeBuilder<ExtrasMenuHandler>& type) {
    type.Name("TQ_SnowboardGame.UI.ExtrasMenuHandler").Base<TabbedScreen>();
    type.Method("OnContinue", &ExtrasMenuHandler::OnContinue);
    type.Method("OnSoundOption", &ExtrasMenuHandler::OnSoundOption);
    type.Method("OnCreditOption", &ExtrasMenuHandler::OnCreditOption);
    type.Method("OnOpenURL", &ExtrasMenuHandler::OnOpenURL);
    // Pairs each method name in kLogos with its own instance of OnLogo, so "OnLogo1" calls
    // OnLogo<0>. A row added to the table is registered here without further code.
    const auto describeLogos = [&]<std::size_t... Index>(std::index_sequence<Index...>) {
        (type.Method(kLogos[Index].method, &ExtrasMenuHandler::OnLogo<Index>), ...);
    };
    describeLogos(std::make_index_sequence<std::size(kLogos)>());
}

void ExtrasMenuHandler::OnCreate() {
    SnowboardConst::GAME_STATE = GameState::UI;
    prefabName = "EXTRAS_MENU_";
}

void ExtrasMenuHandler::OnBegin() {
    UIController::OnBegin();
    AddControls(kBar);
    ConfigSoundSettings();
    SlideIn(&Part("SOUND"), 1, kDropHeight, {.seconds = simulationTime, .ease = Ease::Spring});
    // OnContinue leaves NotDefined behind. Left so, the first press of SOUND_BTN would count as a
    // change and play its sound although that page already shows.
    if (currentState == State::NotDefined)
        currentState = State::SoundTab;
    ShowCurrentPage();
    FinishOpening({"SOUND_BTN", "CREDITS_BTN"});
}

void ExtrasMenuHandler::OnEnableImpl() {
    BindStandardInput("OnContinue");
    if (auto* input = LegacyInput::TQInput_Old::Instance()) {
        input->UnbindNavigateEvent(this);
        input->BindNavigateEvent(this, &ExtrasMenuHandler::OnChangeNavigation);
    }
}

void ExtrasMenuHandler::ConfigSoundSettings() {
    if (TQEtcetera::IsGoogleTV())
        BindControls(kLogos);
    else
        AddControls(kLogos);
    for (std::size_t index = 0; index < std::size(kLogos); ++index)
        Part<GuiText>(fmt::format("{}/ARTIST", kLogos[index].part)).SetText(ArtistSetting(index, "name"));
}

void ExtrasMenuHandler::SyncExtrasBTN(State state) {
    // std::exchange stores the new state and returns the old one, so pressing the tab that is
    // already open ends here, with neither sound nor redraw.
    if (std::exchange(currentState, state) == state)
        return;
    PlaySoundById(UISound::CHANGE_SELECTION_SOUND);
    ShowCurrentPage();
}

void ExtrasMenuHandler::ShowCurrentPage() {
    const bool showsCredits = currentState == State::CreditPage;
    SetTitle(showsCredits ? "game_options_credits_title" : "soundtrack_main_gamemusic_title");
    Part("CREDITS").SetActive(showsCredits);
    Part("SOUND").SetActive(!showsCredits);
    // Both tabs are redrawn, since the one just left must lose its ON.
    for (SceneObject* tab : {&Part("SOUND_BTN"), &Part("CREDITS_BTN")})
        SetUIControlState(tab, currentNav && currentNav->owner.Get() == tab);
}

SceneObject& ExtrasMenuHandler::CurrentTab() const {
    return Part(currentState == State::CreditPage ? "CREDITS_BTN" : "SOUND_BTN");
}

void ExtrasMenuHandler::OnContinue() {
    currentState = State::NotDefined;
    PlaySoundById(UISound::CONTINUE_SOUND);
    SwitchTo(SnowboardConst::MAIN_MENU);
}

void ExtrasMenuHandler::ShowURL(std::string url) {
    PlaySoundById(UISound::CLICK_SOUND);
    // Kept in a member because the popup calls OnOpenURL by name, without the address.
    m_selectedURL = std::move(url);
    PopUpController::Require().ShowSmallConfirmPopup(Localization::Text(EN_LANG::OPEN_URL),
                                                     Localization::Text(EN_LANG::CONFIRM_TITLE), this, "OnOpenURL");
}

void ExtrasMenuHandler::OnOpenURL() {
    TQPlugin::TQApplication::OpenURL(m_selectedURL);
}

// A tab shows two things at once, the highlight and the open page: the open tab under the
// highlight gets "HOVERON", the other one "OFF". Anything else, a null target included, goes to
// the base class.
void ExtrasMenuHandler::SetUIControlState(SceneObject* target, bool active) {
    if (GuiToggle* tab = target ? target->GetComponent<GuiToggle>() : nullptr)
        tab->SetToggleState(fmt::format("{}{}", active ? "HOVER" : "", target == &CurrentTab() ? "ON" : "OFF"));
    else
        UIController::SetUIControlState(target, active);
}

// Coming into the bar from a logo or BTN_BACK lands on the open page's tab, whichever tab the
// table named. A move between the two tabs is left as it is, so the other one can still be
// reached.
void ExtrasMenuHandler::OnChangeNavigation(eInputNavigation direction, eInputEvent& evt) {
    const NavEntry before = CanUseCaurrentNav() ? currentNav : nullptr;
    MoveHighlight(direction, evt);
    const bool enteredTabs = before && !IsTab(before) && IsTab(currentNav);
    if (enteredTabs)
        SetNavBy(&CurrentTab());
}

} // namespace TQ_SnowboardGame::UI
