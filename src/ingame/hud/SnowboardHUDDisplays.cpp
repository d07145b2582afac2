// The smaller displays: the clock and its beeps, the countdown, letters, stance, balance, song titles and tips.

#include "ingame/hud/SnowboardHUD.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Localization.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGroup.h"
#include "engine/gui/GuiText.h"
#include "engine/gui/GuiToggle.h"
#include "engine/scene/Tween.h"
#include "framework/overscan/TQOverscanHelper.h"
#include "framework/quality/TQQualitySettings.h"
#include "framework/session/TQGameState.h"
#include "framework/session/TQWorldInfo.h"
#include "gamedata/SnowboardConst.h"
#include "gamedata/definitions/SnowboardLevelDefinition.h"
#include "ingame/hud/HUDParts.h"
#include "ingame/score/SnowboardScoringHUD.h"
#include "ingame/score/SnowboardScoringMessageManager.h"
#include "ingame/tutorial/SnowboardTutorialController.h"
#include "platform/device/TQEtcetera.h"
#include "riding/controllers/SnowboardPlayerController.h"
#include "scoring/session/SnowboardGame.h"
#include "ui/Services.h"
#include "ui/sound/UISoundController.h"

namespace TQ_SnowboardGame::UI {

using namespace HUDParts;

namespace {

// Keeps the small displays of the HUD in step with the run: clock, beeps, start countdown,
// letters, stance, balance, song titles and tutorial tips. The Init methods look up the scene
// parts and keep pointers to them, so they must run before the updates that use those pointers.
// The clock and the stance remember what they last showed and change the text only when that
// differs. Sounds and counts that spread over several frames run as routines, with flags that keep
// the end-of-time ones from starting twice.
constexpr char UNLIMITED_TIMER_TEXT[] = "--:--";
constexpr Vector2 kPauseTouchScale{15.0f, 3.0f};
constexpr Color kHurryTint{1.0f, 0.35f, 0.3f, 1.0f};

// Seconds.
constexpr double kDoubleBeepAt = 30.0;
constexpr float kDoubleBeepGap = 0.1f;
// Shared by the clock's tint and the beeps, which meet the limit differently: the beeps begin at
// 10.0 seconds, the tint once the clock shows 00:09.
constexpr int kFinalCountFrom = 10;
// One more than the first figure shown, as each beep is paired with the next lower number: 4 shows
// 3, and 1 shows GO!
constexpr int kStartCountFrom = 4;
constexpr float kKeyHintsUntil = 6.0f; ///< into the run
constexpr float kKeyHintsFade = 0.4f;
constexpr float kIntroSongTitleTime = 3.0f;
constexpr float kMusicBarTime = 10.0f;
constexpr float kTipSlideTime = 1.0f;

bool IsTimeUnlimited() {
    return SnowboardGame::Active()->IsTimeUnlimited();
}

bool IsMusicOff() {
    const SnowboardPlayerProfile* profile = SnowboardPlayerProfile::Current();
    return !profile || profile->musicLevel == AudioLevel::OFF;
}

// The views returned point at string literals, which last as long as the program, so the caller
// may keep one for later comparison.
std::string_view StanceKey(const SnowboardPawn& pawn) {
    const bool isGoofy = pawn.Stance() == eStanceType::Goofy;
    // A rider counts as riding switch when the direction does not match the natural stance. A
    // goofy rider with reversedStance set gets the goofy text; a regular rider with it set gets
    // the switch text.
    if (pawn.reversedStance != isGoofy)
        return "ingame_switch_text";
    return isGoofy ? "ingame_goofy_text" : "ingame_regular_text";
}

/// A bar at the bottom edge has a floating twin for televisions that cut that edge off. Gives the one to use.
SceneObject& ChooseBar(const SceneObject& parent, const std::string& name) {
    const std::string floating = name + "_FLOATING";
    // Only one twin survives, so the choice is final for this scene, and later code has to use the
    // object returned instead of looking up a fixed name.
    const bool floats = Services::HasOverscan();
    if (SceneObject* unused = parent.Find(floats ? name : floating))
        unused->Destroy();
    return Child(parent, floats ? floating : name);
}

} // namespace

void SnowboardHUD::InitTopBar() {
    const SceneObject& top = Child(*UI_HUD_GO, "TOP");
    timeText = &Part<GuiText>(top, "TIMER_TEXT");
    stanceText = &Part<GuiText>(top, "CLOCK/STANCE/STANCE_TEXT");
    m_trickNames = &Child(top, "TRICKS").GetOrAddComponent<GuiGroup>();

    GuiButton& pause = Part<GuiButton>(top, "PAUSE_BUTTON");
    // The method is given by name, so renaming pause_game means changing this string too.
    pause.Bind(this, "pause_game");
    pause.touchScale = kPauseTouchScale;
    pause.Hide(TQEtcetera::IsTvBox());

    // Quick play hides the letters on the track: its slots could only show the career's, which the run cannot change.
    const bool hasLetters =
        !WorldInfo()->HasNetworkConnected() && !InTutorial() && SnowboardConst::GameModeSupportsLetters();
    for (std::size_t slot = 0; slot < m_pickups.size(); ++slot) {
        // Slots count from 0 but the scene's names from 1: slot 0 is PICKUPS/1.
        m_pickups[slot] = &Part<GuiToggle>(top, fmt::format("PICKUPS/{}", slot + 1));
        m_pickups[slot]->Hide(!hasLetters);
        if (hasLetters)
            UpdatePickupHUD(static_cast<int>(slot));
    }

    balanceBar = &Part<GuiControl>(*UI_HUD_GO, "BALANCEBAR/BAR");
    balanceKnob = &Part<GuiControl>(*UI_HUD_GO, "BALANCEBAR/KNOB");
    // Needs both the bar and the knob set above. It puts them in their proper state before the
    // first frame.
    UpdateBalanceBar();
    m_keyHints = &Part<GuiGroup>(*UI_HUD_GO, "GAMEPLAY/KEY_HINTS");
}

void SnowboardHUD::Play(const std::shared_ptr<AudioClip>& clip) const {
    if (HUDAudioSource)
        PlayClip(*HUDAudioSource, clip);
}

// The clock

void SnowboardHUD::UpdateTimer() {
    const SnowboardTutorialController* tutorial = SnowboardTutorialController::Instance;
    const TQTimer* taskTimer = tutorial ? tutorial->taskTimeLimit.get() : nullptr;
    // A tutorial task with its own time limit takes over the clock from the run's remaining time.
    const double remaining = taskTimer ? taskTimer->TimeRemaining() : GameState().TimeRemaining;
    // The fraction is cut off, so 9.9 seconds reads 00:09, and a time already below zero reads
    // 00:00.
    const int seconds = std::max(static_cast<int>(remaining), 0);
    // The new value is stored and the old one compared in one step. Text and tint are therefore
    // touched only when the whole second changes, not each frame.
    if (seconds == std::exchange(m_shownSeconds, seconds))
        return;
    const bool isUnlimited = !taskTimer && IsTimeUnlimited();
    // Minutes wrap at the hour: 3725 seconds is 62 minutes and 5 seconds, shown as 02:05.
    timeText->SetText(isUnlimited ? UNLIMITED_TIMER_TEXT : fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60));
    timeText->tint = !isUnlimited && seconds < kFinalCountFrom ? kHurryTint : kWhite;
}

