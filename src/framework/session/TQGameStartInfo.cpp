/*
 * Sets fields of a new game from name and value pairs, and lists the start fields that can be
 * turned into a table.
 */
#include "framework/session/TQGameStartInfo.h"

#include "engine/core/Log.h"
#include "framework/table/TQHashSerialization.h"

namespace TQ_GameplayFramework {

void GameParam::ApplyTo(RecordRef game) const {
    try {
        // A one-entry table lets FromHash do the lookup and conversion.
        TQHashSerialization::FromHash(Table{{varName, value}}, game);
    } catch (const TableError& error) {
        Log::Error("Error: Game parameter {}: {}", varName, error.what());
    }
}

// GameParams has no entry here, so ToHash and FromHash pass it over.
void TQGameStartInfo::Describe(TypeBuilder<TQGameStartInfo>& type) {
    type.Name("TQ_GameplayFramework.TQGameStartInfo");
    type.Field("GameModePrefab", &TQGameStartInfo::GameModePrefab);
    type.Field("GameOverScene", &TQGameStartInfo::GameOverScene);
    type.Field("LevelID", &TQGameStartInfo::LevelID);
    type.Field("GameQuitScene", &TQGameStartInfo::GameQuitScene);
    type.Field("IsReplay", &TQGameStartInfo::IsReplay);
    type.Field("IsMultiplayer", &TQGameStartInfo::IsMultiplayer);
}

} // namespace TQ_GameplayFramework
