#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/session/eSnowboardGameMode.h"

namespace TQ_GameplayFramework {

class TQGameState;

struct TQPlayerResults {
    TQPlayerResults(std::string playerName, bool remote, std::int64_t finalScore)
        : name(std::move(playerName)), isRemote(remote), score(finalScore) {}
    virtual ~TQPlayerResults() = default;

    std::string name;
    bool isRemote;
    std::int64_t score;
};

/// How a game went, kept by the world for the results screens.
struct TQGameResults {
    /// Keeps the defaults without a game state or an active game.
    explicit TQGameResults(const TQGameState* gameState = nullptr);

    std::vector<std::shared_ptr<TQPlayerResults>> playerStateList;
    bool isMultiplayerGame = false;
    bool isMatchComplete = false;
    bool didTimeRunOut = false;
    bool isPrivateMatch = false;
    TQ_SnowboardGame::eSnowboardGameMode gameMode = TQ_SnowboardGame::eSnowboardGameMode::None;
    std::string levelName; ///< the scene, which may be a low-resolution variant
    std::string levelID;   ///< the track; empty when none has that scene
};

} // namespace TQ_GameplayFramework
