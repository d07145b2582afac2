/*
 * Runs the tutorial as a loop of start, ride and verdict. StartTutorial moves the rider, OnRespawn
 * creates the task, and PresentTask explains it and hands over the controls. The scoring
 * component's events and Tick then feed the task until it passes or the timer runs out, and
 * EndTask leads to a popup whose buttons call back into this class by method name. m_outcome and
 * isRespawning together decide whether a task is being ridden, and the event handlers rely on that
 * before they touch m_task.
 */
#include "ingame/tutorial/SnowboardTutorialController.h"

#include "engine/core/Localization.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scenes.h"
#include "framework/level/TQSpawnPoint.h"
#include "framework/players/TQPlayerInfo.h"
#include "framework/session/TQGameState.h"
#include "gamedata/SnowboardConst.h"
#include "gamedata/menus/SnowboardMenuHelper.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "ingame/hud/SnowboardHUD.h"
#include "ingame/score/SnowboardScoringHUD.h"
#include "ingame/score/SnowboardScoringMessageManager.h"
#include "platform/analytics/SnowboardAnalyticsHelper.h"
#include "riding/SnowboardPawn.h"
#include "riding/controllers/SnowboardController.h"
#include "riding/input/TQInput_Old.h"
#include "riding/physics/SnowboardPhysicsComponent.h"
#include "scoring/session/SnowboardGame.h"
#include "scoring/tricks/SnowboardScoringComponent.h"
#include "ui/popup/PopUpController.h"
#include "ui/sound/UISoundController.h"
#include "ui/text/Texts.h"

