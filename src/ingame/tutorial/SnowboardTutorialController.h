#pragma once

#include "framework/session/TQFrameworkBehaviour.h"
#include "gamedata/Namespace.h"
#include "ingame/tutorial/TutorialTasks.h"

namespace TQ_SnowboardGame {
class SnowboardController;
class SnowboardPawn;
class SnowboardScoringComponent;
} // namespace TQ_SnowboardGame

namespace TQ_SnowboardGame::UI {

class SnowboardHUD;

enum class TutorialControlState { ControlsEnabled, ControlsDisabled };

/// Leads the player from the help pages through the seven tasks. For each it puts the rider on the course, explains
/// the task, keeps the time and gives the verdict. The EXP earned is paid at the end, and lost by leaving earlier.
class SnowboardTutorialController : public TQFrameworkBehaviour {
public:
    static void Describe(TypeBuilder<SnowboardTutorialController>& type);

    static inline Handle<SnowboardTutorialController> Instance;

    void OnCreate() override { Instance = this; }
    void OnActivate() override;
    void OnBegin() override;
    void Tick() override;

    /// The rider is on the way to a task's start, or waits there for its popup.
    bool IsRespawning() const { return isRespawning; }
    TutorialControlState CurrentControlState() const;

    void CloseTutorialPages();
    /// The HUD's fade has covered the move to the task's start.
    void OnRespawn();
    /// Both pause the game and explain the task. The first goes on when the popup closes; the second is for the menu.
    void ShowTaskPopup();
    void ShowMenuTaskPopup() { ExplainTask({}); }
    /// Does nothing unless a task is being ridden.
    void TaskFailed();
    /// The current task, that is.
    void RestartTutorial();
    void UnregisterEvents();
    void LeaveTutorial();

    TimerPtr taskTimeLimit; ///< null until the first task has been explained

private:
    enum class Outcome { Open, Passed, Failed };

    // Starting a task
    void StartTutorial(TutorialState state);
    Routine PresentTask();
    void ExplainTask(std::string onDone);
    void StartTaskTimer();

    // Riding it
    void RegisterEvents();
    bool IsRiding() const { return CurrentControlState() == TutorialControlState::ControlsEnabled; }
    RiderStatus Status() const;
    void ShowProgress() const;

    // The verdict
    void EndTask(Outcome outcome);
    void StopTask();
    void ClearScoring();
    void ShowSucceedPopUp();
    void ShowFailedPopUp();
    void RetryTutorialTask();
    void NextTutorialTask();
    void FinishTutorial();

    SnowboardPawn& Rider() const;
    /// One of the current task's own texts.
    std::string TaskText(std::string_view part) const;

    TutorialState CurrentTutorialState = TutorialState::None;
    TutorialState NextState = TutorialState::None;
    std::unique_ptr<TutorialTask> m_task;
    Outcome m_outcome = Outcome::Open;
    TaskId m_verdictDelay;
    bool isFirstSpawn = true;
    bool isRespawning = true;
    int EXP = 0;

    Handle<SceneObject> tutorialHandler;
    Handle<SnowboardController> playerController;
    Handle<SnowboardHUD> playerHUD;
    Handle<SnowboardScoringComponent> m_scorer;
};

} // namespace TQ_SnowboardGame::UI
