// Quitting and restarting.
#include "engine/core/Localization.h"
#include "engine/scene/Scenes.h"
#include "framework/players/TQController.h"
#include "framework/session/TQWorldInfo.h"
#include "gamedata/SnowboardConst.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "ingame/pause/SkatingInGameOption.h"
#include "ingame/tutorial/SnowboardTutorialController.h"
#include "scoring/goals/GoalExp.h"
#include "scoring/session/SnowboardGame.h"
#include "scoring/session/SnowboardPlayerState.h"
#include "ui/popup/PopUpController.h"
#include "ui/screens/ScreenTemplates.h"

namespace TQ_SnowboardGame::UI {

namespace {

// Requires an active game. OnAppQuit, which may run without one, tests the pointer itself before
// it reaches code that calls this.
SnowboardGame& Game() {
    return *SnowboardGame::Active();
}

// The last argument is a method name registered in Describe, called on the target when the player
// says yes.
void Ask(std::string_view questionKey, std::string_view titleKey, Component* target, std::string onYes) {
    PlayUISound(UISound::CLICK_SOUND);
    PopUpController::Require().ShowLargeYesNoPopup(Localization::Text(questionKey), Localization::Text(titleKey),
                                                   target, std::move(onYes));
}

/// A run that is left never reaches the results screen, which would have paid for these. Its achievements wait in
/// their queue, and the menu that announces them pays.
void PayForObjectives() {
    SnowboardPlayerProfile* profile = SnowboardPlayerProfile::Current();
    for (const TQController* controller : Game().Controllers()) {
        const SnowboardPlayerState* player = SnowboardPlayerState::Of(controller);
        // Pays only for the player who rides with the current profile. Other controllers, and
        // those without a player state, are passed over.
        if (!profile || !player || player->Profile() != profile)
            continue;
        profile->AddEXP(ObjectiveExpGain(*profile, profile->GetCurrentLevelDefinition(), Game().GameMode(),
                                         player->unlockedObjectives));
    }
}

} // namespace

void SkatingInGameOption::OnAppQuit() {
    const SnowboardGame* game = SnowboardGame::Active();
    // isQuitting is set once a quit or restart outside the tutorial is confirmed. Testing it keeps
    // objectives already paid for there from being paid again if the game closes before the next
    // scene arrives.
    if (game && !isQuitting && !game->IsReplay() && !game->IsTutorial())
        PayForObjectives();
    UIController::OnAppQuit();
}

void SkatingInGameOption::OnMainMenu() {
    if (Game().IsTutorial())
        Ask("tutorialv2_popup_desc_tutorial_exit", "tutorialv2_popup_title_tutorial", this, "OnMainMenuConfirm");
    else
        Ask("popup_quit_app_text", "popup_warning_title", this, "OnMainMenuConfirm");
}

void SkatingInGameOption::OnMainMenuConfirm() {
    // The tutorial leaves by its own route: isQuitting stays false and nothing is paid.
    if (SnowboardTutorialController* tutorial = SnowboardTutorialController::Instance) {
        // Events are unregistered first, so the tutorial no longer hears them while it is being
        // left.
        tutorial->UnregisterEvents();
        tutorial->LeaveTutorial();
        return;
    }

    ResumeToLeave();
    // Quickplay is ended as if its time had run out. This path neither pays here nor quits the
    // world itself.
    if (Game().GameMode() == eSnowboardGameMode::Quickplay) {
        Game().GameTimeOver();
        return;
    }
    TQWorldInfo& world = *TQWorldInfo::Instance();
    // The results are taken from the game state while the game still exists, before QuitGame.
    world.previousGameResults = std::make_shared<TQGameResults>(Game().GameState());
    PayForObjectives();
    world.QuitGame(true);
}

void SkatingInGameOption::OnReStart() {
    Ask("popup_restart_text", "popup_restart_title", this, "OnRestartConfirm");
}

void SkatingInGameOption::OnRestartConfirm() {
    if (SnowboardTutorialController* tutorial = SnowboardTutorialController::Instance) {
        // The tutorial carries on in place, so this resumes without setting isQuitting, and the
        // menu can be used again afterwards.
        OnResumeGame();
        tutorial->RestartTutorial();
        return;
    }

    ResumeToLeave();
    // Paid before the restart, while the players who hold the unlocked objectives are still there.
    PayForObjectives();
    TQWorldInfo::Instance()->RestartGame();
}

void SkatingInGameOption::ResumeToLeave() {
    // Must come first: OnResumeGame reads it to keep the music silent. It is set even if the menu
    // is not showing and the resume does nothing.
    isQuitting = true;
    OnResumeGame();
}

void SkatingInGameOption::DoLoadLevel(const std::string& levelName) {
    ReloadBehind("RESTART_LOADING_SCREEN_", "RestartLoadingScreen", levelName);
}

void SkatingInGameOption::DoLoadReplay(const std::string& levelName) {
    ReloadBehind("REPLAY_LOADING_SCREEN_", "ReplayLoadingScreen", levelName);
}

// Puts up the loading screen before the load starts, so that it covers the change of level. If no
// screen can be spawned, the level is loaded all the same.
void SkatingInGameOption::ReloadBehind(std::string_view screenPrefix, std::string screenName,
                                       const std::string& levelName) {
    // The next game finds the screen by its name, and removes it.
    if (SceneObject* screen = SpawnScreen(TemplatePath(screenPrefix))) {
        screen->SetName(std::move(screenName));
        // Without this the screen would be destroyed along with the scene it is meant to hide.
        screen->KeepAcrossScenes();
    }
    StartRoutine(LoadLevelByName(levelName, false));
}

} // namespace TQ_SnowboardGame::UI