namespace TQ_SnowboardGame::UI {

namespace {

constexpr float kSettleSeconds = 2.0f; ///< at a task's start, before it is explained
constexpr float kTaskSeconds = 90.0f;
constexpr float kVerdictDelaySeconds = 3.0f;
constexpr int kFirstPassExp = 100;
constexpr int kRepeatPassExp = 50;

struct Lesson {
    const char* spawnPoint;
    bool SnowboardPlayerProfile::*everPassed;
};

const Lesson& LessonOf(TutorialState task) {
    using Profile = SnowboardPlayerProfile;
    static constexpr std::array<Lesson, 7> kLessons = {{
        {"spawn_speed", &Profile::hasDoneTutorialTask1},
        {"spawn_speed", &Profile::hasDoneTutorialTask2},
        {"spawn_jumps", &Profile::hasDoneTutorialTask3},
        {"spawn_jumps", &Profile::hasDoneTutorialTask4},
        {"spawn_jumps", &Profile::hasDoneTutorialTask5},
        {"spawn_rails", &Profile::hasDoneTutorialTask6},
        {"spawn_jumps", &Profile::hasDoneTutorialTask7},
    }};
    // None gives an index far out of range and qty gives 7, so at() throws for both.
    return kLessons.at(static_cast<std::size_t>(task) - 1);
}

TQSpawnPoint& SpawnPointOf(TutorialState task) {
    const SceneObject* place = Scenes::Find(LessonOf(task).spawnPoint);
    TQSpawnPoint* point = place ? place->GetComponent<TQSpawnPoint>() : nullptr;
    if (!point)
        throw ContentError(fmt::format("the tutorial's course has no \"{}\"", LessonOf(task).spawnPoint));
    return *point;
}

SnowboardGame& Game() {
    return *SnowboardGame::Active();
}

} // namespace

void SnowboardTutorialController::Describe(TypeBuilder<SnowboardTutorialController>& type) {
    using Self = SnowboardTutorialController;
    type.Name("TQ_SnowboardGame.UI.SnowboardTutorialController").Base<TQFrameworkBehaviour>();
    // The popups call these by name, so the names must match the strings passed to them below. Two
    // names lead to NextTutorialTask, one for the success popup and one for the failure popup.
    type.Method("ShowTaskPopup", &Self::ShowTaskPopup);
    type.Method("StartTaskTimer", &Self::StartTaskTimer);
    type.Method("ContinueToNextTutorialTask", &Self::NextTutorialTask);
    type.Method("NextTutorialTask", &Self::NextTutorialTask);
    type.Method("RetryTutorialTask", &Self::RetryTutorialTask);
    type.Method("LeaveTutorial", &Self::LeaveTutorial);
}

void SnowboardTutorialController::OnActivate() {
    TQFrameworkBehaviour::OnActivate();
    SnowboardConst::GAME_MODE = eSnowboardGameMode::Tutorial;
    for (TQController* controller : Game().Controllers()) {
        // With several controllers in the game, the player's own is the one that holds the current
        // profile. A cast to the wrong type gives null, which the check below catches.
        if (controller->PlayerInfo()->SavedProfile() == SnowboardPlayerProfile::Current()) {
            playerController = dynamic_cast<SnowboardController*>(controller);
            playerHUD = dynamic_cast<SnowboardHUD*>(controller->HUD());
        }
    }
    if (!playerController || !playerController->Pawn() || !playerHUD) {
        Log::Error("The tutorial needs the player's rider and HUD");
        SetEnabled(false);
        return;
    }
    RegisterEvents();
}

void SnowboardTutorialController::OnBegin() {
    playerHUD->HideControls();
    tutorialHandler = &SnowboardConst::ShowTutorial();
    Game().PauseGame();
}

void SnowboardTutorialController::CloseTutorialPages() {
    if (tutorialHandler)
        tutorialHandler->Destroy();
    StartTutorial(TutorialState::Task1Navigate);
    playerHUD->InitOverscanCamera();
    // The lock holds until PresentTask has put up the task's popup.
    playerController->LockInput();
}

void SnowboardTutorialController::StartTutorial(TutorialState state) {
    // CurrentTutorialState goes on naming the old task until OnRespawn takes this over.
    NextState = state;
    // The level has put the rider at the first task's start.
    if (std::exchange(isFirstSpawn, false)) {
        Rider().respawnState = ePawnRespawnState::None;
        OnRespawn();
        return;
    }
    // From here IsRiding() is false, so events and Tick leave the old task alone until PresentTask
    // clears the flag.
    isRespawning = true;
    Rider().respawnState = ePawnRespawnState::Respawning;
    playerHUD->FadeInAndOutRespawn(true, &SpawnPointOf(state));
}

void SnowboardTutorialController::OnRespawn() {
    Game().ResumeGame();
    CurrentTutorialState = NextState;
    // A retry also gets a new object here, so no progress is carried over from the failed attempt.
    m_task = TutorialTask::For(CurrentTutorialState);
    m_outcome = Outcome::Open;
    StartRoutine(PresentTask());
}

// The steps after the popup run without another wait, so the timer exists and isRespawning is
// false by the time the popup can be closed and StartTaskTimer is called.
Routine SnowboardTutorialController::PresentTask() {
    co_await Wait::Seconds(kSettleSeconds);
    ShowTaskPopup();
    playerHUD->ShowTutorialTipBar(TaskText("bar_desc"));
    playerController->UnlockInput();

    // The timer of the task before must not fire into this one.
    StopTimer(taskTimeLimit);
    taskTimeLimit = SetTimer(kTaskSeconds, [this] { TaskFailed(); });
    // Reading the popup costs no time: the clock stands until StartTaskTimer.
    taskTimeLimit->Pause();

    isRespawning = false;
    Rider().respawnState = ePawnRespawnState::None;

    // Hidden afresh for a pad, they give way to the key hints, and a touch can bring them back.
    playerHUD->UnhideOnscreenControls();
    if (LegacyInput::TQInput_Old::AnyActiveController())
        playerHUD->HideOnScreenControls();
    else
        playerHUD->ActivateTutorialGlow(CurrentTutorialState);
}

void SnowboardTutorialController::ShowTaskPopup() {
    // The tip bar can be reached from the pause menu's layout page, which must not be left over a running game.
    if (Game().GameState()->GamePaused)
        ShowMenuTaskPopup();
    else
        ExplainTask("StartTaskTimer");
}

// onDone names the method to call when the popup closes. An empty one, as from the menu, names no
// method, so nothing here resumes the game.
void SnowboardTutorialController::ExplainTask(std::string onDone) {
    PopUpController::Require().ShowInfoSplashscreenPopup(TaskText("tip_desc"), TaskText("tip_title"), this,
                                                         std::move(onDone), true);
    Game().PauseGame();
}

void SnowboardTutorialController::StartTaskTimer() {
    Game().ResumeGame();
    // Closing the popup after the task has ended resumes the game but leaves the clock stopped.
    if (taskTimeLimit && IsRiding())
        taskTimeLimit->Start();
}

// Each handler checks IsRiding() first. As isRespawning starts out true, this also keeps them off
// m_task while it is still null. Apart from some logging they just pass the news to the task; it
// is Tick that notices a pass.
void SnowboardTutorialController::RegisterEvents() {
    using Trick = SnowboardScoringTrick;
    m_scorer = Rider().GetComponent<SnowboardScoringComponent>();

    m_scorer->OnTrickStart.Subscribe(this, [this](const Trick&) {
        if (IsRiding())
            m_task->OnTrickStart(Status());
    });
    m_scorer->OnTrickChanged.Subscribe(this, [this](const Trick& trick) {
        if (IsRiding())
            m_task->OnTrickChange(trick, Status());
    });
    m_scorer->OnTrickUpdate.Subscribe(this, [this](const Trick& trick) {
        if (IsRiding())
            m_task->OnTrickUpdate(trick, Status());
    });
    m_scorer->OnSpecialTrick.Subscribe(this, [this](const Trick&, const SnowboardScoringActiveSpecialTrick& special) {
        if (IsRiding())
            m_task->OnSpecialTrick(special.Type);
    });
    m_scorer->OnLanded.Subscribe(this, [this] {
        if (IsRiding())
            m_task->OnLanded(Status());
    });
    m_scorer->OnTrickConsumed.Subscribe(this, [this](const Trick& trick) {
        if (!IsRiding())
            return;
        Log::Info("Half-spin amount: {}", trick.HalfSpinCount());
        Log::Info("Flip amount: {}", trick.FlipCount());
        Log::Info("Flip direction: {}", EnumToString(trick.FlipDirection()));
        m_task->OnTrick(trick, Status());
    });
    m_scorer->OnTrickBailed.Subscribe(this, [this](const Trick*) {
        if (IsRiding())
            m_task->OnBail();
    });
}

void SnowboardTutorialController::UnregisterEvents() {
    if (!m_scorer)
        return;
    // Must list each event subscribed in RegisterEvents, or its handler would stay subscribed.
    for (EventBase* event : std::initializer_list<EventBase*>{
             &m_scorer->OnTrickStart, &m_scorer->OnTrickChanged, &m_scorer->OnTrickUpdate, &m_scorer->OnSpecialTrick,
             &m_scorer->OnLanded, &m_scorer->OnTrickConsumed, &m_scorer->OnTrickBailed})
        event->Unsubscribe(this);
}

TutorialControlState SnowboardTutorialController::CurrentControlState() const {
    // After a pass the outcome is no longer Open, so the controls count as disabled through the
    // verdict. The next start sets it back to Open while isRespawning still holds them off.
    const bool isRiding = m_outcome == Outcome::Open && !isRespawning;
    return isRiding ? TutorialControlState::ControlsEnabled : TutorialControlState::ControlsDisabled;
}

// The crouch is a ratio to the fully crouched value: 0.48 against a target of 0.5 gives 0.96,
// enough for the 0.9 that the jump task asks for.
RiderStatus SnowboardTutorialController::Status() const {
    const SnowboardPawn& rider = Rider();
    const SnowboardPhysicsComponent& physics = rider.PhysicsComponent();
    return {.time = Time::Now(),
            .speed = Length(rider.Body().Velocity()),
            .crouch = physics.GetLegExtensionPercent() / physics.GetCrouchedTargetLegExtension(),
            .hasSpeedInput = rider.HasSpeedInput(),
            .isBailed = rider.PawnMode() == eSnowboardPawnMode::Bailed};
}

void SnowboardTutorialController::Tick() {
    TQFrameworkBehaviour::Tick();
    // A paused rider has no input, which is no reason to start a tuck's count again.
    if (IsRiding() && Time::Delta() > 0.0f) {
        // Update comes before the check, so a task timed by it can pass in the same frame. EndTask
        // changes m_outcome, and so is reached once per attempt.
        m_task->Update(Status());
        if (m_task->IsPassed())
            EndTask(Outcome::Passed);
    }
    ShowProgress();
}

void SnowboardTutorialController::ShowProgress() const {
    SnowboardScoringHUD& display = *playerHUD->ScoringHUD();
    // Checked first because m_task is null before the first OnRespawn.
    if (isRespawning) {
        display.HideTutorialTask();
        return;
    }
    const TaskProgress progress = m_task->Progress();
    // The first task's value is a running time, so 3 of 5 seconds would leave 60 percent on show
    // after a failure; 0 is shown instead. Other tasks keep what was reached, such as 1 jump of 2.
    const bool isForfeit = m_outcome == Outcome::Failed && CurrentTutorialState == TutorialState::Task1Navigate;
    display.TutorialUpdateTask(CurrentTutorialState, isForfeit ? 0 : progress.value, progress.max);
}

void SnowboardTutorialController::TaskFailed() {
    if (IsRiding())
        EndTask(Outcome::Failed);
}

void SnowboardTutorialController::EndTask(Outcome outcome) {
    // Set first, since it makes IsRiding() false and shuts out later events and a timer that still
    // fires.
    m_outcome = outcome;
    playerHUD->ScoringHUD()->Announce(outcome == Outcome::Passed ? "tutorialv2_ingame_msg_taskcompleted"
                                                                 : "tutorialv2_ingame_msg_taskfailed",
                                      eMessageType::objective);
    StopTask();
    playerHUD->DeactiveTutorialGlow();
    playerHUD->HideControls();

    // The delay leaves the announcement up for 3 seconds while the game runs on with locked input.
    // The handle is kept so that RestartTutorial can cancel it.
    m_verdictDelay = CallAfter(kVerdictDelaySeconds, [this] {
        ClearScoring();
        if (m_outcome == Outcome::Passed)
            ShowSucceedPopUp();
        else
            ShowFailedPopUp();
        Game().PauseGame();
    });
}

void SnowboardTutorialController::StopTask() {
    // Null when the tutorial is restarted before the first task was explained.
    if (taskTimeLimit)
        taskTimeLimit->Stop();
    playerHUD->HideTutorialTipBar();
    playerController->LockInput();
}

void SnowboardTutorialController::ClearScoring() {
    playerHUD->ScoringHUD()->MessageManager().ClearAllMessages();
    m_scorer->ScoringMultiplier().PointsSum = 0;
}

void SnowboardTutorialController::ShowSucceedPopUp() {
    PopUpController::Require().ShowTutorialPopup(TaskText("tip_completed_desc"),
                                                 Localization::Text("tutorialv2_task_success_popup_title"), this,
                                                 "ContinueToNextTutorialTask", {}, true);
    bool& everPassed = SnowboardPlayerProfile::Current()->*LessonOf(CurrentTutorialState).everPassed;
    // The old flag picks the amount and is set in the same step. A first run that passes all seven
    // tasks earns 700, a later one 350. The flag changes now, whereas the sum is paid by
    // FinishTutorial.
    EXP += std::exchange(everPassed, true) ? kRepeatPassExp : kFirstPassExp;
}

void SnowboardTutorialController::ShowFailedPopUp() {
    // Going on after a failure adds no EXP, as that happens in ShowSucceedPopUp alone.
    PopUpController::Require().ShowTutorialPopup(TaskText("tip_completed_desc"),
                                                 Localization::Text("tutorialv2_task_failed_popup_title"), this,
                                                 "RetryTutorialTask", "NextTutorialTask", false);
}

void SnowboardTutorialController::RetryTutorialTask() {
    Game().ResumeGame();
    StartTutorial(CurrentTutorialState);
}

void SnowboardTutorialController::RestartTutorial() {
    // A verdict still waiting would otherwise open its popup and pause the game over the restarted
    // task.
    Stop(m_verdictDelay);
    StopTask();
    ClearScoring();
    StartTutorial(CurrentTutorialState);
}

void SnowboardTutorialController::NextTutorialTask() {
    const auto next = static_cast<TutorialState>(static_cast<int>(CurrentTutorialState) + 1);
    // After Task7SpecialTrick (7) comes qty (8), which ends the tutorial. The game then stays
    // paused from the verdict until LeaveTutorial.
    if (next == TutorialState::qty) {
        FinishTutorial();
        return;
    }
    Game().ResumeGame();
    StartTutorial(next);
}

void SnowboardTutorialController::FinishTutorial() {
    SnowboardAnalyticsHelper::LogResourceEvent(EXP, SnowboardAnalyticsHelper::eResourceEventItemType::Reward,
                                               "Tutorial");
    SnowboardPlayerProfile::Current()->AddEXP(EXP);
    UnregisterEvents();
    PopUpController::Require().ShowLargeInfoPopup(TextWith("tutorialv2_popup_desc_completed", std::int64_t{EXP}),
                                                  Localization::Text("tutorialv2_popup_title_congratsshort"), this,
                                                  "LeaveTutorial");
}

void SnowboardTutorialController::LeaveTutorial() {
    Game().ResumeGame();
    if (UISoundController* sound = UISoundController::GetInstance())
        sound->StopUIMusic();
    // Puts back the mode from before the tutorial, which OnActivate replaced.
    SnowboardConst::GAME_MODE = SnowboardConst::PRE_TUTORIAL_GAME_MODE;
    Scenes::Load(SnowboardMenuHelper::Instance()->KEY_PREV_SCENE);
}

SnowboardPawn& SnowboardTutorialController::Rider() const {
    return *playerController->Pawn();
}

std::string SnowboardTutorialController::TaskText(std::string_view part) const {
    // The enum's number is part of the key: Task3Spins with "tip_title" gives
    // tutorialv2_task3_tip_title, so renumbering the states would change the texts.
    return Localization::Text(fmt::format("tutorialv2_task{}_{}", static_cast<int>(CurrentTutorialState), part));
}

} // namespace TQ_SnowboardGame::UI
