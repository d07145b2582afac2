// The HUD's part in the course of a run: the intro, respawns, pausing, the end, and leaving a match.

#include "ingame/hud/SnowboardHUD.h"

#include "engine/core/Localization.h"
#include "framework/level/TQSpawnPoint.h"
#include "framework/session/TQGameState.h"
#include "framework/session/TQWorldInfo.h"
#include "gamedata/SnowboardConst.h"
#include "ingame/hud/HUDParts.h"
#include "ingame/pause/SkatingInGameOption.h"
#include "ingame/quickplay/UIGameplay.h"
#include "ingame/score/PointsRoller.h"
#include "ingame/score/SnowboardScoringHUD.h"
#include "ingame/score/SnowboardScoringMessageManager.h"
#include "ingame/tutorial/SnowboardTutorialController.h"
#include "platform/mediation/TQMediationController.h"
#include "riding/cameras/Snowboard3rdPersonViewpoint.h"
#include "riding/controllers/SnowboardPlayerController.h"
#include "riding/input/TQInput_Old.h"
#include "scoring/session/SnowboardGame.h"
#include "scoring/session/SnowboardPlayerResults.h"
#include "ui/Services.h"
#include "ui/effects/FadeInOut.h"
#include "ui/popup/PopUpController.h"

namespace TQ_SnowboardGame::UI {

using LegacyInput::TQInput_Old;

namespace {

// Steers the HUD through a run: skipping the intro, fading to a respawn, pausing, and leaving a
// match. Much of it happens in two steps, where one method starts a fade, popup or delay and names
// another method to be called when that is done, so those names must match the methods. Flags such
// as isFading and isQuittingGame keep a step from starting twice while its second half is pending.
// pause_game is the common entry for the pause button, the back key and loss of focus, and becomes
// a question about leaving when a network is connected.
constexpr float kQuitDelaySeconds = 1.0f;

bool WantsToSkip() {
    using LegacyInput::eKey;
    const TQInput_Old& input = *TQInput_Old::Instance();
    const bool isRemote = TQInput_Old::IsActive(LegacyInput::eControllerType::TVOSRemote);
    const std::span<const Touch> touches = Input::Touches();
    // A touch counts once the first finger is no longer down, so a finger resting on the screen
    // does not skip anything by itself.
    return input.AnyKey() || input.GetKeyUp(eKey::Action4) || (isRemote && input.GetKeyUp(eKey::Action5)) ||
           (!touches.empty() && !touches.front().IsDown());
}

void StoreResultsOfLostConnection(const TQGameState& state) {
    const auto results = std::make_shared<TQGameResults>(&state);
    for (const std::shared_ptr<TQPlayerResults>& player : results->playerStateList) {
        // The cast passes over results of other kinds, and only the local rider is marked as
        // disconnected.
        if (auto* rider = dynamic_cast<SnowboardPlayerResults*>(player.get()); rider && !rider->isRemote)
            rider->hasDisconnectedFromMultiplayerGame = true;
    }
    TQWorldInfo::Instance()->previousGameResults = results;
}

} // namespace

// The intro

void SnowboardHUD::UpdateSkip() {
    // The tutorial skips its intro without any input. A replay is exempt, since Skip would end the
    // replay itself.
    if (WantsToSkip() || (InTutorial() && !isReplay))
        Skip();
}

void SnowboardHUD::Skip() {
    if (isReplay)
        WorldInfo()->StopReplay();
    else
        ReadyToSkipCinematic();
}

void SnowboardHUD::SkipCinematic() {
    ReadyToSkipCinematic();
    // The tutorial drops the intro at once, without a fade. Elsewhere the intro goes on until the
    // fade has covered the screen and OnFadInDone ends it, and isFading lets only the first
    // request start that fade.
    if (InTutorial()) {
        m_isHUDCinematic = false;
        SnowboardGame::Active()->InitCollisionCullers();
    } else if (m_isHUDCinematic && !std::exchange(isFading, true)) {
        ShowFade("OnFadInDone").SetFadeIn();
    }
}

void SnowboardHUD::OnFadInDone() {
    // The intro may have ended by other means while the fade was running; ending it again is
    // avoided here.
    if (!m_isHUDCinematic)
        return;
    EndCinematic();
    ToggleCinematicBars(false);
}

void SnowboardHUD::ToggleCinematicBars(bool isActive) {
    for (SceneObject* child : UI_HUD_GO->Children()) {
        // CINEMATIC follows isActive and its siblings do the opposite: with false, CINEMATIC goes
        // off and TOP comes on. The fade is left alone because this runs from its own callback,
        // and switching it off there would cut it short.
        if (child->Name() != "FADE_IN_OUT")
            child->SetActive((child->Name() == "CINEMATIC") == isActive);
    }
    const bool isQuickplay = SnowboardGame::Active()->GameMode() == eSnowboardGameMode::Quickplay;
    if (isQuickplay && !isReplay)
        UIGameplay::Instance()->GetObject().SetActive(true);

    // Whoever has not been using a finger will most likely ride by keys. A click brings the controls back.
    const bool usesFingers = !TQInput_Old::AnyActiveController() && Input::LastDevice() == InputDevice::TouchScreen;
    // Comes after the loop, which has just switched on the objects that hold the controls.
    if (!isActive && !usesFingers)
        HideOnScreenControls();
}

// Fades

FadeInOut& SnowboardHUD::ShowFade(std::string whenCovered) {
    // One component serves all fades, so a new call replaces the callback of a fade that has not
    // yet covered the screen. The caller has to start the returned fade itself, at once or
    // delayed.
    FadeInOut& fade = fadeInout->GetOrAddComponent<FadeInOut>();
    fade.callBackScript = this;
    fade.fadeInCallBackFunction = std::move(whenCovered);
    fadeInout->SetActive(true);
    return fade;
}

void SnowboardHUD::FadeInAndOut() {
    ShowFade({}).SetFadeIn();
}

void SnowboardHUD::FadeIn() {
    ShowFade({}).SetDelayedFadeIn();
}

void SnowboardHUD::FadeInAndOutRespawn(bool isTutorial, TQSpawnPoint* aSpawnPoint) {
    // Cleared for an ordinary respawn, because RespawnPawn chooses its branch by this pointer and
    // would otherwise return to an old tutorial point.
    tutorialSpawnPoint = isTutorial ? aSpawnPoint : nullptr;
    ShowFade(isTutorial ? "PrepareForRespawn" : "RespawnPawn").SetFadeIn();
}

void SnowboardHUD::RespawnPawn() {
    // Looked up again here, as the fade gave the pawn time to go away since the respawn was asked
    // for.
    SnowboardPawn* pawn = Controller() ? Controller()->Pawn() : nullptr;
    if (!pawn)
        return;
    if (!tutorialSpawnPoint) {
        PlaceRider(SnowboardGame::FindRespawnPoint(*Controller()));
        return;
    }

    // Read before the tutorial hears of the respawn, so nothing OnRespawn does to the spawn point
    // can alter the place used below.
    const TQSpawnInfo place = tutorialSpawnPoint->GetSpawnInfo();
    if (SnowboardTutorialController* tutorial = SnowboardTutorialController::Instance)
        tutorial->OnRespawn();
    // Speed from before the fall would otherwise carry on from the new place.
    pawn->Body().SetVelocity(kZero);
    PlaceRider(place);
    for (TQPawnViewpoint* viewpoint : pawn->Viewpoints()) {
        if (auto* following = dynamic_cast<Snowboard3rdPersonViewpoint*>(viewpoint))
            following->HardResetViewpoint();
    }
}

// The end

void SnowboardHUD::ClearScore() {
    if (m_scoringHUD)
        m_scoringHUD->Roller().ClearScore();
}

void SnowboardHUD::ClearMessagesForGameEnd() {
    // The two bits are joined into a mask of the kinds to keep; other messages are cleared.
    if (m_scoringHUD)
        m_scoringHUD->MessageManager().ClearMessagesExceptType(TypeBit(eMessageType::timeup) |
                                                               TypeBit(eMessageType::objective));
}

// Pausing

bool SnowboardHUD::CanPause() const {
    const SnowboardTutorialController* tutorial = SnowboardTutorialController::Instance;
    const TQGameState& state = GameState();
    // This guards resuming as well, since pause_game handles both directions and returns when the
    // answer is false.
    return state.GameStartUnlock && !state.GameOver && !state.GameExiting && !(tutorial && tutorial->IsRespawning());
}

void SnowboardHUD::pause_game() {
    // Once the pause menu is leaving the run, a pause would outlast it: the time scale would still be 0 in the next
    // scene, and freeze its intro for good.
    if (isQuittingGame || isReplay || !ingameOption || ingameOption->IsLeaving())
        return;
    if (TQMediation::TQMediationController* ads = Services::Mediation())
        ads->ShowBannerAd();
    if (!CanPause())
        return;
    // A connected match is not paused, as the others play on. The player is asked about leaving
    // instead.
    if (WorldInfo()->HasNetworkConnected()) {
        AskToLeaveMatch();
        return;
    }

    // Must come before PauseGame: once the game is paused, TakesTrickButtons is false and the
    // rider would never be told that the held trick has ended.
    ReleaseActiveButton();
    if (GameState().GamePaused) {
        // Resuming also leaves edit mode, which puts the gameplay group back to its normal drawing
        // order.
        ChangeUIMode(eUIMode::normal);
        ingameOption->DeActivateOption();
        SnowboardGame::Active()->ResumeGame();
    } else {
        ingameOption->ActivateOption();
        SnowboardGame::Active()->PauseGame();
    }
}

void SnowboardHUD::resume_game() {
    ingameOption->OnResumeGame();
}

void SnowboardHUD::OnAppFocus(bool focused) {
    // pause_game is a toggle, so losing focus during a pause would resume the run without this
    // test.
    if (!focused && !GameState().GamePaused)
        pause_game();
}

void SnowboardHUD::OnControllerBack(LegacyInput::eInputEvent& evt) {
    Log::Info("OnControllerBack-->>> {}", GetType().ShortName());
    // After the run the key belongs to whatever shows its results.
    if (evt.isDirty || (GameState().GameOver && !isReplay))
        return;
    if (!GameState().GamePaused) {
        // Marks the key as used, so that other handlers which check isDirty leave it alone.
        evt.isDirty = true;
        if (m_isHUDCinematic || isReplay)
            Skip();
        else
            pause_game();
    } else if (!PopUpController::IsShowing()) {
        // While a popup is showing, this branch is not taken and the event stays unmarked, leaving
        // the key to the popup.
        evt.isDirty = true;
        ingameOption->HideTrickList();
        resume_game();
    }
}

// Leaving a match

void SnowboardHUD::AskToLeaveMatch() {
    PopUpController::Require().ShowLargeYesNoPopup(Localization::Text("popup_quit_app_text"),
                                                   Localization::Text("popup_warning_title"), this,
                                                   "OnMultiplayerExitConfirm", "OnMultiplayerExitNo");
    isExitPopupActive = true;
}

void SnowboardHUD::OnMultiplayerExitConfirm() {
    isExitPopupActive = false;
    // Set before Disconnect, so that OnMultiplayerExitPopup, if the disconnect leads to it, finds
    // that the player chose to go and does not report a lost connection.
    isPlayerQuittingMultiplayer = true;
    if (WorldInfo()->HasNetworkConnected())
        WorldInfo()->MultiplayerInterface()->Disconnect();
    QuitGameSoon();
}

void SnowboardHUD::OnMultiplayerExitPopup() {
    QuitGameSoon();
    if (isPlayerQuittingMultiplayer)
        return;
    // A tutorial has no results worth carrying over to the next scene.
    if (!InTutorial())
        StoreResultsOfLostConnection(GameState());
    SnowboardGame::Active()->SetSceneToLoadOnQuit(SnowboardConst::SESSION_RESULT);
    PopUpController::Require().ShowSmallInfoPopup(Localization::Text("mm_peer_disconnected_eng"),
                                                  Localization::Text("mm_connection_lost_text"));
    // UpdateUIForNormalMode passes this flag to the stick, so it has to be set whenever an exit
    // popup is up.
    isExitPopupActive = true;
}

void SnowboardHUD::QuitGameSoon() {
    // Confirming and losing the connection both end up here. Only the first call sets the delay,
    // so QuitGame is scheduled once.
    if (!std::exchange(isQuittingGame, true))
        CallAfter(kQuitDelaySeconds, "QuitGame");
}

void SnowboardHUD::QuitGame() {
    // The notice of a lost connection may still be open when the second is over, so it is closed
    // before the scene goes.
    if (PopUpController::IsShowing())
        PopUpController::Require().HidePopup();
    WorldInfo()->QuitGame(true);
}

} // namespace TQ_SnowboardGame::UI
