#pragma once

#include "framework/replication/TQBaseSerializedMembers.h"
#include "framework/session/TQGameDatabase.h"
#include "framework2/session/TQGame.h"

namespace TQGameplay {

/// The game-mode templates that a start description can name. Its resource is "TQGameplay.TQGameDatabase".
class TQGameDatabase : public Shared::TQBaseSerializedMembers<TQGameDatabase> {
public:
    static void Describe(TypeBuilder<TQGameDatabase>& type) {
        type.Name("TQGameplay.TQGameDatabase").Field("GameModePrefabs", &TQGameDatabase::GameModePrefabs);
    }

    /// Null when no listed template has that name.
    static TQGame* GetGameModePrefabByName(std::string_view name) {
        const SceneObject* prefab = Instance() ? Shared::FindTemplateNamed(Instance()->GameModePrefabs, name) : nullptr;
        return prefab ? prefab->GetComponent<TQGame>() : nullptr;
    }

    std::vector<std::string> GameModePrefabs; ///< resource paths
};

} // namespace TQGameplay
