#pragma once

#include "gamedata/GameEnums.h"
#include "ui/screens/UIController.h"

namespace TQ_SnowboardGame::UI {

class UIButtonExtPauseMenu;

/// The pause menu: resuming, restarting and quitting, the objectives, the trick list, and the options of the touch
/// controls. It lasts for the whole ride, and is shown only while that is paused.
class SkatingInGameOption : public UIController {
public:
    enum class eIngameOptionState { GameSettings, AdjustControl, Navigation, AdjustPosition, qty };

    static void Describe(TypeBuilder<SkatingInGameOption>& type);

    void OnCreate() override;
    void OnBegin() override;
    void LateTick() override;
    /// Closing the game leaves the run too, and pays for its objectives as quitting it does.
    void OnAppQuit() override;

    /// Shows the first page. Pausing is left to the caller.
    void ActivateOption();
    void DeActivateOption();
    /// Does nothing while the menu is not shown: the pause is then the tutorial's.
    void OnResumeGame();
    void HideTrickList();
    bool IsShown() const { return prefabGO && prefabGO->IsActiveInHierarchy(); }
    /// A popup, the trick list or the objectives lie over the menu.
    bool IsShowingLocalPopup() const { return m_isShowingLocal; }
    /// A restart or a quit has been confirmed, and the next scene is on its way.
    bool IsLeaving() const { return isQuitting; }

    // Each of these stores the option and applies it.
    void SetOpacity(OpacityLevel level);
    void SetPType(ToggleValue type);
    void SetSteer(SteeringSystem steer);
    void SetSensitivity(SensitivityLevel level);
    void SensitivityLeft() { StepSensitivity(-1); }
    void SensitivityRight() { StepSensitivity(1); }
    /// Only shows it.
    void SetLayout(int index);

    bool CanBeActiveNav() const override { return UIController::CanBeActiveNav() && !m_trickGo; }
    void OnGamePadOpen() override;

private:
    void OnEnableImpl() override;
    void OnDisableImpl() override;

    // Setting up
    SceneObject* Button(SceneObject* page, std::string_view name, std::string method);
    UIButtonExtPauseMenu* Toggle(SceneObject* page, std::string_view name, std::initializer_list<const char*> states,
                                 std::string method, int index);
    /// Lets the highlight move up and down among them; confirm calls each one's method, or else its control's.
    void AddNavColumn(const std::vector<std::pair<SceneObject*, std::string>>& items);
    void ConfigGameOptions();
    void ConfigAdjustPage();
    void ConfigNavigationPage();
    void ConfigPositionPage();
    void ConfigObjectivesPage();

    // The pages
    void ShowPage(const SceneObject* page);
    /// Going back from a page that was opened this way puts the highlight where it was.
    void OpenPage(const SceneObject* page);
    void ReturnToPage(const SceneObject* page);
    void OnAdjustControl();
    void DoAdjustControl();
    void OnNavigation();
    void OnAdjustPosition();
    void BackToAdjustControl();
    void OnControlsClose();
    void ShowAchievements();
    void ShowQuickplayObjectives();
    void ShowCareerObjectives();
    void OnAchievementClose();
    void OnViewTrick();
    void TutorialHelp();
    void OnControllerBack(eInputEvent& evt);
    void OnPopupOpen();
    void OnPopupDone();
    void OnTrickListDone();

    // The options. A toggle has stepped by the time it calls one of these, which steps the stored value to match.
    void NextOpacity();
    void OnChangeHand();
    void OnSteeringToggle();
    void OnPositionType();
    void StepSensitivity(int by);
    void OnLayoutToggle();
    void OnResetDefault();
    // What a pad's confirm does on each toggle.
    void NextOpacityExtra() { StepTouchOption(m_opacityGesture); }
    void ChangeHandExtra() { StepTouchOption(m_handGesture); }
    void SteeringToggleExtra() { StepTouchOption(m_steeringGesture); }
    void PositionTypeExtra() { StepTouchOption(m_positionGesture); }
    void TrucksToggleExtra();
    static void StepTouchOption(const Handle<UIButtonExtPauseMenu>& toggle);

    // Leaving
    void OnMainMenu();
    void OnMainMenuConfirm();
    void OnReStart();
    void OnRestartConfirm();
    void ResumeToLeave();
    void DoLoadLevel(const std::string& levelName);
    void DoLoadReplay(const std::string& levelName);
    void ReloadBehind(std::string_view screenPrefix, std::string screenName, const std::string& levelName);

    eIngameOptionState currentState = eIngameOptionState::GameSettings;
    bool m_isShowingLocal = false;
    bool isQuitting = false;

    Handle<SceneObject> gameOptionGO;
    Handle<SceneObject> adjustOptionGO;
    Handle<SceneObject> navigationGO;
    Handle<SceneObject> positionGO;
    Handle<SceneObject> achievementGO;
    Handle<SceneObject> m_adjustControlGO; ///< the button that opens the touch controls' page
    Handle<SceneObject> m_trickGo;

    Handle<UIButtonExtPauseMenu> m_opacityGesture;
    Handle<UIButtonExtPauseMenu> m_handGesture;
    Handle<UIButtonExtPauseMenu> m_positionGesture;
    Handle<UIButtonExtPauseMenu> m_steeringGesture;
    Handle<UIButtonExtPauseMenu> m_trucksGesture;
    Handle<UIButtonExtPauseMenu> m_layoutGesture;
};

} // namespace TQ_SnowboardGame::UI
