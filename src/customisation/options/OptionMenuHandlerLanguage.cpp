/*
 * Builds the language page of the option menu from one table of buttons, whose part names double
 * as language codes. DescribeLanguages registers a method for each row, and ConfigLanguage places
 * the buttons and marks the current one. A press runs ChooseLanguage, which passes the row's code
 * to SwitchLanguage. That sets the language, stores it in the profile and reloads the menu.
 */
#include "customisation/options/OptionMenuHandler.h"
#include "engine/gui/GuiToggle.h"
#include "framework/players/TQPlayerInfo.h"
#include "gamedata/constants/SceneNames.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "ui/popup/PopUpController.h"
#include "ui/text/UILanguage.h"

namespace TQ_SnowboardGame::UI {

namespace UILanguage = QL::UI::UILanguage;

namespace {

/// Each button is named by its language's code.
// clang-format off
constexpr TabbedScreen::ControlEntry kLanguages[] = {
    // part method              left        right up               down
    {"EN", "SwitchToEnglish",   "BTN_BACK", "FR", "LANGUAGES_BTN", "IT"},
    {"IT", "SwitchToItalian",   "BTN_BACK", "ES", "EN",            "DE"},
    {"DE", "SwitchToDutch",     "BTN_BACK", "RU", "IT",            "PT"},
    {"PT", "SwitchToPortugues", "BTN_BACK", "KO", "DE",            "ZH"},
    {"ZH", "SwitchToChinese",   "BTN_BACK", "JA", "PT",            "BTN_BACK"},
    {"FR", "SwitchToFrench",    "EN",       "",   "LANGUAGES_BTN", "ES"},
    {"ES", "SwitchToEspano",    "IT",       "",   "FR",            "RU"},
    {"RU", "SwitchToRussian",   "DE",       "",   "ES",            "KO"},
    {"KO", "SwitchToKorean",    "PT",       "",   "RU",            "JA"},
    {"JA", "SwitchToJap",       "ZH",       "",   "KO",            "BTN_BACK"},
};
// clang-format on

} // namespace

// Registered methods get no argument, so the row number is built into the type: ChooseLanguage<0>
// reads "EN" from the first row.
template <std::size_t Index>
void OptionMenuHandler::ChooseLanguage() {
    SwitchLanguage(kLanguages[Index].part);
}

void OptionMenuHandler::DescribeLanguages(TypeBuilder<OptionMenuHandler>& type) {
    // The fold expands to one registration per table row, so a new row gets its method without a
    // change here.
    const auto describeEach = [&]<std::size_t... Index>(std::index_sequence<Index...>) {
        (type.Method(kLanguages[Index].method, &OptionMenuHandler::ChooseLanguage<Index>), ...);
    };
    describeEach(std::make_index_sequence<std::size(kLanguages)>());
}

void OptionMenuHandler::ConfigLanguage() {
    AddControls(kLanguages);
    for (const ControlEntry& language : kLanguages)
        Part<GuiToggle>(language.part).SetOn(UILanguage::IsCurrentLanguage(language.part));
}

// Works only for objects named by a language code, as the buttons in the table are.
bool OptionMenuHandler::IsCurrentLanguageGO(const SceneObject* go) const {
    return UILanguage::IsCurrentLanguage(go->Name());
}

void OptionMenuHandler::SwitchLanguage(std::string_view code) {
    // The sound comes before the test, so pressing the current language is still heard but reloads
    // nothing.
    PlaySoundById(UISound::CHANGE_SELECTION_SOUND);
    if (UILanguage::IsCurrentLanguage(code))
        return;
    UILanguage::SetLanguage(code);
    currentProfile->profileLanguage = code;
    ReloadLanguagePrefabs();
}

// Runs after the language is set, so that the popup and the menu are made again under the new one.
// An invalid player name is replaced by the default first.
void OptionMenuHandler::ReloadLanguagePrefabs() {
    if (!Utils::IsValidPlayerName(currentProfile->playerName))
        currentProfile->playerName = TQPlayerInfo::DEFAULT_PLAYERNAME;
    PopUpController::Require().RemakePrefab();
    SwitchTo(SnowboardConst::OPTION_MENU);
}

} // namespace TQ_SnowboardGame::UI
