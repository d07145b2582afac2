#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/network/TQMultiplayerInterface.h"
#include "framework/players/TQPlayerInfo.h"
#include "framework/replay/TQReplayDispatcher.h"
#include "framework/session/TQFrameworkBehaviour.h"
#include "framework/session/TQGameResults.h"
#include "framework/session/TQGameStartInfo.h"

namespace TQ_GameplayFramework {

class TQGame;

/// Holds what outlives a level: the players, the game to start next, the last results, the connection and the replay
/// recording. It makes the game-mode object of each level that loads.
class TQWorldInfo : public TQFrameworkBehaviour {
public:
    using PlayerList = std::vector<std::shared_ptr<TQPlayerInfo>>;

    static void Describe(TypeBuilder<TQWorldInfo>& type);

    /// Made on first use; null while the application quits.
    static TQWorldInfo* Instance();
    /// Physics steps so far: the clock of replay records.
    static int GlobalFixedFrameCount() { return s_globalFixedFrameCount; }
    static bool ApplicationQuitting();

    /// On every level load, with the pending game or null.
    static inline Event<const TQGameStartInfo*> OnSceneChangeEvent;
    /// A subscriber to one of these is given the level's name and takes over loading it.
    static inline Event<const std::string&> CustomStartReplay;
    static inline Event<const std::string&> CustomRestartLevel;

    void AddPlayer(std::shared_ptr<TQPlayerInfo> player) { m_players.push_back(std::move(player)); }
    void RemovePlayer(const std::shared_ptr<TQPlayerInfo>& player);
    void RemoveRemotePlayers();
    PlayerList GetPlayers() const { return m_players; }
    PlayerList GetLocalPlayers() const;
    /// The first player, whose profile the menus and the session read; null when there is none.
    TQPlayerInfo* GetMainPlayer() const { return m_players.empty() ? nullptr : m_players.front().get(); }

    /// The class built for players who join over the network. Only a true subclass of TQPlayerInfo is accepted.
    static void SetDetfaultPlayerType(const Type& type);
    static const Type& DefaultPlayerInfoType();

    void SetPendingGame(std::optional<TQGameStartInfo> startInfo) { m_pendingGame = std::move(startInfo); }
    const TQGameStartInfo* GetPendingGame() const { return m_pendingGame ? &*m_pendingGame : nullptr; }
    TQGame* ActiveGame() const;
    /// The template of the active game, which outlasts it.
    TQGame* ActiveGamePrefab() const;
    void setActiveGame(TQGame* game);

    /// Makes the game of the loaded level, unless it is no level or has one already.
    void InstantiateGame();
    /// Loads the level again, to show the game just played.
    void StartReplay();
    void InstantiateReplay() { StartReplay(); }
    void StopReplay();
    void RestartGame();
    /// Loads the active game's quit scene when forced, else its exit scene.
    void QuitGame(bool forceClose);
    TQReplayDispatcher& ReplayDispatcher() { return m_replayDispatcher; }

    /// Of the last game that was not a replay.
    std::shared_ptr<TQGameResults> previousGameResults;

    eNetworkMode NetMode() const;
    void SetNetMode(eNetworkMode mode);
    bool HasNetworkInterface() const { return m_networkInterface != nullptr; }
    bool HasNetworkConnected() const;
    /// Logs an error and gives null when there is none.
    TQMultiplayerInterface* MultiplayerInterface() const;
    void SetNetworkInterface(std::shared_ptr<TQMultiplayerInterface> newInterface);
    /// Lets go of the interface without shutting it down.
    void ClearNetworkInterface() { m_networkInterface.reset(); }
    /// The one way out for replicated data. A network record is dropped while there is no connection.
    void SendHash(const NetworkHashPtr& record, bool isReliable, bool forReplay);

    void GUILog(std::string_view message);

    void OnBegin() override { InstantiateGame(); }
    void OnLevelLoaded() override;
    void PhysicsTick() override;
    void OnRemoved() override;

private:
    TQGame* CreatePendingGame();
    TQGame* CreateDefaultGame(TQGame* prefab);
    TQGame& CreateGame(TQGame& prefab);
    void ReloadLevel(bool asReplay, const Event<const std::string&>& customLoader);

    static inline int s_globalFixedFrameCount = 0;
    static inline const Type* s_defaultPlayerInfoType = nullptr;

    PlayerList m_players;
    std::optional<TQGameStartInfo> m_pendingGame;
    Handle<TQGame> m_activeGame;
    Handle<TQGame> m_activeGamePrefab;
    std::shared_ptr<TQMultiplayerInterface> m_networkInterface;
    TQReplayDispatcher m_replayDispatcher;
    std::string m_guiLogMessage;
};

} // namespace TQ_GameplayFramework
