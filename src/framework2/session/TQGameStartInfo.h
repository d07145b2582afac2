#pragma once

#include <string>
#include <vector>

#include "framework2/Shared.h"

namespace TQGameplay {

/// Marks a described field of a game that GameParams may set. A class puts it on its non-public fields only.
struct GameParamTarget {};

/// The game to start once the next level has loaded.
struct TQGameStartInfo {
    std::string GameModePrefab; ///< the name of a template in TQGameDatabase
    std::vector<GameParam> GameParams;
    std::string LevelID;
    bool isBlackDiamondMode = false;
    bool IsReplay = false;
    bool IsMultiplayer = false;
};

} // namespace TQGameplay
