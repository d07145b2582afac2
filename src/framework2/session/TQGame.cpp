/*
 * Runs a match from set-up to replay. OnBegin finds the game state on the same object, sets up the
 * players and prepares the clock; StartGame opens the match and spawns pawns; Tick publishes the
 * remaining time and watches for a win. EndGame closes the match and, after the exit delay,
 * ExitGame stores the results and has the world start the replay. Nearly every step goes through
 * m_gameState, so OnBegin must have found it first.
 */
#include "framework2/session/TQGame.h"

#include "framework/session/CloneNames.h"
#include "framework2/camera/TQCameraManager.h"
#include "framework2/players/TQHUD.h"
#include "framework2/session/TQGameState.h"
#include "framework2/session/TQWorldInfo.h"

namespace TQGameplay {

using namespace TQFrameworkConst;

void TQGame::Describe(TypeBuilder<TQGame>& type) {
    type.Name("TQGameplay.TQGame").Base<TQFrameworkBehaviour>();
    type.Field("hudPrefab", &TQGame::m_hudPrefab);
    type.Field("replayHudPrefab", &TQGame::m_replayHudPrefab);
    type.Field("cameraManagerPrefab", &TQGame::m_cameraManagerPrefab);
    type.Field("pawnPrefab", &TQGame::m_pawnPrefab);
    type.Field("playerControllerPrefab", &TQGame::m_playerControllerPrefab);
    type.Field("aiControllerPrefab", &TQGame::m_aiControllerPrefab);
    type.Field("replicationControllerPrefab", &TQGame::m_replicationControllerPrefab);
    type.Field("playerStatePrefab", &TQGame::m_playerStatePrefab);

    constexpr GameParamTarget kParam;
    type.Field("gameModeName", &TQGame::m_gameModeName, kParam);
    type.Field("startGameDelay", &TQGame::m_startGameDelay, kParam);
    type.Field("exitGameDelay", &TQGame::m_exitGameDelay, kParam);
    type.Field("automaticRespawn", &TQGame::m_automaticRespawn, kParam);
    type.Field("respawnDelay", &TQGame::m_respawnDelay, kParam);
    type.Field("destroyPawnOnPlayerLeave", &TQGame::m_destroyPawnOnPlayerLeave, kParam);
    type.Field("maxPlayers", &TQGame::m_maxPlayers, kParam);
    type.Field("timeLimit", &TQGame::m_timeLimit, kParam);
    type.Field("pausable", &TQGame::m_pausable, kParam);

    type.Field("isBlackDiamondMode", &TQGame::isBlackDiamondMode);
    type.Field("isPrivateMatch", &TQGame::isPrivateMatch);
    // Registered under the event's name because FrameworkEvent finds methods by their described
    // names.
    type.Method(EVENT_GAMESTART, &TQGame::OnGameStart);
}

TQGameState* TQGame::GameState() const {
    return m_gameState;
}

void TQGame::OnActivate() {
    Shared::StripCloneSuffix(GetObject());
    TQFrameworkBehaviour::OnActivate();
}

void TQGame::OnBegin() {
    m_gameState = GetComponent<TQGameState>();
    // Without a state no players are set up, and Tick then runs the timers and nothing else.
    if (!m_gameState) {
        Log::Error("Error: Missing game state. Game state should exist as a component on the same prefab as game.");
        return;
    }

    SetupPlayers();
    // In a multiplayer game the server alone keeps the clock.
    const bool keepsTheTime = !isMultiplayerGame || WorldInfo()->NetMode() == eNetworkMode::Server;
    if (!isReplay && keepsTheTime && m_timeLimit > 0.0f) {
        // A limit of 10 minutes makes a timer of 600 seconds, paused at once so that a countdown
        // uses up none of it.
        m_gameTimeLimit = SetTimer(m_timeLimit * 60.0f, [this] { GameTimeOver(); });
        m_gameTimeLimit->Pause();
    }
    // Sent last, so that its receivers find the players and the clock in place.
    FrameworkEvent(EVENT_GAMEINITIALIZE);
}

void TQGame::Tick() {
    TickTimers();
    const TQGameState* state = m_gameState;
    if (!state || isReplay)
        return;

    if (state->IsOwner() || state->IsAwaitingHostsTime())
        RefreshTimeRemaining();
    // The owner alone decides the end. CheckForGameWin() comes last, so it is asked only during a
    // running match.
    if (state->IsOwner() && state->MatchInProgress && !state->GameOver && CheckForGameWin())
        EndGame();
}

// With no timer, as on a client waiting for the host's time, the full limit is shown. Without a
// limit the value is left alone.
void TQGame::RefreshTimeRemaining() {
    if (m_gameTimeLimit)
        m_gameState->TimeRemaining = m_gameTimeLimit->TimeRemaining();
    else if (m_timeLimit > 0.0f)
        m_gameState->TimeRemaining = m_timeLimit * 60.0f;
}

void TQGame::StartGame() {
    Log::Info("Game has started");
    // Until this is set, RequestPawn refuses and Tick looks for no winner.
    m_gameState->MatchInProgress = true;
    SpawnAllPawns();
}

void TQGame::EndGame() {
    // The flag is set before the event goes out, so a handler that calls EndGame again returns
    // here.
    if (std::exchange(m_hasEnded, true))
        return;
    // Stopped so that GameTimeOver() cannot fire during the exit delay.
    if (m_gameTimeLimit)
        m_gameTimeLimit->Stop();
    m_gameState->GameOver = true;
    ClearRespawnTimers();
    FrameworkEvent(EVENT_GAMEEND);
    SetGameExit();
}

void TQGame::SetGameExit() {
    SetTimer(m_exitGameDelay, [this] { ExitGame(); });
    Log::Info("Game Over");
}

void TQGame::ExitGame() {
    Log::Info("Game ended");
    // Both flags change before the event, so its receivers see a match that is over and
    // RequestPawn refuses from here on.
    m_gameState->GameExiting = true;
    m_gameState->MatchInProgress = false;
    FrameworkEvent(EVENT_GAMEEXIT);
    // A replay must neither replace the live game's results nor start another replay.
    if (isReplay)
        return;

    TQWorldInfo& world = *WorldInfo();
    world.previousGameResults = std::make_shared<TQGameResults>(m_gameState);
    TQReplayDispatcher& replay = world.ReplayDispatcher();
    // The recorder is used straight after this, which relies on the call to supply one when there
    // is none.
    if (!replay.NetworkHashRecorder())
        replay.ClearReplayRecorder();
    replay.NetworkHashRecorder()->ReplayEndFrame = TQWorldInfo::GlobalFixedFrameCount();
    world.StartReplay();
}

void TQGame::StartReplay() {
    Log::Info("StartReplay{}", isReplay ? "True" : "False");
    SpawnAllPawns();
    // The player belongs to the world, and outlives a game that is left in mid-replay.
    WorldInfo()->ReplayDispatcher().CreateReplayPlayer([game = Handle<TQGame>(this)] {
        if (game)
            game->EndReplay();
    });
}

void TQGame::OnRemoved() {
    // Only a pausable game changes the scale in SetPaused, so another kind has nothing to restore.
    if (m_pausable)
        Time::SetScale(1.0f);
}

void TQGame::EndReplay() {
    Log::Info("EndReplay{}", isReplay ? "True" : "False");
    WorldInfo()->ReplayDispatcher().Clear();
    FrameworkEvent(EVENT_REPLAYEND);
}

void TQGame::SetPaused(bool paused) {
    if (m_pausable) {
        Log::Info("Game {}", paused ? "paused" : "resumed");
        m_gameState->GamePaused = paused;
        Time::SetScale(paused ? 0.0f : 1.0f);
    }
    // Sent even when the game is not pausable, so receivers cannot take it to mean that time has
    // stopped.
    FrameworkEvent(paused ? EVENT_GAMEPAUSE : EVENT_GAMERESUME);
}

} // namespace TQGameplay