void SnowboardHUD::UpdateTimeSounds() {
    const TQGameState& state = GameState();
    if (!IsTimeUnlimited() && !isCountdownPlaying) {
        // The time is tested first, so the flag is not set before the limit is reached. Swapping
        // the two conditions would use up the flag on the first call, and the beep would never
        // sound.
        if (state.TimeRemaining <= kDoubleBeepAt && !std::exchange(hasDoubleBeepPlayed, true))
            StartRoutine(ThirtySecondDoubleBeep());
        if (state.TimeRemaining <= kFinalCountFrom) {
            // Set before the routine starts. It also closes the whole block, so neither beep
            // routine can start again while it is set.
            isCountdownPlaying = true;
            StartRoutine(CountDown());
        }
    }
    if (state.GameOver && !std::exchange(hasEndSoundPlayed, true))
        Play(levelEndClip);
}

Routine SnowboardHUD::ThirtySecondDoubleBeep() {
    Play(timerCountdownClip);
    co_await Wait::Seconds(kDoubleBeepGap);
    Play(timerCountdownClip);
}

Routine SnowboardHUD::CountDown() {
    int count = kFinalCountFrom;
    while (GameState().TimeRemaining > 0.0) {
        // Beep gets the count before it drops: 10 at ten seconds left, down to 1, which plays the
        // end clip. At 0 the loop has already ended, so there is no beep for zero.
        if (GameState().TimeRemaining <= count)
            Beep(count--);
        co_await Wait::EndOfFrame();
    }
}

