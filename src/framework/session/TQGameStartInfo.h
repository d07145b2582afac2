#pragma once

#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "framework/table/Table.h"

namespace TQ_GameplayFramework {

/// A value for a described field of the game-mode object.
struct GameParam {
    /// A name that is no field is ignored; a value that does not fit is logged.
    void ApplyTo(RecordRef game) const;

    std::string varName;
    TableValue value;
};

/// The game to start once the next level has loaded. It also travels from the host of a match to the client.
struct TQGameStartInfo {
    static void Describe(TypeBuilder<TQGameStartInfo>& type);

    std::string GameModePrefab;        ///< the name of a template in TQGameDatabase
    std::string GameOverScene;         ///< follows the game and its replay
    std::vector<GameParam> GameParams; ///< local only: a peer may not set the game's fields
    std::string LevelID;
    std::string GameQuitScene; ///< follows when the player quits
    bool IsReplay = false;
    bool IsMultiplayer = false;
};

} // namespace TQ_GameplayFramework
