// From the loaded level to the end of the countdown.

#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "framework/camera/TQCameraManager.h"
#include "framework/camera/TQCinematicViewpoint.h"
#include "framework/players/TQPawn.h"
#include "framework/session/LoadingScreen.h"
#include "framework/session/TQGameState.h"
#include "framework/session/TQWorldInfo.h"
#include "gamedata/SnowboardConst.h"
#include "gamedata/SnowboardLevelInfo.h"
#include "riding/input/TQInput_Old.h"
#include "riding/physics/SnowboardCollisionCuller.h"
#include "scoring/Reports.h"
#include "scoring/interface/RiderHUD.h"
#include "scoring/interface/SessionScreens.h"
#include "scoring/pickups/SnowflakeRandomGenerator.h"
#include "scoring/session/SnowboardGame.h"
#include "scoring/session/SnowboardPlayerState.h"
#include "scoring/session/SpawnRules.h"

namespace TQ_SnowboardGame {

namespace {

/// A replay keeps the records whose label has this in it.
constexpr char kReplayedLabel[] = "Pawn";

void RemoveLoadingScreens() {
    LoadingScreen::ClearLoadingScreens();
    for (const std::string_view name : {"ReplayLoadingScreen", "RestartLoadingScreen"}) {
        if (SceneObject* screen = Scenes::Find(name))
            screen->Destroy();
    }
}

std::vector<Handle<TQCinematicViewpoint>> IntroShots() {
    const SnowboardLevelInfo* level = SnowboardLevelInfo::Instance();
    return level ? level->cinematicViewpoints : std::vector<Handle<TQCinematicViewpoint>>();
}

bool IsRidingWithRemote() {
    const auto* device = LegacyInput::TQInput_Old::Instance()->GetActiveSlotController();
    return device && device->Type() == LegacyInput::eControllerType::TVOSRemote;
}

} // namespace

void SnowboardGame::OnCreate() {
    m_loadedAt = Time::Now();
    TQMultiplayerInterface::timeSinceLastNetworkUpdate = m_loadedAt;
}

void SnowboardGame::OnActivate() {
    Input::SetMultiTouch(true);
    SnowboardConst::InitGlobal();
    TQGame::OnActivate();
    RiderHUD::OnCinematicOver.Subscribe(this, &SnowboardGame::OnCutsceneOver);
}

void SnowboardGame::OnDeactivate() {
    Input::SetMultiTouch(false);
    TQGame::OnDeactivate();
    RiderHUD::OnCinematicOver.Unsubscribe(this);
}

void SnowboardGame::OnBegin() {
    ApplyLevelOverride();
    TQGame::OnBegin();
    RemoveLoadingScreens();
    StartRoutine(SnowboardConst::VolumeFadeIn());

    const bool isSoloRun = !IsMultiplayerGame() && !IsReplay();
    if (IsTutorial())
        BeginTutorial();
    else if (isSoloRun)
        OfferRemoteTrickList();
    if (!isSoloRun)
        RemoveRiderShadows();
}

void SnowboardGame::ApplyLevelOverride() {
    const std::vector<TQLevelOverrides>& overrides = TQLevelInfo::Instance()->levelOverrides;
    const auto found = std::ranges::find(overrides, m_gameModeName, &TQLevelOverrides::gameMode);
    if (found != overrides.end())
        m_timeLimit = found->timeLimit;
}

void SnowboardGame::BeginTutorial() {
    for (const TQController* controller : Controllers())
        controller->PlayerState()->isCinematic = false;
    SessionScreens::Installed().StartTutorial();
}

void SnowboardGame::OfferRemoteTrickList() {
    SnowboardPlayerProfile* profile = SnowboardPlayerProfile::Current();
    if (!profile || profile->hasShownTVOSRemoteTrickList || !IsRidingWithRemote())
        return;
    m_trickList =
        SessionScreens::Installed().ShowRemoteTrickList([profile] { profile->hasShownTVOSRemoteTrickList = true; });
}

void SnowboardGame::RemoveRiderShadows() {
    for (const TQController* controller : Controllers()) {
        if (const TQPawn* pawn = controller->Pawn())
            pawn->GetObject().Send("RemoveBlobShadow");
    }
}

void SnowboardGame::SetupPlayer(const std::shared_ptr<TQPlayerInfo>& playerInfo) {
    const std::size_t playersBefore = Controllers().size();
    TQGame::SetupPlayer(playerInfo);
    if (IsReplay() || Controllers().size() == playersBefore)
        return;

    auto* profile = dynamic_cast<SnowboardPlayerProfile*>(playerInfo->SavedProfile());
    if (profile && !IsMultiplayerGame() && !IsTutorial())
        CreateGoals(*profile);
    // The tutorial has no intro, whose end would have handed the camera to the rider.
    if (!IsTutorial())
        RegisterCinematicViewpoints();
}

void SnowboardGame::RegisterCinematicViewpoints() {
    const std::vector<Handle<TQCinematicViewpoint>> shots = IntroShots();
    if (shots.empty())
        return;
    shots.back()->IsLastCinematicViewpoint = true;
    for (const TQController* controller : Controllers()) {
        if (TQCameraManager* camera = controller->CameraManager()) {
            camera->SetViewpoints({shots.begin(), shots.end()});
            Log::Info("{} added viewpoints", camera->Name());
        }
    }
}

void SnowboardGame::UnregisterCinematicViewpoints() {
    const std::vector<Handle<TQCinematicViewpoint>> shots = IntroShots();
    for (const TQController* controller : Controllers()) {
        TQCameraManager* camera = controller->CameraManager();
        if (!camera || shots.empty())
            continue;
        for (TQCinematicViewpoint* shot : shots)
            camera->RemoveViewpoint(*shot);
        // Each removal moves the camera on, so where it has got to depends on the shot in which the intro was skipped.
        if (camera->GetActiveViewpointIndex() != 0)
            camera->SetCurrentViewpoint(0);
        Log::Info("{} removed viewpoints", camera->Name());
    }
}

void SnowboardGame::OnGameStart() {
    // The host's word of the start comes again on a client, as often as the host likes: each would spawn the riders
    // once more, or start the replay over.
    if (std::exchange(m_hasStarted, true))
        return;
    if (IsReplay())
        StartReplay();
    else
        StartGame();
    if (auto* snowflakes = Scenes::FindComponent<SnowflakeRandomGenerator>())
        snowflakes->RemoveSnowflakes(IsReplay());
}

void SnowboardGame::StartGame() {
    TQGame::StartGame();
    for (TQController* controller : Controllers())
        controller->LockInput();
}

TQSpawnInfo SnowboardGame::FindSpawnLocation(TQController& controller) {
    if (!controller.HadInitialSpawn)
        return FindInitialSpawnPoint(controller);
    Log::Info("{}", controller.Name());
    return FindRespawnPoint(controller);
}

TQSpawnInfo SnowboardGame::FindInitialSpawnPoint(TQController& controller) const {
    controller.HadInitialSpawn = true;
    if (SnowboardConst::GAME_MODE != eSnowboardGameMode::Multiplayer)
        return FindSinglePlayerStart();
    const bool isClient = WorldInfo()->NetMode() == eNetworkMode::Client;
    return FindMatchStart(controller.PlayerInfo()->IsRemote() == isClient);
}

void SnowboardGame::OnCutsceneOver(SnowboardPlayerState& playerState) {
    Reports::CloseBanner();
    if (m_trickList)
        m_trickList->Destroy();
    playerState.isCinematic = false;
    UnregisterCinematicViewpoints();
    InitCollisionCullers();
}

void SnowboardGame::InitCollisionCullers() const {
    for (const TQController* controller : Controllers()) {
        const TQPawn* pawn = controller->Pawn();
        if (!pawn)
            Log::Warning("Pawn is null!");
        else if (auto* culler = pawn->GetComponent<SnowboardCollisionCuller>())
            culler->InitColliders();
        else
            Log::Warning("Missing SnowboardCollisionCullers on snowboard pawns!");
    }
}

void SnowboardGame::BeginStartCountdownGameTimer(float seconds) {
    // A guest may hear that the start is unlocked before it hears that the countdown began, or hear either twice.
    if (m_hasCountedDown || m_startGameTimer)
        return;
    if (IsTutorial()) {
        CountdownTimerOver();
        return;
    }
    m_startGameTimer = SetTimer(seconds, [this] { CountdownTimerOver(); });
    for (const TQController* controller : Controllers()) {
        if (RiderHUD* hud = RiderHUD::Of(*controller))
            StartRoutine(hud->StartCountdown());
    }
}

void SnowboardGame::CountdownTimerOver() {
    // The run, and the replay with it, begins at the first of the two: the later would start the replay a second time.
    if (std::exchange(m_hasCountedDown, true))
        return;
    // What is left of the countdown is not shown over the run.
    if (m_startGameTimer)
        m_startGameTimer->Stop();
    TQGameState& state = *GameState();
    if (state.IsOwner()) {
        state.GameStartUnlock = true;
        state.UnlockAllInput();
        if (m_gameTimeLimit && !IsTimeUnlimited() && !HasEnded())
            m_gameTimeLimit->Start();
    }

    // A replay is measured from the start frame, which must stay where the run put it.
    TQNetworkHashRecorder* recorder = WorldInfo()->ReplayDispatcher().NetworkHashRecorder();
    if (recorder && !IsReplay()) {
        recorder->HashLabelFilter = kReplayedLabel;
        recorder->ReplayStartFrame = TQWorldInfo::GlobalFixedFrameCount();
    }
    Reports::LevelBegan();
}

} // namespace TQ_SnowboardGame