Routine SnowboardHUD::StartCountdown() {
    // It runs on the game, which outlives the HUD of a player who leaves.
    const Handle<SnowboardHUD> self = this;
    const TimerPtr timer = SnowboardGame::Active()->StartGameTimer();
    int count = kStartCountFrom;
    // The start may be heard later in the frame that the countdown was heard in: the run is then under way.
    co_await Wait::EndOfFrame();
    // The handle is tested first on every pass, because the HUD may have gone during the wait and
    // its members must not be touched then.
    while (self && timer->IsActive() && timer->TimeRemaining() > 0.0) {
        // If the countdown is first seen with 2.5 seconds left, count drops from 4 to 3, as 2.5 is
        // within 3 but not within 2. That beeps for 3 and shows 2.
        if (timer->TimeRemaining() <= count) {
            // A countdown heard late shows the figure due now, not each one that it missed.
            while (count > 1 && timer->TimeRemaining() <= count - 1)
                --count;
            Beep(count);
            ShowStartCount(--count);
        }
        co_await Wait::EndOfFrame();
    }
    // A run that the host's word began during the count leaves no figure up over it.
    if (self && count > 0 && count < kStartCountFrom) {
        Beep(1);
        ShowStartCount(0);
    }
}

void SnowboardHUD::Beep(int secondsLeft) const {
    Play(secondsLeft > 1 ? timerCountdownClip : timerEndClip);
}

void SnowboardHUD::ShowStartCount(int number) const {
    if (!m_scoringHUD)
        return;
    // Zero stands for the start itself, both in the message and in the choice of clip. The message
    // is queued even when interface animation is turned off.
    m_scoringHUD->MessageManager().QueueMessage(
        {.Message = number > 0 ? std::to_string(number) : "GO!", .Effect = eMessageEffect::popoff});
    if (TQQualitySettings::uiAnimationActive)
        Part<ClipPlayer>(*UI_HUD_GO, "CENTER").Play(number > 0 ? "Count" : "Go");
}

// The rider

void SnowboardHUD::UpdateStance() {
    const SnowboardPawn* pawn = Controller() ? Controller()->Pawn() : nullptr;
    // Without a pawn the last stance stays on display.
    if (pawn && StanceKey(*pawn) != m_shownStanceKey) {
        m_shownStanceKey = StanceKey(*pawn);
        stanceText->SetKey(std::string(m_shownStanceKey));
    }
}

void SnowboardHUD::UpdateBalanceBar() {
    const SnowboardPawn* pawn = Controller() ? Controller()->Pawn() : nullptr;
    const bool isSliding = pawn && pawn->PawnMode() == eSnowboardPawnMode::Grinding;
    balanceBar->Hide(!isSliding);
    balanceKnob->Hide(!isSliding);
    // The knob moves from the middle by up to half the bar's width: with a width of 200, a balance
    // of -0.5 puts it at -50, and 1 puts it at the right end.
    if (isSliding)
        balanceKnob->GetTransform().SetLocalPosition(kRight * pawn->Balance() * balanceBar->Width() * 0.5f);
}

/// The keys take the place of the touch controls for the start of a run, and throughout the tutorial.
void SnowboardHUD::UpdateKeyHints() {
    // The tutorial never adds to this time, which is what keeps its hints at full opacity.
    if (GameState().GameStartUnlock && !InTutorial())
        m_riddenTime += Time::Delta();
    // Full until 5.6 seconds, half at 5.8 and gone at 6.0. The clamp keeps the value within 0 and
    // 1 outside the fade.
    m_keyHints->opacity = Clamp01((kKeyHintsUntil - m_riddenTime) / kKeyHintsFade);
    // Hidden touch controls are taken as a sign of keys in use, unless it was the end of the game
    // that hid them.
    const bool usesKeys = onScreenControlsHidden && !onScreenControlsHiddenFromGameEnd;
    const bool isRiding = !GameState().GamePaused && !GameState().GameOver;
    m_keyHints->GetObject().SetActive(usesKeys && isRiding && m_keyHints->opacity > 0.0f);
}

// Letters and objectives

