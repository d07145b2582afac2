#pragma once

#include <string>
#include <vector>

#include "engine/core/Reflection.h"

class SceneObject;

namespace TQ_GameplayFramework {

class TQGame;

/// The first of the templates at those resource paths that has the name, or null.
const SceneObject* FindTemplateNamed(const std::vector<std::string>& paths, std::string_view name);

/// The game-mode templates that a start description can name.
class TQGameDatabase : public Asset {
public:
    static constexpr std::string_view SAVE_FILENAME = "TQGameDatabase";

    static void Describe(TypeBuilder<TQGameDatabase>& type);

    /// Null when the asset is missing; the next call tries again.
    static const TQGameDatabase* Instance();
    /// Null when no listed template has that name.
    static TQGame* GetGameModePrefabByName(std::string_view name);

    std::vector<std::string> GameModePrefabs; ///< resource paths
};

} // namespace TQ_GameplayFramework
