#include "framework/session/TQGameStartInfo.h"

namespace TQ_GameplayFramework {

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
