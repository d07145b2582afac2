#pragma once

#include "gamedata/GameEnums.h"
#include "ingame/touch/TouchControls.h"
#include "ingame/touch/TouchStick.h"
#include "ingame/tutorial/TutorialState.h"
#include "riding/input/InputTypes.h"
#include "scoring/interface/RiderHUD.h"

class AudioClip;
class AudioSource;
class GuiGroup;
class GuiText;
class GuiToggle;
struct GuiPointer;

namespace TQ_GameplayFramework {
class TQGameState;
}

namespace TQ_SnowboardGame {
class SnowboardPlayerController;
}

namespace TQ_SnowboardGame::UI {

class FadeInOut;
class SkatingInGameOption;
class SnowboardEditModeHandler;
class SnowboardScoringHUD;

/// What the local rider sees over a run or its replay: the touch controls, the clock, the letters and the score. It
/// also pauses the game, skips the intro, fades around a respawn and leaves a match. Its screen, and the parts that the
/// accessors give, exist from OnBegin on.
class SnowboardHUD : public RiderHUD {
public:
    enum class eUIMode { normal, edit };

    static void Describe(TypeBuilder<SnowboardHUD>& type);

    /// The HUD that has begun, or empty.
    static inline Handle<SnowboardHUD> INSTANCE;
    /// Nothing raises it; OnCinematicOver tells of a skipped intro too.
    static inline Event<SnowboardPlayerState&> OnCinematicSkip;

    void OnActivate() override;
    void OnBegin() override;
    void Tick() override;
    void OnDeactivate() override;
    void OnAppFocus(bool focused) override;
    virtual void OnScreenResize();

    /// Null when the bound controller is of another kind, as in a replay.
    SnowboardPlayerController* Controller() const;
    SceneObject* Screen() const { return UI_HUD_GO; }
    SnowboardScoringHUD* ScoringHUD() const;
    SnowboardEditModeHandler* EditModeHandler() const;
    SkatingInGameOption* InGameOption() const;

    // The course of a run

    void SkipCinematic() override;
    Routine StartCountdown() override;
    void FadeInAndOut() override;
    void FadeInAndOutRespawn(bool isTutorial, TQSpawnPoint* aSpawnPoint) override;
    void FadeIn() override;
    void ClearScore() override;
    void ClearMessagesForGameEnd() override;

    /// Pauses, or resumes a paused game. In a match it asks whether to leave instead.
    void pause_game();
    void resume_game();
    virtual void OnPauseGame() { activeButton = ButtonInput::NotActive; }

    // The touch controls

    /// Until UnhideOnscreenControls: a touch does not bring them back.
    void HideControls() override;
    void HideOnScreenControls();
    void UnhideOnscreenControls();
    void SetUIActive(bool isActive);
    TouchControls& Controls() { return m_controls; }

    void set_opacity(OpacityLevel level);
    void change_steer(SteeringSystem steer);
    void sync_stick_lock();
    /// In edit mode the player can drag the controls about while the game is paused.
    void ChangeUIMode(eUIMode mode);
    eUIMode Mode() const { return MODE; }

    // For the tutorial

    void ShowTutorialTipBar(std::string_view aTip);
    void HideTutorialTipBar();
    void ActivateTutorialGlow(TutorialState aState);
    void DeactiveTutorialGlow();
    void InitOverscanCamera();

    /// Stops further requests to pause.
    bool isQuittingGame = false;

private:
    // Setting up
    void InitSound();
    void InitScoringHUD();
    void InitTopBar();
    void InitControls();
    void InitMusicTitles();
    void InitTutorialBar();

    void update_UI();
    void CloseBannerNowAndThen();
    static const TQGameState& GameState();
    static bool InTutorial();

    // The intro, respawns and pausing
    void UpdateSkip();
    /// The intro or the replay.
    void Skip();
    void OnFadInDone();
    void ToggleCinematicBars(bool isActive);
    FadeInOut& ShowFade(std::string whenCovered);
    void PrepareForRespawn() { shouldRespawn = true; }
    void RespawnPawn();
    bool CanPause() const;
    void OnControllerBack(LegacyInput::eInputEvent& evt);

    // Leaving a match
    void AskToLeaveMatch();
    void OnMultiplayerExitConfirm();
    void OnMultiplayerExitNo() { isExitPopupActive = false; }
    void OnMultiplayerExitPopup();
    void QuitGameSoon();
    void QuitGame();

    // The touch controls
    void UpdateControls();
    void UpdateUIForNormalMode();
    void OnTrickButton(ButtonInput button, const GuiPointer& pointer);
    void ReleaseActiveButton();
    bool TakesTrickButtons() const;
    void OnControllerActivity();
    void OnTouchActivity();

    // The smaller displays
    void UpdateTimer();
    void UpdateStance();
    void UpdateKeyHints();
    void UpdateBalanceBar();
    void UpdateTimeSounds();
    Routine ThirtySecondDoubleBeep();
    Routine CountDown();
    void Beep(int secondsLeft) const;
    /// 0 is "GO!".
    void ShowStartCount(int number) const;
    void UpdatePickupHUD(int aIndex);
    void OnItemPickedUp(int aIndex);
    void OnSnowflakePickedUp() { Play(itemPickupClip); }
    void OnAchievementUnlocked();
    void OnMusicChange(const std::string& musicText);
    void HideMusicBar();
    void SlideTutorialBar(bool shown);
    void Play(const std::shared_ptr<AudioClip>& clip) const;

    bool isReplay = false;
    float minWidthRatio = 0.01f;

    Handle<SceneObject> UI_HUD_GO;
    Handle<SnowboardScoringHUD> m_scoringHUD;
    Handle<SnowboardEditModeHandler> editModeHandler;
    Handle<SkatingInGameOption> ingameOption;
    float m_lastBannerHideTime = 0.0f; ///< unscaled seconds

    TouchControls m_controls;
    TouchStick m_stick;
    StickShaping m_stickShaping;
    ButtonInput activeButton = ButtonInput::NotActive;
    eUIMode MODE = eUIMode::normal;
    bool onScreenControlsHidden = false;
    bool onScreenControlsHiddenFromGameEnd = false;

    Handle<GuiText> timeText;
    Handle<GuiText> stanceText;
    Handle<GuiElement> balanceBar;
    Handle<GuiElement> balanceKnob;
    std::array<Handle<GuiToggle>, 5> m_pickups;
    Handle<GuiGroup> m_keyHints;
    Handle<GuiGroup> m_trickNames; ///< they sit where the pause menu's panel ends
    Handle<SceneObject> musicBar;
    Handle<SceneObject> tutorialBarGO;
    Handle<SceneObject> fadeInout;
    float m_riddenTime = 0.0f; ///< seconds since the countdown
    int m_shownSeconds = -1;   ///< on the clock
    std::string_view m_shownStanceKey;

    Handle<AudioSource> HUDAudioSource;
    std::shared_ptr<AudioClip> itemPickupClip;
    std::shared_ptr<AudioClip> timerCountdownClip;
    std::shared_ptr<AudioClip> timerEndClip;
    std::shared_ptr<AudioClip> levelEndClip;
    bool hasDoubleBeepPlayed = false;
    bool isCountdownPlaying = false;
    bool hasEndSoundPlayed = false;

    bool isFading = false; ///< out of the intro
    bool shouldRespawn = false;
    Handle<TQSpawnPoint> tutorialSpawnPoint; ///< of the respawn under way, if it is the tutorial's
    bool isExitPopupActive = false;
    bool isPlayerQuittingMultiplayer = false;
};

} // namespace TQ_SnowboardGame::UI
