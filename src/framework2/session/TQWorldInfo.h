#pragma once

#include <optional>

#include "framework/network/WorldLinks.h"
#include "framework/players/PlayerRoster.h"
#include "framework2/network/TQMultiplayerInterface.h"
#include "framework2/players/TQPlayerInfo.h"
#include "framework2/session/TQFrameworkBehaviour.h"
#include "framework2/session/TQGameResults.h"
#include "framework2/session/TQGameStartInfo.h"

namespace TQGameplay {

class TQGame;

/// Holds what outlives a level, and makes the game of each level that loads. Unlike the first framework's world it
/// knows of no scene but the current one: where to go after a game is the game's own business.
class TQWorldInfo : public TQFrameworkBehaviour,
                    public Shared::PlayerRoster<TQPlayerInfo>,
                    public Shared::WorldLinks<TQMultiplayerInterface> {
public:
    static void Describe(TypeBuilder<TQWorldInfo>& type);

    /// Made on first use; null while the application quits.
    static TQWorldInfo* Instance();
    static bool ApplicationQuitting();
    /// Calls it once there is a player: at once, or when the first is added, unless `owner` is gone by then.
    static void AddPlayersInitListener(const Object* owner, std::function<void()> listener);

    /// On every scene load, with the pending game or null.
    static inline Event<const TQGameStartInfo*> OnSceneChangeEvent;
    static inline Event<TQGame&> OnGameInstantiate;
    /// A subscriber to one of these is given the level's name and takes over loading it.
    static inline Event<const std::string&> CustomStartReplay;
    static inline Event<const std::string&> CustomRestartLevel;

    void OnBegin() override { InstantiateGame(); }
    void OnLevelLoaded() override;
    void PhysicsTick() override { StepLinks(); }
    void OnRemoved() override { ShutDownNetwork(); }

    void AddPlayer(std::shared_ptr<TQPlayerInfo> player);
    /// Shuts the interface down first.
    void ClearNetworkInterface();

    void SetPendingGame(std::optional<TQGameStartInfo> startInfo) { m_pendingGame = std::move(startInfo); }
    const TQGameStartInfo* GetPendingGame() const { return m_pendingGame ? &*m_pendingGame : nullptr; }
    TQGame* ActiveGame() const;
    TQGame* ActiveGamePrefab() const;
    void setActiveGame(TQGame* game);

    /// Makes the game of the loaded level, unless it is no level or has one already.
    void InstantiateGame();
    void StartReplay() { ReloadLevel(true, CustomStartReplay); }
    void InstantiateReplay() { StartReplay(); }
    void RestartGame() { ReloadLevel(false, CustomRestartLevel); }
    /// The framework has no scene to quit to.
    void QuitGame(bool /*forceClose*/) {}

    void GUILog(std::string_view message) { m_guiLogMessage.append(message).push_back('\n'); }

    /// Of the last game that was not a replay.
    std::shared_ptr<TQGameResults> previousGameResults;

private:
    TQGame* ChooseGamePrefab() const;
    void ReloadLevel(bool asReplay, const Event<const std::string&>& customLoader);

    static inline Handle<TQWorldInfo> s_instance;
    static inline Event<> s_onPlayersInit;

    std::optional<TQGameStartInfo> m_pendingGame;
    Handle<TQGame> m_activeGame;
    Handle<TQGame> m_activeGamePrefab;
    std::string m_guiLogMessage;
};

} // namespace TQGameplay
