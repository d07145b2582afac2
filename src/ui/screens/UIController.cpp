/*
 * Takes a menu screen from its start to the scene that follows it. OnBegin clones the template,
 * activation subscribes the screen to outside events, and deactivation ends those subscriptions
 * along with the ones made by BindStandardInput. Every way out shown here ends in LoadLevelByName,
 * which locks input, saves and loads the transit scene, leaving the real target in
 * SnowboardMenuHelper. The `isLoading` flag ties this together: OnBegin clears it and the first
 * load sets it, so later switches are dropped.
 */
#include "ui/screens/UIController.h"

#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "framework/profile/TQPlayerProfile.h"
#include "framework/quality/LowResScenes.h"
#include "framework/session/LoadingScreen.h"
#include "framework/session/TQWorldInfo.h"
#include "gamedata/SnowboardConst.h"
#include "gamedata/definitions/SnowboardLevelDefinition.h"
#include "gamedata/menus/SnowboardMenuHelper.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "platform/TQPlugins.h"
#include "platform/device/TQScreen.h"
#include "platform/mediation/TQMediationController.h"
#include "riding/input/TQInput_Old.h"
#include "ui/PreferencesExt.h"
#include "ui/Services.h"
#include "ui/controls/UITextTouch.h"
#include "ui/popup/PopUpController.h"
#include "ui/screens/ProfileStrip.h"
#include "ui/screens/Quickplay.h"
#include "ui/screens/ScreenTemplates.h"

