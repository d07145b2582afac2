#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/network/TQMultiplayerInterface.h"
#include "framework/network/WorldLinks.h"
#include "framework/players/PlayerRoster.h"
#include "framework/players/TQPlayerInfo.h"
#include "framework/session/TQFrameworkBehaviour.h"
#include "framework/session/TQGameResults.h"
#include "framework/session/TQGameStartInfo.h"

namespace TQ_GameplayFramework {

class TQGame;

/// Holds what outlives a level: the players, the game to start next, the last results, the connection and the replay
/// recording. It makes the game-mode object of each level that loads.
class TQWorldInfo : public TQFrameworkBehaviour,
                    public PlayerRoster<TQPlayerInfo>,
                    public WorldLinks<TQMultiplayerInterface> {
public:
    static void Describe(TypeBuilder<TQWorldInfo>& type);

    /// Made on first use; null while the application quits.
    static TQWorldInfo* Instance();
    static bool ApplicationQuitting();

    /// On every level load, with the pending game or null.
    static inline Event<const TQGameStartInfo*> OnSceneChangeEvent;
    /// A subscriber to one of these is given the level's name and takes over loading it.
    static inline Event<const std::string&> CustomStartReplay;
    static inline Event<const std::string&> CustomRestartLevel;

    void SetPendingGame(std::optional<TQGameStartInfo> startInfo) { m_pendingGame = std::move(startInfo); }
    const TQGameStartInfo* GetPendingGame() const { return m_pendingGame ? &*m_pendingGame : nullptr; }
    TQGame* ActiveGame() const;
    /// The template of the active game, which outlasts it.
    TQGame* ActiveGamePrefab() const;
    void setActiveGame(TQGame* game);

    /// Makes the game of the loaded level, unless it is no level or has one already.
    void InstantiateGame();
    // Without an active game, each of the next four logs an error and does nothing.
    /// Loads the level again, to show the game just played.
    void StartReplay();
    void InstantiateReplay() { StartReplay(); }
    void RestartGame();
    /// Loads the active game's quit scene when forced, else its exit scene.
    void QuitGame(bool forceClose);

    /// Of the last game that was not a replay.
    std::shared_ptr<TQGameResults> previousGameResults;

    void GUILog(std::string_view message);

    void OnBegin() override { InstantiateGame(); }
    void OnLevelLoaded() override;
    void PhysicsTick() override { StepLinks(); }
    void OnRemoved() override { ShutDownNetwork(); }

private:
    TQGame* CreatePendingGame();
    TQGame* CreateDefaultGame(TQGame* prefab);
    TQGame& CreateGame(TQGame& prefab);
    void ReloadLevel(bool asReplay, const Event<const std::string&>& customLoader);

    std::optional<TQGameStartInfo> m_pendingGame;
    Handle<TQGame> m_activeGame;
    Handle<TQGame> m_activeGamePrefab;
    std::string m_guiLogMessage;
};

} // namespace TQ_GameplayFramework
