#include "framework/session/TQGameDatabase.h"

#include "engine/scene/Scenes.h"
#include "framework/session/TQGame.h"

namespace TQ_GameplayFramework {

void TQGameDatabase::Describe(TypeBuilder<TQGameDatabase>& type) {
    type.Name("TQ_GameplayFramework.TQGameDatabase");
    type.Field("GameModePrefabs", &TQGameDatabase::GameModePrefabs);
}

const TQGameDatabase* TQGameDatabase::Instance() {
    static std::shared_ptr<TQGameDatabase> instance;
    if (!instance)
        instance = Resources::Load<TQGameDatabase>(SAVE_FILENAME);
    return instance.get();
}

TQGame* TQGameDatabase::GetGameModePrefabByName(std::string_view name) {
    const TQGameDatabase* database = Instance();
    if (!database)
        return nullptr;
    for (const std::string& path : database->GameModePrefabs) {
        const SceneObject* prefab = Scenes::Template(path);
        if (prefab && prefab->Name() == name)
            return prefab->GetComponent<TQGame>();
    }
    return nullptr;
}

} // namespace TQ_GameplayFramework