namespace TQ_SnowboardGame::UI {

using LegacyInput::TQInput_Old;

namespace {

constexpr float kLeaveTrackSelectionSeconds = 2.0f;
constexpr float kHostLoadDelaySeconds = 1.0f;

} // namespace

void UIController::Describe(TypeBuilder<UIController>& type) {
    type.Name("TQ_SnowboardGame.UI.UIController").Base<Component>();
    type.Field("loadingDelay", &UIController::loadingDelay);
    // The strings here are what calls by name look up, such as the CallAfter calls in OnBegin and
    // OnMMReadyToLoad. Rename a method in both places, or the delayed call no longer finds it.
    type.Method("HideLoadingScreen", &UIController::HideLoadingScreen);
    type.Method("ServerDelayedLoad", &UIController::ServerDelayedLoad);
    type.Method("NextPopup", &UIController::NextPopup);
    type.Method("OnCheckVersionDone", &UIController::OnCheckVersionDone);
    type.Method("CheckPendingReward", &UIController::CheckPendingReward);
    type.Method("HandleOnNameInputEvent", &UIController::HandleOnNameInputEvent);
    type.Method("OnConfirmNameChange", &UIController::OnConfirmNameChange);
}

TQPlugin::TQPlugins* UIController::Plugins() {
    return TQPlugin::TQPlugins::Instance();
}

bool UIController::IsApplicationFocused() {
    return Engine::IsFocused();
}

void UIController::OnBegin() {
    CreateInstance();
    if (autoDestoryLoading)
        CallAfter(loadingDelay, "HideLoadingScreen");
    isLoading = false;
}

void UIController::OnActivate() {
    // A screen or panel that opens over another, as the trick list over the pause menu, asks something new, and what
    // is held as it opens does nothing there; as it closes, the same goes for what is below it.
    Input::NewContext();
    if (Services::Mediation())
        Services::Mediation()->rewardReceivedEvent.Subscribe(this, &UIController::HandleUserReward);
    UITextTouch::OnNameInputEvent.Subscribe(this, &UIController::HandleOnNameInputEvent);
    if (TQInput_Old* input = TQInput_Old::Instance()) {
        input->BindListenToActivity(this, &UIController::OnActivity);
        input->BindListenToTouch(this, &UIController::OnTouch);
        input->BindActiveEvent(this, &UIController::OnControllerActive);
    }
    if (TQPlugin::TQScreen* screen = Services::ResizableScreen())
        screen->OnScreenResize.Subscribe(this, &UIController::OnScreenResize);
    OnEnableImpl();
}

// Mirrors OnActivate, and also drops the popup subscriptions that BindStandardInput makes, so a
// screen that used it needs no cleanup of its own.
void UIController::OnDeactivate() {
    if (Services::Mediation())
        Services::Mediation()->rewardReceivedEvent.Unsubscribe(this);
    UITextTouch::OnNameInputEvent.Unsubscribe(this);
    PopUpController::onPopupOpen.Unsubscribe(this);
    PopUpController::onPopupDone.Unsubscribe(this);
    // While the application quits, the input hub and the resizable screen are left untouched,
    // since they may be torn down before this screen is.
    if (!TQWorldInfo::ApplicationQuitting()) {
        Input::NewContext();
        UnbindInput();
        if (TQPlugin::TQScreen* screen = Services::ResizableScreen())
            screen->OnScreenResize.Unsubscribe(this);
    }
    OnDisableImpl();
}

// Covers the navigate, ok, cancel and back events too, which OnActivate does not bind but
// BindStandardInput does.
void UIController::UnbindInput() {
    TQInput_Old* input = TQInput_Old::Instance();
    input->UnbindListenToActivity(this);
    input->UnbindListenToTouch(this);
    input->UnbindActiveEvent(this);
    input->UnbindNavigateEvent(this);
    input->UnbindOkEvent(this);
    input->UnbindCancelEvent(this);
    input->UnbindDeviceBackEvent(this);
}

void UIController::OnAppPause(bool paused) {
    if (paused)
        UIController::OnAppQuit();
}

void UIController::OnAppQuit() {
    SaveLocalProfiles();
    PreferencesExt::Save();
}

void UIController::SaveLocalProfiles() {
    const TQWorldInfo* world = TQWorldInfo::Instance();
    if (!world)
        return;
    // A player without a saved profile is passed over.
    for (const std::shared_ptr<TQPlayerInfo>& player : world->GetLocalPlayers()) {
        if (player->SavedProfile())
            player->SavedProfile()->Save();
    }
}

void UIController::CreateInstance() {
    // An empty name means a screen without a template. `prefabGO` then stays null, as it does when
    // loading fails, so code that uses it has to test it, as Strip and FitToScreen do.
    if (prefabName.empty())
        return;
    const std::string path = TemplatePath(prefabName);
    prefabGO = SpawnScreen(path);
    if (!prefabGO)
        Log::Error("Could not load prefab at {}", path);
}

void UIController::OnScreenResize() {
    FitToScreen(prefabGO, minWidthRatio);
}

void UIController::FitToScreen(SceneObject* root, float leastRatio) {
    Log::Info("UIController->OnScreenResize: ");
    // Comes before the null test, so the shared ratio is brought up to date even for a screen that
    // has no template.
    SnowboardConst::RefreshScreenRatio();
    if (!root)
        return;
    // Only the width is scaled, and never below the given minimum: with a minimum of 0.9, a ratio
    // of 0.8 gives 0.9 and a ratio of 1.2 stays 1.2.
    const Vector3 scale{std::max(leastRatio, SnowboardConst::DELTA_RATIO), 1.0f, 1.0f};
    root->GetTransform().SetLocalScale(scale);
    TQFrameworkBehaviour::FrameworkEvent(TQFrameworkConst::EVENT_UI_RESIZE, std::vector<std::any>{scale});
}

ProfileStrip* UIController::Strip() const {
    return prefabGO ? prefabGO->GetComponentInChildren<ProfileStrip>(true) : nullptr;
}

void UIController::HideLoadingScreen() {
    LoadingScreen::ClearLoadingScreens();
}

// The name is taken by value because the routine outlives the call that started it: a reference to
// the caller's string could dangle after the first co_await.
Routine UIController::LoadLevelByName(std::string levelName, bool hasBackground) {
    // Tests and sets the flag in one step, before any wait, so a second call made during the waits
    // below ends here.
    if (std::exchange(isLoading, true))
        co_return;
    // Twice, so that a stray unlock cannot open it again. The scene load clears both.
    Gui::SpriteInput().Lock();
    Gui::SpriteInput().Lock();
    if (hasBackground)
        SpawnScreen(TemplatePath("LOADING_SCREEN_"));
    // Input is already locked during this wait, and the loading screen, if asked for, is already
    // up.
    if (Scenes::Current() == SnowboardConst::LEVEL_SELECTION)
        co_await Wait::Seconds(kLeaveTrackSelectionSeconds);

    PreferencesExt::Save();
    SaveLocalProfiles();
    // Read before Scenes::Load, while the current scene is still the one being left.
    SnowboardMenuHelper::Instance()->KEY_PREV_SCENE = Scenes::Current();
    Resources::UnloadUnused();
    co_await Wait::NextFrame();

    // The load below names only the transit scene, so the real destination has to be stored here
    // first.
    SnowboardMenuHelper::Instance()->KEY_CURRENT_SCENE = levelName;
    Scenes::Load(SnowboardConst::DUMMY_SCENE);
}

void UIController::OnMMReadyToLoad(const std::string& aLevel, eNetworkMode netMode) {
    if (PopUpController* popup = PopUpController::GetInstance())
        popup->HidePopup();
    // A delayed call by name carries no argument, so ServerDelayedLoad reads the level from this
    // member. It must be set before either branch.
    levelToLoad = aLevel;
    Log::Info("Load level: {}", aLevel);
    // The host starts its load one second later than the others, who go at once.
    if (netMode == eNetworkMode::Server)
        CallAfter(kHostLoadDelaySeconds, "ServerDelayedLoad");
    else
        ServerDelayedLoad();
}

void UIController::PlayQuickplay() {
    // SwitchTo would drop a second request anyway, but only after the game mode, the run and the
    // pending game had been changed. Testing here leaves all three alone.
    if (isLoading)
        return;
    SnowboardConst::GAME_MODE = eSnowboardGameMode::Quickplay;
    const SnowboardLevelDefinition& track = Quickplay::SetUpRun(*SnowboardPlayerProfile::Current());
    LoadingScreen::LevelToLoad = track.sceneName;
    // The pending game is set before the switch, so it is in place by the time the next scene
    // loads.
    TQWorldInfo::Instance()->SetPendingGame(TQGameStartInfo{.GameModePrefab = track.GameModePrefab()});
    SwitchTo(SceneForThisDevice(track.sceneName));
}

bool UIController::CheckQuickplayObjectivesCompleted() {
    return Quickplay::IsEventComplete(*SnowboardPlayerProfile::Current());
}

void UIController::SkipQuickplayObjectives() {
    Quickplay::SkipEvent(*SnowboardPlayerProfile::Current());
}

} // namespace TQ_SnowboardGame::UI
