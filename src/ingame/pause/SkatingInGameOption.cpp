// Showing the menu, and moving among its pages.
#include "ingame/pause/SkatingInGameOption.h"

#include "engine/gui/Gui.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGroup.h"
#include "engine/gui/GuiText.h"
#include "engine/gui/GuiToggle.h"
#include "framework/players/TQAchievement.h"
#include "framework/quality/TQQualitySettings.h"
#include "framework/session/TQGameState.h"
#include "framework/session/TQWorldInfo.h"
#include "gamedata/SnowboardConst.h"
#include "gamedata/definitions/SnowboardLevelDefinition.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "ingame/RunObjectives.h"
#include "ingame/help/TrickListHandler.h"
#include "ingame/hud/SnowboardHUD.h"
#include "ingame/tutorial/SnowboardTutorialController.h"
#include "ingame/widgets/UIButtonExtPauseMenu.h"
#include "riding/input/TQInput_Old.h"
#include "scoring/session/SnowboardGame.h"
#include "ui/ObjectiveIcon.h"
#include "ui/Utils.h"
#include "ui/popup/PopUpController.h"
#include "ui/sound/UISoundController.h"

namespace TQ_SnowboardGame::UI {

using LegacyInput::TQInput_Old;

namespace {

// ObjectiveRow turns these into LIST/1 to LIST/5. A sixth objective is left out by both loops that
// fill the page.
constexpr int kObjectiveRows = 5;
constexpr float kRefusedOpacity = 0.45f;

// Asked in two places that must agree: LateTick dims the button by it, and OnAdjustControl refuses
// the press by it.
bool MayAdjustControls() {
    return SnowboardConst::GetInputMode() == SnowboardConst::eUIInputMode::TOUCH;
}

// Callers count from 0 and the prefab from 1, so index 0 is "LIST/1" and index 4 is "LIST/5".
SceneObject* ObjectiveRow(const SceneObject& page, int index) {
    return page.Find(fmt::format("LIST/{}", index + 1));
}

void FillObjectiveRow(SceneObject* row, std::string_view text, bool isDone) {
    if (auto* label = Utils::FindPart<GuiText>(row, "TEXT"))
        label->SetText(text);
    if (auto* mark = Utils::FindPart<GuiToggle>(row, "MARK")) {
        mark->SetOn(isDone);
        // The mark reports progress, so the player must not be able to flip it.
        mark->interactive = false;
    }
}

// Changes the mode only when the HUD exists and is being edited, so DeActivateOption can call it
// whatever page was open, even from OnBegin.
void LeaveEditMode() {
    SnowboardHUD* hud = SnowboardHUD::INSTANCE;
    if (hud && hud->Mode() == SnowboardHUD::eUIMode::edit)
        hud->ChangeUIMode(SnowboardHUD::eUIMode::normal);
}

} // namespace

// The strings passed to Button, Toggle, AddNavColumn and Ask are these registered names, not C++
// identifiers. Renaming one here means changing it at its caller too, and the compiler will not
// notice a mismatch.
void SkatingInGameOption::Describe(TypeBuilder<SkatingInGameOption>& type) {
    using Self = SkatingInGameOption;
    type.Name("TQ_SnowboardGame.UI.SkatingInGameOption").Base<UIController>();
    type.Method("OnResumeGame", &Self::OnResumeGame);
    type.Method("OnMainMenu", &Self::OnMainMenu);
    type.Method("OnMainMenuConfirm", &Self::OnMainMenuConfirm);
    type.Method("OnReStart", &Self::OnReStart);
    type.Method("OnRestartConfirm", &Self::OnRestartConfirm);
    type.Method("OnViewTrick", &Self::OnViewTrick);
    type.Method("OnViewAchievements", &Self::ShowAchievements);
    type.Method("OnAchievementClose", &Self::OnAchievementClose);
    type.Method("TutorialHelp", &Self::TutorialHelp);

    type.Method("OnAdjustControl", &Self::OnAdjustControl);
    type.Method("OnControlsClose", &Self::OnControlsClose);
    type.Method("NextOpacity", &Self::NextOpacity);
    type.Method("NextOpacityExtra", &Self::NextOpacityExtra);
    type.Method("OnChangeHand", &Self::OnChangeHand);
    type.Method("ChangeHandExtra", &Self::ChangeHandExtra);

    type.Method("OnNavigation", &Self::OnNavigation);
    // Shares its target with OnResetConfirm below: the navigation and position pages both go back
    // to the touch controls' page.
    type.Method("OnNavigationConfirm", &Self::BackToAdjustControl);
    type.Method("OnSteeringToggle", &Self::OnSteeringToggle);
    type.Method("SteeringToggleExtra", &Self::SteeringToggleExtra);
    type.Method("OnPositionType", &Self::OnPositionType);
    type.Method("PositionTypeExtra", &Self::PositionTypeExtra);
    // A tap on the sensitivity toggle moves one level up, through StepSensitivity(1).
    type.Method("OnTrucksToggle", &Self::SensitivityRight);
    type.Method("TrucksToggleExtra", &Self::TrucksToggleExtra);

    type.Method("OnAdjustPosition", &Self::OnAdjustPosition);
    type.Method("OnResetConfirm", &Self::BackToAdjustControl);
    type.Method("OnLayoutToggle", &Self::OnLayoutToggle);
    type.Method("OnResetDefault", &Self::OnResetDefault);
}

void SkatingInGameOption::OnCreate() {
    // OnBegin looks up the same five page names whichever prefab is chosen, so both need them.
    prefabName = isTV() ? "UI_INGAME_OPTION_FIRE_TV_" : "UI_INGAME_OPTION_";
}

void SkatingInGameOption::OnEnableImpl() {
    TQInput_Old* input = TQInput_Old::Instance();
    input->BindNavigateEvent(this, &UIController::MoveHighlight);
    input->BindOkEvent(this, &UIController::ConfirmHighlight);
    input->BindCancelEvent(this, &SkatingInGameOption::OnControllerBack);

    PopUpController::onPopupOpen.Subscribe(this, &SkatingInGameOption::OnPopupOpen);
    PopUpController::onPopupDone.Subscribe(this, &SkatingInGameOption::OnPopupDone);
    TrickListHandler::onTrickListOpen.Subscribe(this, &SkatingInGameOption::OnPopupOpen);
    TrickListHandler::onTrickListDone.Subscribe(this, &SkatingInGameOption::OnTrickListDone);

    // With little memory, a level is unloaded before it is loaded again.
    if (TQQualitySettings::memoryQuality <= eQualityLevel::Med) {
        // At higher memory quality these two stay unsubscribed, and DoLoadLevel and DoLoadReplay
        // are not called through them.
        TQWorldInfo::CustomRestartLevel.Subscribe(this, &SkatingInGameOption::DoLoadLevel);
        TQWorldInfo::CustomStartReplay.Subscribe(this, &SkatingInGameOption::DoLoadReplay);
    }
}

void SkatingInGameOption::OnDisableImpl() {
    TrickListHandler::onTrickListOpen.Unsubscribe(this);
    TrickListHandler::onTrickListDone.Unsubscribe(this);
    TQWorldInfo::CustomRestartLevel.Unsubscribe(this);
    TQWorldInfo::CustomStartReplay.Unsubscribe(this);
}

void SkatingInGameOption::OnBegin() {
    UIController::OnBegin();
    // Without a prefab no page is configured, and the page handles stay empty. ActivateOption,
    // IsShown and DeActivateOption each check for that.
    if (!prefabGO)
        return;
    gameOptionGO = prefabGO->Find("GAME_OPTION");
    adjustOptionGO = prefabGO->Find("ADJUST_CONTROL");
    navigationGO = prefabGO->Find("NAVIGATION");
    positionGO = prefabGO->Find("POSITION");
    achievementGO = prefabGO->Find("ACHIEVEMENT_INFO");

    // The pages must be found before they are configured, since each of these looks for its
    // buttons inside one of them.
    ConfigPositionPage();
    ConfigNavigationPage();
    ConfigGameOptions();
    ConfigAdjustPage();
    ConfigObjectivesPage();
    // The menu lives for the whole ride, so it starts hidden and waits for ActivateOption.
    DeActivateOption();
}

void SkatingInGameOption::LateTick() {
    if (!IsShown())
        return;
    // A popup dims the picture itself, and its buttons would lie over the menu's.
    prefabGO->GetOrAddComponent<GuiGroup>().opacity = PopUpController::IsShowing() ? 0.0f : 1.0f;
    // Checked on every tick while the menu is shown, so the button brightens or dims as soon as
    // the input mode changes, without reopening the page.
    if (m_adjustControlGO)
        m_adjustControlGO->GetOrAddComponent<GuiGroup>().opacity = MayAdjustControls() ? 1.0f : kRefusedOpacity;
}

// Returns the button's object so that it can go straight into a navigation column, or null if no
// button was set up.
SceneObject* SkatingInGameOption::Button(SceneObject* page, std::string_view name, std::string method) {
    const GuiButton* button = Utils::QuickButtonSetup(page, name, this, std::move(method));
    return button ? &button->GetObject() : nullptr;
}

void SkatingInGameOption::AddNavColumn(const std::vector<std::pair<SceneObject*, std::string>>& items) {
    NavItems column;
    // The column is completed before any item is registered, because each item is given the whole
    // list. In a single loop the first of seven would know only itself.
    for (const auto& [item, method] : items)
        column.emplace_back(item);
    for (const auto& [item, method] : items)
        AutoAddNavButton(item, method, {}, column);
}

void SkatingInGameOption::ConfigGameOptions() {
    // Help and objectives share place 4 in the menu. Both are set up here, and one of them is
    // hidden below.
    SceneObject* objectives = Button(gameOptionGO, "4_BTN_VIEW_ACHIEVEMENT", "OnViewAchievements");
    SceneObject* help = Button(gameOptionGO, "4_BTN_HELP", "TutorialHelp");
    SceneObject* adjust = Button(gameOptionGO, "5_BTN_ADJUST_CONTROL", "OnAdjustControl");
    // Kept so that LateTick can dim it.
    m_adjustControlGO = adjust;
    AddNavColumn({{Button(gameOptionGO, "1_BTN_MAIN_MENU", "OnMainMenu"), {}},
                  {Button(gameOptionGO, "2_BTN_RESTART", "OnReStart"), {}},
                  {Button(gameOptionGO, "3_BTN_VIEW_TRICK", "OnViewTrick"), {}},
                  {objectives, {}},
                  {help, {}},
                  {adjust, {}},
                  {Button(gameOptionGO, "6_BTN_RESUME", "OnResumeGame"), {}}});

    // Read once, when the menu is set up. With no active game it counts as no tutorial, so help is
    // the one hidden.
    const bool isTutorial = SnowboardGame::Active() && SnowboardGame::Active()->IsTutorial();
    SceneObject* remoteSensitivity = Utils::FindChildByName(gameOptionGO, "5_TRUCKS_TVOS", true);
    // A tutorial hides the objectives and other modes hide help. A TV also loses the touch
    // controls' button, and the remote's sensitivity item goes in each case. Null entries, such as
    // the middle one off a TV, are skipped.
    for (SceneObject* unused : {isTutorial ? objectives : help, isTV() ? adjust : nullptr, remoteSensitivity}) {
        if (unused)
            unused->SetActive(false);
    }
}

void SkatingInGameOption::ConfigObjectivesPage() {
    // The big panel closes the page as the close button does, but only the close button is given
    // to the highlight.
    Button(achievementGO, "PANEL_BIG", "OnAchievementClose");
    AddNavButton(Button(achievementGO, "BTN_CLOSE", "OnAchievementClose"), {}, {}, {}, {});
}

void SkatingInGameOption::ActivateOption() {
    if (!prefabGO)
        return;
    prefabGO->SetActive(true);
    Input::NewContext();
    ShowPage(gameOptionGO);
    currentState = eIngameOptionState::GameSettings;
    // Clears what an earlier showing may have left set. Otherwise OnControllerBack would try to
    // close the objectives instead of resuming.
    m_isShowingLocal = false;
    if (TQInput_Old::AnyActiveController())
        FindNextNav();
}

// Runs on resuming and from OnBegin, so it must cope with a menu that was never opened: each step
// here is harmless when there is nothing to close.
void SkatingInGameOption::DeActivateOption() {
    ItemDeselect();
    HideTrickList();
    LeaveEditMode();
    if (prefabGO)
        prefabGO->SetActive(false);
}

void SkatingInGameOption::OnResumeGame() {
    // Has to come before DeActivateOption, which hides the menu and would make this test fail.
    if (!IsShown())
        return;
    PlaySoundById(UISound::CLICK_SOUND);
    DeActivateOption();

    UISoundController* sound = UISoundController::GetInstance();
    // ResumeToLeave sets isQuitting before it calls this, which keeps the music from starting just
    // as the scene is about to go.
    if (sound && !isQuitting && SnowboardConst::GAME_MODE != eSnowboardGameMode::Tutorial)
        sound->PlayUIMusic();
    if (SnowboardGame* game = SnowboardGame::Active())
        game->ResumeGame();
    CloseBannerAd();
}

// Switches on the page that matches and switches off the others, so two pages are never left
// showing together. It leaves currentState alone; the callers set that.
void SkatingInGameOption::ShowPage(const SceneObject* page) {
    for (const Handle<SceneObject>& each : {gameOptionGO, adjustOptionGO, navigationGO, positionGO, achievementGO}) {
        if (each)
            each->SetActive(each.Get() == page);
    }
}

void SkatingInGameOption::OpenPage(const SceneObject* page) {
    PlaySoundById(UISound::CLICK_SOUND);
    // Done while the old page is still showing, so that what is pushed belongs to it. ReturnToPage
    // pops it, so each OpenPage needs one ReturnToPage.
    PushNavBy(nullptr);
    ShowPage(page);
    if (TQInput_Old::AnyActiveController())
        FindNextNav();
}

void SkatingInGameOption::ReturnToPage(const SceneObject* page) {
    PlaySoundById(UISound::CLICK_SOUND);
    // The page must be active again before PopNav puts the highlight back on one of its buttons.
    ShowPage(page);
    PopNav();
}

void SkatingInGameOption::OnAdjustControl() {
    if (MayAdjustControls())
        DoAdjustControl();
    else
        PlaySoundById(UISound::LOCKED_SOUND);
}

void SkatingInGameOption::DoAdjustControl() {
    OpenPage(adjustOptionGO);
    currentState = eIngameOptionState::AdjustControl;
}

void SkatingInGameOption::OnNavigation() {
    OpenPage(navigationGO);
    currentState = eIngameOptionState::Navigation;
}

void SkatingInGameOption::OnAdjustPosition() {
    // The position page has no navigation column, so a pad could not move about in it. The press
    // is refused before the page or the state changes.
    if (TQInput_Old::AnyActiveController()) {
        PlaySoundById(UISound::LOCKED_SOUND);
        return;
    }
    OpenPage(positionGO);
    currentState = eIngameOptionState::AdjustPosition;
    // Going back to the touch controls' page does not end edit mode. OnControlsClose does, or
    // DeActivateOption if the menu is closed first.
    if (SnowboardHUD::INSTANCE)
        SnowboardHUD::INSTANCE->ChangeUIMode(SnowboardHUD::eUIMode::edit);
}

void SkatingInGameOption::BackToAdjustControl() {
    ReturnToPage(adjustOptionGO);
    currentState = eIngameOptionState::AdjustControl;
}

void SkatingInGameOption::OnControlsClose() {
    ReturnToPage(gameOptionGO);
    currentState = eIngameOptionState::GameSettings;
    // Even from normal mode: the HUD then takes up a change of hand.
    if (SnowboardHUD::INSTANCE)
        SnowboardHUD::INSTANCE->ChangeUIMode(SnowboardHUD::eUIMode::normal);
}

void SkatingInGameOption::ShowAchievements() {
    OpenPage(achievementGO);
    // currentState stays GameSettings on this page. This flag is what tells OnControllerBack to
    // close the objectives rather than resume the ride.
    m_isShowingLocal = true;
    if (SnowboardConst::GAME_MODE == eSnowboardGameMode::Quickplay)
        ShowQuickplayObjectives();
    else
        ShowCareerObjectives();
    if (auto* title = Utils::FindPart<GuiText>(achievementGO, "TITLE_TEXT"))
        title->SetKey("popup_objectives_title");
}

void SkatingInGameOption::ShowCareerObjectives() {
    SnowboardPlayerProfile* profile = SnowboardPlayerProfile::Current();
    const SnowboardLevelDefinition* track = profile ? profile->GetCurrentLevelDefinition() : nullptr;
    // Without a profile or a level the loop does not run. A level with 3 achievements fills rows 1
    // to 3, and one with 8 stops at row 5.
    for (int index = 0; track && index < std::min(kObjectiveRows, track->GetAchievementCount()); ++index) {
        FillObjectiveRow(ObjectiveRow(*achievementGO, index), track->GetAchievementDescription(index),
                         track->IsAchievementUnlocked(index, profile));
        ShowObjectiveIcon(ObjectiveRow(*achievementGO, index), track->levelAchievements.At(index));
    }
}

void SkatingInGameOption::ShowQuickplayObjectives() {
    const std::vector<TQAchievement*> objectives = RunObjectives();
    // With 2 objectives, rows 1 and 2 are shown and filled and rows 3 to 5 are hidden. With none
    // the loop is skipped and the rows keep the state they had.
    for (int index = 0; !objectives.empty() && index < kObjectiveRows; ++index) {
        SceneObject* row = ObjectiveRow(*achievementGO, index);
        TQAchievement* objective = index < std::ssize(objectives) ? objectives[index] : nullptr;
        if (row)
            row->SetActive(objective != nullptr);
        if (objective) {
            FillObjectiveRow(row, objective->GetAchievementLocalizedString(),
                             objective->IsUnlocked(*SnowboardPlayerProfile::Current()));
            ShowObjectiveIcon(row, objective);
        }
    }
}

void SkatingInGameOption::OnAchievementClose() {
    ReturnToPage(gameOptionGO);
    m_isShowingLocal = false;
}

void SkatingInGameOption::OnViewTrick() {
    PlaySoundById(UISound::CLICK_SOUND);
    // One list at a time: while the handle is set, another press makes the click sound and opens
    // nothing. The handle also makes CanBeActiveNav false, which holds the menu's own navigation
    // back.
    if (!m_trickGo)
        m_trickGo = &SnowboardConst::ShowTrickList();
}

void SkatingInGameOption::HideTrickList() {
    // Asks the list to close but does not clear the handle. OnTrickListDone does that when the
    // list reports that it is done.
    if (m_trickGo)
        m_trickGo->Send("OnClose");
}

void SkatingInGameOption::TutorialHelp() {
    if (SnowboardTutorialController::Instance)
        SnowboardTutorialController::Instance->ShowMenuTaskPopup();
}

void SkatingInGameOption::OnControllerBack(eInputEvent& evt) {
    // An event already marked dirty has been used by another handler. While the trick list is open
    // CanBeActiveNav is false, so back does not reach the menu beneath it.
    if (evt.isDirty || !IsShown() || !CanBeActiveNav())
        return;
    evt.isDirty = true;
    if (currentState == eIngameOptionState::AdjustControl)
        OnControlsClose();
    else if (currentState != eIngameOptionState::GameSettings)
        BackToAdjustControl();
    else if (m_isShowingLocal)
        OnAchievementClose();
    else
        OnResumeGame();
}

void SkatingInGameOption::OnPopupOpen() {
    // Popups and the trick list both arrive here. The flag stops OnGamePadOpen from acting on the
    // menu underneath them.
    m_isShowingLocal = true;
    RememberHighlight();
}

void SkatingInGameOption::OnPopupDone() {
    m_isShowingLocal = false;
    RestoreHighlight();
}

void SkatingInGameOption::OnTrickListDone() {
    // Cleared before the highlight is restored, because CanBeActiveNav refuses for as long as it
    // is set.
    m_trickGo = nullptr;
    OnPopupDone();
}

void SkatingInGameOption::OnGamePadOpen() {
    if (!m_isShowingLocal)
        UIController::OnGamePadOpen();
}

} // namespace TQ_SnowboardGame::UI
