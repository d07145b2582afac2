/*
 * Builds a template's path from the base path, a prefix, the resolution text and the language
 * suffix, and clones the template found there.
 */
#include "ui/screens/ScreenTemplates.h"

#include "engine/scene/Scenes.h"
#include "gamedata/SnowboardConst.h"

namespace TQ_SnowboardGame::UI {

std::string TemplatePath(std::string_view prefix) {
    return fmt::format("{}{}{}{}", SnowboardConst::UI_PREFAB_BASE_PATH, prefix, SnowboardConst::GetResolutionText(),
                       SnowboardConst::PrefabLanguageSuffix());
}

SceneObject* SpawnScreen(const std::string& path) {
    const SceneObject* screen = Scenes::Template(path);
    if (!screen)
        return nullptr;
    // The width scale goes on the clone, so the template itself keeps its own.
    SceneObject& instance = screen->Clone();
    instance.GetTransform().SetLocalScale({SnowboardConst::DELTA_RATIO, 1.0f, 1.0f});
    return &instance;
}

} // namespace TQ_SnowboardGame::UI
