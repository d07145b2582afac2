#pragma once

#include <vector>

#include "framework2/session/TQFrameworkBehaviour.h"

namespace TQGameplay {

class TQCameraManager;
class TQController;
class TQGameState;
class TQHUD;
class TQPawn;
class TQPlayerInfo;
class TQPlayerState;
class TQSpawnPoint;

/// The rules of one level. A game derives from it and supplies the countdown, the start of the clock, what wins, and
/// where to go after the replay. Its object also carries a TQGameState.
class TQGame : public TQFrameworkBehaviour {
public:
    static void Describe(TypeBuilder<TQGame>& type);

    void OnActivate() override;
    void OnBegin() override;
    void Tick() override;
    /// Gives the time back its pace: a game left while paused must not freeze the scene that follows it.
    void OnRemoved() override;

    // The hooks.
    virtual void OnGameStart() {}
    virtual void BeginStartCountdownGameTimer(float /*seconds*/) {}
    virtual bool CheckForGameWin() { return false; }
    virtual void GameTimeOver() {}

    virtual void StartGame();
    /// A game ends once; further calls do nothing.
    virtual void EndGame();
    virtual void SetGameExit();
    /// A live game goes on to its replay; a replay stays where it is.
    virtual void ExitGame();
    virtual void StartReplay();
    virtual void EndReplay();
    virtual void PauseGame() { SetPaused(true); }
    virtual void ResumeGame() { SetPaused(false); }

    virtual void SetupPlayers();
    virtual void SetupPlayer(const std::shared_ptr<TQPlayerInfo>& playerInfo);
    /// Queues a spawn unless one is queued. False when the match is not in progress.
    virtual bool RequestPawn(TQController& controller);
    virtual void QueuePawnSpawn(TQController& controller);
    virtual void ClearRespawnTimers();
    /// Null, with an error, when the game has no pawn template.
    virtual TQPawn* SpawnPawn(TQController& controller);
    virtual TQSpawnInfo FindSpawnLocation(TQController& controller);
    /// Gives the pawn the point's velocity, and asks the derived game to move it there.
    virtual void SpawnAtLocation(TQController& controller, const TQSpawnPoint& location);
    /// A clone under this game's object; null for no original.
    virtual SceneObject* GameInstantiate(const Component* original, Vector3 position, Quaternion rotation);

    /// Null until the game has begun.
    TQGameState* GameState() const;
    const std::vector<Handle<TQController>>& Controllers() const { return m_controllers; }
    TQController* GetControllerForPlayer(const TQPlayerState* player) const;
    const std::string& GameModeName() const { return m_gameModeName; }
    float ExitGameDelay() const { return m_exitGameDelay; }
    float TimeLimit() const { return m_timeLimit; }
    const TimerPtr& StartGameTimer() const { return m_startGameTimer; }
    bool IsTimeUnlimited() const { return m_isTimeUnlimited; }
    bool IsGameInitialized() const { return m_isGameInitialized; }

    bool isBlackDiamondMode = false;
    bool isReplay = false;
    bool isPrivateMatch = false;
    bool isMultiplayerGame = false;

protected:
    void GameLog(std::string_view message) const { Log::Info("Game: {}", message); }

    std::string m_gameModeName = "Default";
    float m_exitGameDelay = 1.0f; ///< seconds
    float m_respawnDelay = 1.0f;  ///< seconds
    float m_timeLimit = 10.0f;    ///< minutes; 0 or less for none
    bool m_pausable = true;
    TimerPtr m_gameTimeLimit; ///< made paused; null without a limit, in a replay and on a client

    // For derived games. The framework neither reads nor sets these.
    float m_startGameDelay = 1.0f; ///< seconds
    bool m_automaticRespawn = true;
    bool m_destroyPawnOnPlayerLeave = true;
    int m_maxPlayers = 2;
    bool m_isTimeUnlimited = false;
    bool m_isGameInitialized = false;
    TimerPtr m_startGameTimer;

private:
    template <class T>
    T* InstantiateFor(const TQPlayerInfo* owner, const Handle<T>& prefab, const TQSpawnInfo& place = {});
    void SpawnAllPawns();
    void RefreshTimeRemaining();
    void SetPaused(bool paused);

    Handle<TQHUD> m_hudPrefab;
    Handle<TQHUD> m_replayHudPrefab;
    Handle<TQCameraManager> m_cameraManagerPrefab;
    Handle<TQPawn> m_pawnPrefab;
    Handle<TQController> m_playerControllerPrefab;
    Handle<TQController> m_aiControllerPrefab;
    Handle<TQController> m_replicationControllerPrefab;
    Handle<TQPlayerState> m_playerStatePrefab;

    Handle<TQGameState> m_gameState;
    std::vector<Handle<TQController>> m_controllers;
    std::vector<TimerPtr> m_respawnTimers;
    bool m_hasEnded = false;
};

} // namespace TQGameplay
