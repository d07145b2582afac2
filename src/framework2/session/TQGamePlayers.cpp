// How a game sets up its players and gives them pawns. Any of its templates may be missing.

#include "framework/players/PawnBody.h"
#include "framework/session/CloneNames.h"
#include "framework2/camera/TQCameraManager.h"
#include "framework2/level/TQSpawnPoint.h"
#include "framework2/players/TQHUD.h"
#include "framework2/session/TQGame.h"
#include "framework2/session/TQGameState.h"
#include "framework2/session/TQWorldInfo.h"

namespace TQGameplay {

SceneObject* TQGame::GameInstantiate(const Component* original, Vector3 position, Quaternion rotation) {
    return original ? &original->GetObject().Clone(position, rotation, &GetObject()) : nullptr;
}

// Null when the template is missing or the clone has no T. Cloning goes through the virtual
// GameInstantiate, so an override there also affects controllers, states, cameras, HUDs and pawns
// made here.
template <class T>
T* TQGame::InstantiateFor(const TQPlayerInfo* owner, const Handle<T>& prefab, const TQSpawnInfo& place) {
    SceneObject* object = GameInstantiate(prefab, place.Position, place.Rotation);
    if (!object)
        return nullptr;
    Shared::CleanObjectName(*object, owner);
    return object->GetComponent<T>();
}

void TQGame::SetupPlayers() {
    const TQWorldInfo::PlayerList players = WorldInfo()->GetPlayers();
    for (const std::shared_ptr<TQPlayerInfo>& player : players) {
        if (player)
            SetupPlayer(player);
    }
    // Judged by the list's size: a list holding nothing but null entries sets up nobody, yet does
    // not end the game.
    if (players.empty()) {
        GameLog("No players exist to join the game. Ending game.");
        ExitGame();
    }
}

void TQGame::SetupPlayer(const std::shared_ptr<TQPlayerInfo>& playerInfo) {
    TQPlayerInfo* player = playerInfo.get();
    // Players are matched by address, and one who already has a state gets nothing more.
    const auto isTheirs = [player](const TQPlayerState* state) { return state && state->PlayerInfo.get() == player; };
    if (std::ranges::any_of(m_gameState->PlayerStates, isTheirs))
        return;
    // Set before the player is asked which controller template fits.
    player->SetIsReplay(isReplay);

    const Handle<TQController>& liveController = player->IsHuman() ? m_playerControllerPrefab : m_aiControllerPrefab;
    // Being driven from elsewhere outweighs being human or AI: such a player gets the replication
    // controller, and the others get the one for their kind.
    TQController* controller =
        InstantiateFor(player, player->IsDrivenFromElsewhere() ? m_replicationControllerPrefab : liveController);
    if (!controller) {
        // An AI player without a template is left out with no message.
        if (player->IsHuman())
            Log::Error("Error: {} has no controller template for {}.", Name(), player->GetName());
        return;
    }
    // Listed before the state is made, so SpawnAllPawns also reaches a controller whose player has
    // no state.
    m_controllers.emplace_back(controller);

    TQPlayerState* state = InstantiateFor(player, m_playerStatePrefab);
    if (!state) {
        Log::Warning("{} has no player state template for {}, who gets a controller only.", Name(), player->GetName());
        return;
    }
    state->PlayerInfo = playerInfo;
    state->Controller = controller;
    m_gameState->PlayerStates.emplace_back(state);

    if (player->IsLocalHuman()) {
        controller->SetCameraManager(InstantiateFor(player, m_cameraManagerPrefab));
        controller->SetHud(InstantiateFor(player, isReplay ? m_replayHudPrefab : m_hudPrefab));
    }
    // Comes last, so a local human's controller has been given its camera manager and HUD before
    // it receives the state.
    controller->SetPlayerState(state);
}

// Entries that have become null are skipped. A null player matches the first controller that has
// no state.
TQController* TQGame::GetControllerForPlayer(const TQPlayerState* player) const {
    const auto found = std::ranges::find_if(m_controllers, [player](const TQController* controller) {
        return controller && controller->PlayerState() == player;
    });
    return found == m_controllers.end() ? nullptr : found->Get();
}

bool TQGame::RequestPawn(TQController& controller) {
    const bool isRunning = m_gameState->MatchInProgress && !m_gameState->GameExiting;
    if (isRunning && !controller.IsPawnQueued())
        QueuePawnSpawn(controller);
    // True means that the match is running, not that this call queued anything: a controller that
    // was already waiting gets true as well.
    return isRunning;
}

void TQGame::QueuePawnSpawn(TQController& controller) {
    controller.OnQueuePawn();
    // The controller may be gone when the delay ends, so the timer holds a handle and then spawns
    // nothing.
    const Handle<TQController> waiting = &controller;
    m_respawnTimers.push_back(SetTimer(m_respawnDelay, [this, waiting] {
        if (waiting)
            SpawnPawn(*waiting);
    }));
}

void TQGame::ClearRespawnTimers() {
    // Timers that have fired stay in the list until this call, so Stop() reaches them too. The
    // exchange leaves the member empty before the first one is stopped.
    std::ranges::for_each(std::exchange(m_respawnTimers, {}), &TQTimer::Stop);
}

// Spawns directly, without the queue or its delay.
void TQGame::SpawnAllPawns() {
    for (TQController* controller : m_controllers) {
        if (controller)
            SpawnPawn(*controller);
    }
}

TQPawn* TQGame::SpawnPawn(TQController& controller) {
    // The place is found first because the clone is created at that position and rotation.
    const TQSpawnInfo spawn = FindSpawnLocation(controller);
    TQPawn* pawn = InstantiateFor(controller.PlayerInfo(), m_pawnPrefab, spawn);
    if (!pawn) {
        Log::Error("Error: {} has no pawn template.", Name());
        return nullptr;
    }
    // Cloning sets no velocity, so it is given here, before the controller takes the pawn.
    Shared::SetBodyVelocity(pawn, spawn.Velocity);
    controller.Posess(*pawn);
    return pawn;
}

TQSpawnInfo TQGame::FindSpawnLocation(TQController&) {
    const std::vector<TQSpawnPoint*>& points = TQSpawnPoint::GetAllSpawnpoints();
    // Every controller gets the first point, or the default place when the level has none;
    // spreading players out takes an override.
    return points.empty() ? TQSpawnPoint::DefaultSpawn() : points.front()->GetSpawnInfo();
}

void TQGame::SpawnAtLocation(TQController& controller, const TQSpawnPoint& location) {
    // Acts on the pawn that the controller has now, and leaves its position unchanged.
    Shared::SetBodyVelocity(controller.Pawn(), location.GetSpawnInfo().Velocity);
    controller.RequiresPawnRespawn = true;
}

} // namespace TQGameplay
