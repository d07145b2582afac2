// Setting up, and the order of a frame.

#include "ingame/hud/SnowboardHUD.h"

#include "engine/audio/AudioSource.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiGroup.h"
#include "framework/overscan/TQOverscanHelper.h"
#include "framework/session/TQGameState.h"
#include "framework/session/TQWorldInfo.h"
#include "gamedata/SnowboardConst.h"
#include "ingame/hud/HUDParts.h"
#include "ingame/pause/SkatingInGameOption.h"
#include "ingame/score/SnowboardScoringHUD.h"
#include "ingame/touch/SnowboardEditModeHandler.h"
#include "platform/TQPlugins.h"
#include "platform/device/DEVICE.h"
#include "platform/device/TQScreen.h"
#include "riding/controllers/SnowboardPlayerController.h"
#include "riding/input/TQInput_Old.h"
#include "scoring/Reports.h"
#include "scoring/pickups/SnowboardPickupLetter.h"
#include "scoring/pickups/SnowboardPickupSnowflake.h"
#include "scoring/session/SnowboardGame.h"
#include "ui/Services.h"
#include "ui/sound/UISoundController.h"

namespace TQ_SnowboardGame::UI {

using namespace HUDParts;
using LegacyInput::TQInput_Old;

namespace {

constexpr float HIDE_BANNER_DELTA = 1.0f; ///< unscaled seconds

// The resolution text names both the folder and the template: were it "HD" and the language suffix
// "_XX", a tablet would load "Prefabs/UI/HD/UI_INGAME_HUD_HD_XX_TABLET".
std::string ScreenTemplatePath() {
    return fmt::format("Prefabs/UI/{0}/UI_INGAME_HUD_{0}{1}{2}", SnowboardConst::GetResolutionText(),
                       SnowboardConst::PrefabLanguageSuffix(), DEVICE::IsTablet() ? "_TABLET" : "");
}

// Null where there are no plugins, so callers check it before use.
TQPlugin::TQScreen* ScreenService() {
    const TQPlugin::TQPlugins* plugins = TQPlugin::TQPlugins::Instance();
    return plugins ? plugins->Screen() : nullptr;
}

} // namespace

void SnowboardHUD::Describe(TypeBuilder<SnowboardHUD>& type) {
    type.Name("TQ_SnowboardGame.UI.SnowboardHUD").Base<RiderHUD>();
    type.Field("isReplay", &SnowboardHUD::isReplay);
    type.Field("minWidthRatio", &SnowboardHUD::minWidthRatio);
    type.Field("stick", &SnowboardHUD::m_stickShaping);
    type.Method("pause_game", &SnowboardHUD::pause_game);
    type.Method("OnFadInDone", &SnowboardHUD::OnFadInDone);
    type.Method("PrepareForRespawn", &SnowboardHUD::PrepareForRespawn);
    type.Method("RespawnPawn", &SnowboardHUD::RespawnPawn);
    type.Method("OnMultiplayerExitConfirm", &SnowboardHUD::OnMultiplayerExitConfirm);
    type.Method("OnMultiplayerExitNo", &SnowboardHUD::OnMultiplayerExitNo);
    type.Method("QuitGame", &SnowboardHUD::QuitGame);
    type.Method("HideMusicBar", &SnowboardHUD::HideMusicBar);
}

SnowboardPlayerController* SnowboardHUD::Controller() const {
    // The base must be named, or this would call itself. A cast of null gives null, so callers
    // cannot tell an unbound controller from one of another kind.
    return dynamic_cast<SnowboardPlayerController*>(RiderHUD::Controller());
}

SnowboardScoringHUD* SnowboardHUD::ScoringHUD() const {
    return m_scoringHUD;
}

SnowboardEditModeHandler* SnowboardHUD::EditModeHandler() const {
    return editModeHandler;
}

SkatingInGameOption* SnowboardHUD::InGameOption() const {
    return ingameOption;
}

const TQGameState& SnowboardHUD::GameState() {
    // To be called only while a game is active, and the same goes for InTutorial.
    return *SnowboardGame::Active()->GameState();
}

bool SnowboardHUD::InTutorial() {
    return SnowboardGame::Active()->IsTutorial();
}

void SnowboardHUD::OnActivate() {
    RiderHUD::OnActivate();
    TQInput_Old& input = *TQInput_Old::Instance();
    input.BindListenToActivity(this, &SnowboardHUD::OnControllerActivity);
    input.BindListenToTouch(this, &SnowboardHUD::OnTouchActivity);
    input.BindDeviceBackEvent(this, &SnowboardHUD::OnControllerBack);
    input.BindStartEvent(this, &SnowboardHUD::OnControllerBack);
    if (TQPlugin::TQScreen* screen = ScreenService(); screen && screen->CanScreenResize())
        screen->OnScreenResize.Subscribe(this, &SnowboardHUD::OnScreenResize);
    // A replay stops here: it has input and resizing, but hears nothing of pickups, a lost match
    // or a change of music.
    if (isReplay)
        return;

    SnowboardPickupLetter::OnItemPickedUp.Subscribe(this, &SnowboardHUD::OnItemPickedUp);
    SnowboardPickupSnowflake::OnSnowflakePickedUp.Subscribe(this, &SnowboardHUD::OnSnowflakePickedUp);
    TQMultiplayerInterface::mmDisconnectedEvent.Subscribe(this, &SnowboardHUD::OnMultiplayerExitPopup);
    UISoundController::OnInGameMusicChange.Subscribe(this, &SnowboardHUD::OnMusicChange);
}

void SnowboardHUD::OnDeactivate() {
    RiderHUD::OnDeactivate();
    // A newer HUD may have taken INSTANCE already, and must keep it.
    if (INSTANCE.Get() == this)
        INSTANCE = nullptr;
    // Unlike in OnActivate, the input may be gone by now.
    if (TQInput_Old* input = TQInput_Old::Instance()) {
        input->UnbindListenToActivity(this);
        input->UnbindListenToTouch(this);
        input->UnbindDeviceBackEvent(this);
        input->UnbindStartEvent(this);
    }
    if (TQPlugin::TQScreen* screen = ScreenService())
        screen->OnScreenResize.Unsubscribe(this);
    // There is no test of isReplay, so these are dropped whether or not OnActivate took them.
    SnowboardPickupLetter::OnItemPickedUp.Unsubscribe(this);
    SnowboardPickupSnowflake::OnSnowflakePickedUp.Unsubscribe(this);
    TQMultiplayerInterface::mmDisconnectedEvent.Unsubscribe(this);
    UISoundController::OnInGameMusicChange.Unsubscribe(this);
}

// The order matters: InitGlobal comes before the template's path is asked of SnowboardConst, and
// the screen must be spawned before the steps that look for their parts in it or add components to
// it.
void SnowboardHUD::OnBegin() {
    INSTANCE = this;
    SnowboardConst::InitGlobal();
    m_stickShaping.isTablet = DEVICE::IsTablet();
    UI_HUD_GO = &Scenes::Spawn(ScreenTemplatePath());
    UI_HUD_GO->SetName("UI_INGAME_HUD");
    OnScreenResize();
    if (!InTutorial())
        InitOverscanCamera();

    InitSound();
    InitScoringHUD();
    InitTopBar();
    InitControls();
    ingameOption = &Scenes::Create("InGameOption").AddComponent<SkatingInGameOption>();
    // A run opens with the cinematic bars, a tutorial without them.
    ToggleCinematicBars(!InTutorial());
    InitMusicTitles();
    InitTutorialBar();
    fadeInout = &Child(*UI_HUD_GO, "FADE_IN_OUT");
    Child(*UI_HUD_GO, "CINEMATIC/REPLAY").SetActive(isReplay);

    // The connection was lost while the level loaded, when there was nobody to hear of it.
    if (WorldInfo()->ActiveGame()->IsMultiplayerGame() && !WorldInfo()->HasNetworkConnected())
        OnMultiplayerExitPopup();
}

void SnowboardHUD::InitSound() {
    HUDAudioSource = &AddAudioSource(GetObject());
    itemPickupClip = LoadClip("ingame_pickup_items");
    timerCountdownClip = LoadClip("ingame_timer_runningout_beep");
    timerEndClip = LoadClip("ingame_go_beep");
    levelEndClip = LoadClip("ingame_round_end");
}

void SnowboardHUD::InitScoringHUD() {
    m_scoringHUD = &UI_HUD_GO->AddComponent<SnowboardScoringHUD>();
    // The event tells of later controllers, and the call below passes on the one that may be bound
    // already.
    OnControllerChanged.Subscribe(m_scoringHUD.Get(), &SnowboardScoringHUD::OnControllerChanged);
    m_scoringHUD->SetController(Controller());
    // In a replay a null is expected, as the controller is then of another kind.
    if (!Controller() && !isReplay)
        Log::Warning("HUD SnowboardController is null!");

    // Only the objectives still open when the HUD begins; those already met are in
    // CompletedObjectives.
    for (TQAchievement* objective : SnowboardGame::Active()->ActiveObjectives())
        objective->OnAchievementUnlocked.Subscribe(this, &SnowboardHUD::OnAchievementUnlocked);
}

void SnowboardHUD::InitOverscanCamera() {
    if (Services::HasOverscan())
        Support::TQOverscanHelper::ResizeCameraForOverscan(&Gui::GetCamera());
}

void SnowboardHUD::OnScreenResize() {
    SnowboardConst::RefreshScreenRatio();
    // The event can arrive before OnBegin has spawned the screen. Only the width is scaled, and
    // never to less than minWidthRatio: with the default 0.01, a DELTA_RATIO of 0.8 gives 0.8 and
    // one of 0 gives 0.01.
    if (UI_HUD_GO)
        UI_HUD_GO->GetTransform().SetLocalScale({std::max(minWidthRatio, SnowboardConst::DELTA_RATIO), 1.0f, 1.0f});
}

void SnowboardHUD::Tick() {
    RiderHUD::Tick();
    update_UI();
    // pause_game would resume a game that is already paused, so a lasting screen error must not
    // call it again in the next frame.
    if (const TQPlugin::TQScreen* screen = ScreenService();
        screen && screen->IsScreenError() && !GameState().GamePaused)
        pause_game();
    // PrepareForRespawn only sets the flag. It is cleared before the call, so a request made
    // during the respawn waits for the next frame.
    if (std::exchange(shouldRespawn, false))
        RespawnPawn();
    CloseBannerNowAndThen();
}

void SnowboardHUD::update_UI() {
    // In the intro or a replay the controls, key hints, stance and time sounds are not updated;
    // the clock below is, either way.
    if (m_isHUDCinematic || isReplay) {
        UpdateSkip();
    } else {
        UpdateControls();
        UpdateKeyHints();
        UpdateStance();
        UpdateTimeSounds();
    }
    UpdateTimer();
    // Set anew each frame, so the names come back by themselves when the menu closes.
    if (m_trickNames)
        m_trickNames->opacity = ingameOption && ingameOption->IsShown() ? 0.0f : 1.0f;
}

void SnowboardHUD::CloseBannerNowAndThen() {
    // A banner that was asked for in the pause menu may arrive long after it.
    if (GameState().GamePaused || Time::Unscaled() <= m_lastBannerHideTime + HIDE_BANNER_DELTA)
        return;
    m_lastBannerHideTime = Time::Unscaled();
    Reports::CloseBanner();
}

} // namespace TQ_SnowboardGame::UI
