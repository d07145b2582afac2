/*
 * Finds game-mode templates by name, using an asset that lists their resource paths and is loaded
 * once, then shared by later lookups.
 */
#include "framework/session/TQGameDatabase.h"

#include "engine/core/Statics.h"
#include "engine/scene/Scenes.h"
#include "framework/session/TQGame.h"

namespace TQ_GameplayFramework {

const SceneObject* FindTemplateNamed(const std::vector<std::string>& paths, std::string_view name) {
    for (const std::string& path : paths) {
        const SceneObject* prefab = Scenes::Template(path);
        // A path without a template is skipped, and when two templates share a name, the one
        // listed earlier wins.
        if (prefab && prefab->Name() == name)
            return prefab;
    }
    return nullptr;
}

void TQGameDatabase::Describe(TypeBuilder<TQGameDatabase>& type) {
    type.Name("TQ_GameplayFramework.TQGameDatabase");
    type.Field("GameModePrefabs", &TQGameDatabase::GameModePrefabs);
}

namespace {

/// Loaded on first use.
std::shared_ptr<TQGameDatabase> s_instance;
// Follows s_instance in this file, so it is initialized after the pointer it registers.
const bool s_restoredOnReset = Statics::RestoreOnReset(s_instance);

} // namespace

const TQGameDatabase* TQGameDatabase::Instance() {
    if (!s_instance)
        s_instance = Resources::Load<TQGameDatabase>(SAVE_FILENAME);
    return s_instance.get();
}

TQGame* TQGameDatabase::GetGameModePrefabByName(std::string_view name) {
    const TQGameDatabase* database = Instance();
    // A missing database and an unlisted name end alike, as a null template and so a null result.
    const SceneObject* prefab = database ? FindTemplateNamed(database->GameModePrefabs, name) : nullptr;
    return prefab ? prefab->GetComponent<TQGame>() : nullptr;
}

} // namespace TQ_GameplayFramework
