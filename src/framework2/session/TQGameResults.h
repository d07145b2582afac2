#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework2/Shared.h"

namespace TQGameplay {

class TQGameState;

/// How a game went.
struct TQGameResults {
    /// Keeps the defaults without a game state or an active game.
    explicit TQGameResults(const TQGameState* gameState = nullptr);

    /// The first player who is not remote, or null.
    TQPlayerResults* LocalPlayerResults() const;

    std::vector<std::shared_ptr<TQPlayerResults>> playerStateList;
    bool isMultiplayerGame = false;
    bool isMatchComplete = false;
    bool didTimeRunOut = false;
    bool isPrivateMatch = false;
    std::string levelName;
};

} // namespace TQGameplay
