#pragma once

#include <string>
#include <vector>

#include "framework/level/TQSpawnInfo.h"
#include "framework/session/TQFrameworkBehaviour.h"
#include "framework/session/eSnowboardGameMode.h"

namespace TQ_GameplayFramework {

class TQCameraManager;
class TQController;
class TQGameState;
class TQHUD;
class TQPawn;
class TQPlayerInfo;
class TQPlayerState;
class TQSpawnPoint;

/// The rules of one level. It sets up the players, spawns their pawns, keeps the time limit, ends the game and leads
/// on to its replay and then to the exit scene. Its object also carries a TQGameState.
class TQGame : public TQFrameworkBehaviour {
public:
    static void Describe(TypeBuilder<TQGame>& type);

    void OnActivate() override;
    void OnBegin() override;
    void Tick() override;
    /// Gives the time back its pace: a game left while paused must not freeze the scene that follows it.
    void OnRemoved() override;

    virtual void SetupPlayers();
    /// Does nothing for a player who is set up already.
    virtual void SetupPlayer(const std::shared_ptr<TQPlayerInfo>& playerInfo);
    void DropPlayer(TQPlayerState& player);

    virtual void OnGameStart() {}
    virtual void StartGame();
    virtual void BeginStartCountdownGameTimer(float /*seconds*/) {}
    /// Ends the start countdown now unless it is over: on a client the host's word that the start is unlocked can come
    /// before the client's own countdown has ended.
    virtual void EndStartCountdown() {}
    virtual bool CheckForGameWin() { return false; }
    virtual void GameTimeOver() {}
    /// A game ends once; further calls do nothing.
    virtual void EndGame();
    virtual void SetGameExit();
    virtual void ExitGame();
    virtual void StartReplay();
    virtual void EndReplay();
    virtual void PauseGame();
    virtual void ResumeGame();

    /// Queues a spawn unless one is queued. False when the match is not in progress.
    virtual bool RequestPawn(TQController& controller);
    virtual void QueuePawnSpawn(TQController& controller);
    virtual void ClearRespawnTimers();
    /// Null, with an error, when the game has no pawn template.
    virtual TQPawn* SpawnPawn(TQController& controller);
    virtual TQSpawnInfo FindSpawnLocation(TQController& controller);
    virtual void SpawnAtLocation(TQController& controller, const TQSpawnPoint& location);
    /// A clone under this game's object.
    virtual SceneObject& GameInstantiate(const SceneObject& original, Vector3 position, Quaternion rotation);

    virtual TQ_SnowboardGame::eSnowboardGameMode GameMode() const { return TQ_SnowboardGame::eSnowboardGameMode::None; }
    /// The id of the track in that scene, or empty.
    virtual std::string FindLevelID(std::string_view /*sceneName*/) const { return {}; }

    void GameLog(std::string_view message) const;

    /// Null until the game has begun.
    TQGameState* GameState() const;
    /// Those that are still there, in set-up order.
    std::vector<TQController*> Controllers() const;
    TQController* GetControllerForPlayer(const TQPlayerState* player) const;
    /// Null until the countdown begins.
    const TimerPtr& StartGameTimer() const { return m_startGameTimer; }
    float ExitGameDelay() const { return m_exitGameDelay; }
    /// In minutes.
    float TimeLimit() const { return m_timeLimit; }
    bool IsTimeUnlimited() const { return m_isTimeUnlimited; }
    bool HasEnded() const { return m_hasEnded; }

    bool IsReplay() const { return m_isReplay; }
    void SetIsReplay(bool isReplay) { m_isReplay = isReplay; }
    bool IsMultiplayerGame() const { return m_isMultiplayerGame; }
    void SetIsMultiplayerGame(bool isMultiplayer) { m_isMultiplayerGame = isMultiplayer; }
    bool IsPrivateMatch() const { return m_isPrivateMatch; }
    void SetIsPrivateMatch(bool isPrivate) { m_isPrivateMatch = isPrivate; }
    const std::string& GetSceneToLoadOnExit() const { return m_sceneToLoadOnExit; }
    void SetSceneToLoadOnExit(std::string scene) { m_sceneToLoadOnExit = std::move(scene); }
    const std::string& GetSceneToLoadOnQuit() const { return m_sceneToLoadOnQuit; }
    void SetSceneToLoadOnQuit(std::string scene) { m_sceneToLoadOnQuit = std::move(scene); }

protected:
    // The steps of EndGame and ExitGame, for games that put them together differently.
    void AnnounceGameOver();
    void AnnounceGameExit();
    void StoreResults() const;

    std::string m_gameModeName = "Default"; ///< picks the level's overrides
    float m_timeLimit = 10.0f;              ///< minutes; 0 or less for none
    TimerPtr m_startGameTimer;
    TimerPtr m_gameTimeLimit; ///< null in a replay and on the client of a match

private:
    template <class T>
    T& Instantiate(const T& prefab, const TQSpawnInfo& place = {});
    TQController* ControllerPrefabFor(const TQPlayerInfo& player) const;
    void SetupLocalHuman(TQController& controller, const TQPlayerInfo& player);
    void CreateTimeLimit();
    void SpawnAllPawns();
    /// Logs an error instead when the controller is gone.
    void SpawnPawnFor(const Handle<TQController>& controller);

    Handle<TQHUD> m_hudPrefab;
    Handle<TQHUD> m_replayHudPrefab;
    Handle<TQCameraManager> m_cameraManagerPrefab;
    Handle<TQPawn> m_pawnPrefab;
    Handle<TQController> m_playerControllerPrefab;
    Handle<TQController> m_aiControllerPrefab;
    Handle<TQController> m_replicationControllerPrefab;
    Handle<TQPlayerState> m_playerStatePrefab;
    float m_exitGameDelay = 1.0f; ///< seconds
    float m_respawnDelay = 1.0f;  ///< seconds
    bool m_destroyPawnOnPlayerLeave = true;
    bool m_pausable = true;

    bool m_isReplay = false;
    bool m_isMultiplayerGame = false;
    bool m_isPrivateMatch = false;
    bool m_isTimeUnlimited = false;
    bool m_hasEnded = false;
    std::string m_sceneToLoadOnExit;
    std::string m_sceneToLoadOnQuit;
    std::vector<TimerPtr> m_respawnTimers;
    Handle<TQGameState> m_gameState;
    std::vector<Handle<TQController>> m_controllers;
};

} // namespace TQ_GameplayFramework
