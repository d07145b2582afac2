// How a game sets up its players and gives them pawns.

#include "framework/camera/TQCameraManager.h"
#include "framework/level/TQSpawnPoint.h"
#include "framework/players/TQHUD.h"
#include "framework/players/TQPawn.h"
#include "framework/session/CloneNames.h"
#include "framework/session/TQGame.h"
#include "framework/session/TQGameState.h"
#include "framework/session/TQWorldInfo.h"

namespace TQ_GameplayFramework {

SceneObject& TQGame::GameInstantiate(const SceneObject& original, Vector3 position, Quaternion rotation) {
    return original.Clone(position, rotation, &GetObject());
}

// The whole object behind the template is cloned and the copy's own T is looked up, so the result
// is the new twin and never the template. The lookup is dereferenced untested because the template
// is itself a T on that object.
template <class T>
T& TQGame::Instantiate(const T& prefab, const TQSpawnInfo& place) {
    return *GameInstantiate(prefab.GetObject(), place.Position, place.Rotation).template GetComponent<T>();
}

void TQGame::SetupPlayers() {
    const TQWorldInfo::PlayerList players = WorldInfo()->GetPlayers();
    // With no players the method still runs on after ExitGame, but the loop below then has nothing
    // to visit.
    if (players.empty()) {
        GameLog("No players exist to join the game. Ending game.");
        ExitGame();
    }
    for (const std::shared_ptr<TQPlayerInfo>& player : players) {
        if (player)
            SetupPlayer(player);
    }
}

// Builds the controller and the state of one player and ties them together. A second call for the
// same player info finds its state in the game state and makes nothing. The state gets its info
// and controller before AddPlayer, so code that walks Players() finds both set.
void TQGame::SetupPlayer(const std::shared_ptr<TQPlayerInfo>& playerInfo) {
    const auto isThisPlayer = [&](const TQPlayerState* state) { return state->PlayerInfo == playerInfo; };
    if (std::ranges::any_of(m_gameState->Players(), isThisPlayer))
        return;

    playerInfo->SetIsReplay(m_isReplay);
    const TQController* controllerPrefab = ControllerPrefabFor(*playerInfo);
    // An AI player without a controller template is passed over silently; any other player without
    // one is logged as an error.
    if (!controllerPrefab && playerInfo->IsAI())
        return;
    if (!controllerPrefab || !m_playerStatePrefab) {
        Log::Error("Error: {} has no controller or player state template for {}.", Name(), playerInfo->GetName());
        return;
    }

    TQController& controller = Instantiate(*controllerPrefab);
    m_controllers.emplace_back(&controller);

    TQPlayerState& state = Instantiate(*m_playerStatePrefab);
    state.PlayerInfo = playerInfo;
    state.Controller = &controller;
    m_gameState->AddPlayer(state);

    // The camera and HUD are attached before SetPlayerState, so the controller already has them
    // when it receives its state.
    if (playerInfo->IsLocalHuman())
        SetupLocalHuman(controller, *playerInfo);

    controller.SetPlayerState(&state);
    CleanObjectName(controller.GetObject(), playerInfo.get());
    CleanObjectName(state.GetObject(), playerInfo.get());
}

// Where the player is driven from is tested first, so a human driven from elsewhere gets the
// replication controller and not the player one.
TQController* TQGame::ControllerPrefabFor(const TQPlayerInfo& player) const {
    if (player.IsDrivenFromElsewhere())
        return m_replicationControllerPrefab;
    return player.IsHuman() ? m_playerControllerPrefab : m_aiControllerPrefab;
}

void TQGame::SetupLocalHuman(TQController& controller, const TQPlayerInfo& player) {
    if (m_cameraManagerPrefab) {
        TQCameraManager& camera = Instantiate(*m_cameraManagerPrefab);
        controller.SetCameraManager(&camera);
        camera.SetController(&controller);
        CleanObjectName(camera.GetObject(), &player);
    }
    // A replay has its own HUD template and no fallback: if m_replayHudPrefab is unset, a replay
    // shows no HUD even when m_hudPrefab is set.
    if (const TQHUD* hudPrefab = m_isReplay ? m_replayHudPrefab : m_hudPrefab) {
        TQHUD& hud = Instantiate(*hudPrefab);
        controller.SetHud(&hud);
        CleanObjectName(hud.GetObject(), &player);
    }
}

// A handle stays in m_controllers after its controller has gone, so the list is filtered here on
// each call. With three handles of which one is dead, the result has two entries.
std::vector<TQController*> TQGame::Controllers() const {
    std::vector<TQController*> present;
    for (TQController* controller : m_controllers) {
        if (controller)
            present.push_back(controller);
    }
    return present;
}

TQController* TQGame::GetControllerForPlayer(const TQPlayerState* player) const {
    for (const Handle<TQController>& controller : m_controllers) {
        if (controller && controller->PlayerState() == player)
            return controller;
    }
    return nullptr;
}

void TQGame::DropPlayer(TQPlayerState& player) {
    TQController* controller = GetControllerForPlayer(&player);
    if (!controller) {
        GameLog("Cannot drop player " + player.ToString() + " because they are not participating in the current game");
        return;
    }
    // The pawn is destroyed first, while the controller can still be asked for it; OnLeaveGame
    // comes after.
    if (m_destroyPawnOnPlayerLeave && controller->Pawn())
        controller->Pawn()->GetObject().Destroy();
    controller->OnLeaveGame();
    GameLog("Player " + player.ToString() + " has left the game");
}

// True means that a pawn is on its way, also when an earlier request queued it. Two requests
// within one delay therefore start one timer, and both return true. False means that the match is
// not in progress or the game is exiting.
bool TQGame::RequestPawn(TQController& controller) {
    if (!m_gameState || !m_gameState->MatchInProgress || m_gameState->GameExiting)
        return false;
    if (!controller.IsPawnQueued())
        QueuePawnSpawn(controller);
    return true;
}

void TQGame::QueuePawnSpawn(TQController& controller) {
    controller.OnQueuePawn();
    // The timer holds a handle because the controller may go during the delay; SpawnPawnFor then
    // logs it instead of using it. The timer also holds this game by plain pointer, so it must not
    // fire after the game is gone. ClearRespawnTimers stops what is kept here.
    m_respawnTimers.push_back(
        SetTimer(m_respawnDelay, [this, waiting = Handle<TQController>(&controller)] { SpawnPawnFor(waiting); }));
}

void TQGame::ClearRespawnTimers() {
    for (const TimerPtr& timer : m_respawnTimers)
        timer->Stop();
    m_respawnTimers.clear();
}

void TQGame::SpawnAllPawns() {
    for (const Handle<TQController>& controller : m_controllers)
        SpawnPawnFor(controller);
}

void TQGame::SpawnPawnFor(const Handle<TQController>& controller) {
    if (controller)
        SpawnPawn(*controller);
    else
        Log::Error("Error: {} cannot spawn a pawn for a controller that is gone.", Name());
}

// Null only when there is no pawn template. The pawn has its velocity and name before the
// controller takes it over.
TQPawn* TQGame::SpawnPawn(TQController& controller) {
    if (!m_pawnPrefab) {
        Log::Error("Error: {} has no pawn template.", Name());
        return nullptr;
    }
    const TQSpawnInfo spawn = FindSpawnLocation(controller);
    TQPawn& pawn = Instantiate(*m_pawnPrefab, spawn);
    SetBodyVelocity(&pawn, spawn.Velocity);
    CleanObjectName(pawn.GetObject(), controller.PlayerInfo());
    controller.Posess(pawn);
    return &pawn;
}

// Takes the first spawn point whoever the controller is, so pawns spawned in one go through here
// share a start.
TQSpawnInfo TQGame::FindSpawnLocation(TQController&) {
    const std::vector<TQSpawnPoint*> points = TQSpawnPoint::GetAllSpawnpoints();
    return points.empty() ? TQSpawnPoint::DefaultSpawn() : points.front()->GetSpawnInfo();
}

void TQGame::SpawnAtLocation(TQController& controller, const TQSpawnPoint& location) {
    SetBodyVelocity(controller.Pawn(), location.GetSpawnInfo().Velocity);
    controller.RequiresPawnRespawn = true;
}

} // namespace TQ_GameplayFramework