void SnowboardHUD::UpdatePickupHUD(int aIndex) {
    SnowboardPlayerProfile* profile = SnowboardPlayerProfile::Current();
    const SnowboardLevelDefinition* level = profile ? profile->GetCurrentLevelDefinition() : nullptr;
    // A level can only come from a profile, so past this check the profile is not null either.
    if (!level)
        return;
    if (aIndex < 0 || aIndex >= std::ssize(m_pickups)) {
        Log::Warning("Index for pickup HUD does not exist.");
        return;
    }
    m_pickups[static_cast<std::size_t>(aIndex)]->SetOn(profile->GetLevelProgress(level->id).IsItemUnlocked(aIndex));
}

void SnowboardHUD::OnItemPickedUp(int aIndex) {
    if (!m_scoringHUD)
        return;
    UpdatePickupHUD(aIndex);
    m_scoringHUD->Announce("ingame_msg_FoundItem", eMessageType::pickup);
    Play(itemPickupClip);
}

void SnowboardHUD::OnAchievementUnlocked() {
    m_scoringHUD->Announce("ingame_msg_achievement_completed", eMessageType::objective);
}

// Song titles

void SnowboardHUD::InitMusicTitles() {
    musicBar = &ChooseBar(*UI_HUD_GO, "BOTTOM");

    SceneObject& title = Child(*UI_HUD_GO, "CINEMATIC/CINEMATIC_BOTTOM/UIMusic");
    const std::string& song = UISoundController::GetInstance()->GetInGameSongKey();
    Log::Info("Song Key: {}", song);
    if (IsMusicOff() || song.empty()) {
        title.SetActive(false);
        return;
    }
    GuiText& text = Part<GuiText>(title, "MusicText");
    text.SetKey(song);
    // The title goes by itself after three seconds, whether or not the intro has ended by then.
    CallAfter(kIntroSongTitleTime, [&title] { title.SetActive(false); });
    if (Services::HasOverscan()) {
        Support::TQOverscanHelper::MoveRendererGroupInsideOverscan(Gui::GetCamera(), title.Children(),
                                                                   {&text.GetObject()}, Support::eOverscanAxis::XY);
    }
}

void SnowboardHUD::OnMusicChange(const std::string& musicText) {
    if (IsMusicOff() || !musicBar)
        return;
    Log::Info("Changed music key: {}", musicText);
    Part<GuiText>(*musicBar, "MUSIC_TEXT").SetKey(musicText);
    musicBar->GetComponent<ClipPlayer>()->Play("play");
    // Drops the hide still pending from the previous song. Otherwise a change 4 seconds into one
    // song would have the new title hidden after 6 seconds instead of 10.
    CancelCalls("HideMusicBar");
    CallAfter(kMusicBarTime, "HideMusicBar");
}

void SnowboardHUD::HideMusicBar() {
    Log::Info("hide bar");
    musicBar->GetComponent<ClipPlayer>()->Play("hide");
}

// The tutorial's tips

void SnowboardHUD::InitTutorialBar() {
    tutorialBarGO = &ChooseBar(Child(*UI_HUD_GO, "TUTORIAL"), "TUTORIAL_BAR");
    // The button is bound to the controller that Instance holds at this moment, so the tutorial
    // controller should exist before this runs.
    Part<GuiButton>(*tutorialBarGO, "HELPER").Bind(SnowboardTutorialController::Instance, "ShowTaskPopup");
}

void SnowboardHUD::ShowTutorialTipBar(std::string_view aTip) {
    Part<GuiText>(*tutorialBarGO, "TUTORIAL_TEXT").SetText(aTip);
    tutorialBarGO->SetActive(true);
    SlideTutorialBar(true);
}

void SnowboardHUD::HideTutorialTipBar() {
    SlideTutorialBar(false);
}

void SnowboardHUD::SlideTutorialBar(bool shown) {
    const bool floats = Services::HasOverscan();
    // With overscan the bar slides between -4.0 and -1.5, otherwise between -2.0 and 0.0, as the
    // floating twin rests higher above its own hidden place.
    const float inY = floats ? -1.5f : 0.0f;
    const float outY = floats ? -4.0f : -2.0f;
    Transform& bar = tutorialBarGO->GetTransform();
    const Vector3 place = bar.LocalPosition();
    // The bar jumps to the far end before the tween starts, so each slide covers the full way even
    // if the last one was cut short. Only y changes; x and z are kept.
    bar.SetLocalPosition({place.x, shown ? outY : inY, place.z});
    Tween{.seconds = kTipSlideTime}.MoveLocal(*tutorialBarGO, {place.x, shown ? inY : outY, place.z});
}

} // namespace TQ_SnowboardGame::UI
