/*
 * Runs one level from set-up to exit. OnBegin finds the game state, sets up the players and
 * prepares the time limit; StartGame spawns the pawns, and Tick then watches for a win. EndGame
 * announces the end and starts a timer that leads to ExitGame, which stores the results and has
 * the world start the replay. StartReplay and EndReplay play that replay and lead on to the next
 * scene or quit. Game over, exit, pause and resume change the shared game state before their event
 * goes out, so listeners read the new flags.
 */
#include "framework/session/TQGame.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "framework/camera/TQCameraManager.h"
#include "framework/players/TQHUD.h"
#include "framework/players/TQPawn.h"
#include "framework/session/CloneNames.h"
#include "framework/session/TQGameState.h"
#include "framework/session/TQWorldInfo.h"

namespace TQ_GameplayFramework {

using namespace TQFrameworkConst;

void TQGame::Describe(TypeBuilder<TQGame>& type) {
    type.Name("TQ_GameplayFramework.TQGame").Base<TQFrameworkBehaviour>();
    type.Field("hudPrefab", &TQGame::m_hudPrefab);
    type.Field("replayHudPrefab", &TQGame::m_replayHudPrefab);
    type.Field("cameraManagerPrefab", &TQGame::m_cameraManagerPrefab);
    type.Field("pawnPrefab", &TQGame::m_pawnPrefab);
    type.Field("playerControllerPrefab", &TQGame::m_playerControllerPrefab);
    type.Field("aiControllerPrefab", &TQGame::m_aiControllerPrefab);
    type.Field("replicationControllerPrefab", &TQGame::m_replicationControllerPrefab);
    type.Field("playerStatePrefab", &TQGame::m_playerStatePrefab);
    type.Field("gameModeName", &TQGame::m_gameModeName);
    type.Field("exitGameDelay", &TQGame::m_exitGameDelay);
    type.Field("respawnDelay", &TQGame::m_respawnDelay);
    type.Field("destroyPawnOnPlayerLeave", &TQGame::m_destroyPawnOnPlayerLeave);
    type.Field("timeLimit", &TQGame::m_timeLimit);
    type.Field("pausable", &TQGame::m_pausable);
    type.Method(EVENT_GAMESTART, &TQGame::OnGameStart);
}

void TQGame::GameLog(std::string_view message) const {
    Log::Info("Game: {}", message);
}

TQGameState* TQGame::GameState() const {
    return m_gameState;
}

void TQGame::OnActivate() {
    // No owner is passed, so the name only loses its clone suffix and gets no GUID in front.
    CleanObjectName(GetObject(), nullptr);
    TQFrameworkBehaviour::OnActivate();
}

void TQGame::OnBegin() {
    m_gameState = GetComponent<TQGameState>();
    if (!m_gameState) {
        Log::Error("Error: The game state is missing. It must be a component on the same template as the game.");
        // Nothing is set up without a state, and Tick then does no more than run its timers.
        return;
    }

    SetupPlayers();
    CreateTimeLimit();
    // Sent after the set-up, so that listeners find the players and the time limit in place.
    FrameworkEvent(EVENT_GAMEINITIALIZE);
    m_isTimeUnlimited = m_timeLimit <= 0.0f;
}

void TQGame::OnRemoved() {
    if (m_pausable)
        Time::SetScale(1.0f);
}

void TQGame::CreateTimeLimit() {
    // On the client of a match no timer is made, and m_gameTimeLimit stays null; users of it check
    // for that.
    const bool hostKeepsTheTime = m_isMultiplayerGame && WorldInfo()->NetMode() != eNetworkMode::Server;
    if (m_isReplay || hostKeepsTheTime)
        return;
    m_gameTimeLimit = SetTimer(m_timeLimit * 60.0f, [this] { GameTimeOver(); });
    // Held from the start, so that set-up and countdown do not use up playing time. The default
    // limit of 10 minutes gives a timer of 600 seconds.
    m_gameTimeLimit->Pause();
}

void TQGame::Tick() {
    // Timers run before the checks below, because the delayed exit and the delayed quit depend on
    // them in replays and on peers that do not own the state too.
    TickTimers();
    if (!m_gameState || !m_gameState->IsOwner() || m_isReplay)
        return;

    // An unlimited game also has a timer, but its time is not shown. After 90 running seconds of a
    // 10-minute limit, TimeRemaining is 510.
    if (m_gameTimeLimit && !m_isTimeUnlimited)
        m_gameState->TimeRemaining = m_gameTimeLimit->TimeRemaining();
    if (m_gameState->MatchInProgress && !m_gameState->GameOver && CheckForGameWin())
        EndGame();
}

void TQGame::StartGame() {
    GameLog("Game has started");
    // Set before the pawns spawn, so that whatever their spawning sets off already sees a match in
    // progress.
    m_gameState->MatchInProgress = true;
    SpawnAllPawns();
}

void TQGame::EndGame() {
    if (m_hasEnded)
        return;
    AnnounceGameOver();
    SetGameExit();
}

void TQGame::AnnounceGameOver() {
    // Set before the event goes out, so that a listener calling EndGame again returns at once.
    m_hasEnded = true;
    if (m_gameTimeLimit)
        m_gameTimeLimit->Stop();
    m_gameState->GameOver = true;
    ClearRespawnTimers();
    FrameworkEvent(EVENT_GAMEEND);
}

void TQGame::SetGameExit() {
    SetTimer(m_exitGameDelay, [this] { ExitGame(); });
    Log::Info("Game Over");
}

void TQGame::ExitGame() {
    AnnounceGameExit();
    TQWorldInfo& world = *WorldInfo();
    if (m_isReplay) {
        world.QuitGame(false);
        return;
    }

    StoreResults();
    // The recording ends at the current physics step, which has to be noted before the replay
    // starts.
    if (TQNetworkHashRecorder* recorder = world.ReplayDispatcher().NetworkHashRecorder())
        recorder->ReplayEndFrame = TQWorldInfo::GlobalFixedFrameCount();
    world.StartReplay();
}

void TQGame::AnnounceGameExit() {
    GameLog("Game ended");
    m_gameState->GameExiting = true;
    m_gameState->MatchInProgress = false;
    FrameworkEvent(EVENT_GAMEEXIT);
}

void TQGame::StoreResults() const {
    WorldInfo()->previousGameResults = std::make_shared<TQGameResults>(m_gameState);
}

void TQGame::StartReplay() {
    Log::Info("StartReplay{}", m_isReplay ? "True" : "False");
    SpawnAllPawns();
    // The player belongs to the world, and outlives a game that is quit in mid-replay.
    WorldInfo()->ReplayDispatcher().CreateReplayPlayer([game = Handle<TQGame>(this)] {
        if (game)
            game->EndReplay();
    });
}

void TQGame::EndReplay() {
    Log::Info("EndReplay{}", m_isReplay ? "True" : "False");
    // The replay's records are dropped before listeners hear that it is over and before another
    // scene loads.
    WorldInfo()->ReplayDispatcher().Clear();
    FrameworkEvent(EVENT_REPLAYEND);
    if (m_sceneToLoadOnExit.empty())
        SetTimer(0.0f, &Engine::Quit);
    else
        Scenes::Load(m_sceneToLoadOnExit);
}

void TQGame::PauseGame() {
    // A game that cannot be paused keeps its pace and its flag, but the event below is still sent,
    // as it is on resuming.
    if (m_pausable) {
        GameLog("Game paused");
        m_gameState->GamePaused = true;
        Time::SetScale(0.0f);
    }
    FrameworkEvent(EVENT_GAMEPAUSE);
}

void TQGame::ResumeGame() {
    if (m_pausable) {
        GameLog("Game resumed");
        m_gameState->GamePaused = false;
        Time::SetScale(1.0f);
    }
    FrameworkEvent(EVENT_GAMERESUME);
}

} // namespace TQ_GameplayFramework
