#pragma once

#include "engine/scene/Scenes.h"

namespace TQ_SnowboardGame::UI {

/// The panel that `instance` holds, made from its template if the scene has none yet. Throws ContentError without that
/// template.
template <class Panel>
Panel* PanelInstance(Handle<Panel>& instance) {
    if (!instance) {
        const std::string_view path = Panel::GAMEPLAY_PREFAB_PATH;
        SceneObject& panel = Scenes::Spawn(path);
        panel.SetName(std::string(path.substr(path.rfind('/') + 1)));
        panel.GetTransform().SetLocalPosition({0.0f, 0.0f, -10.0f});
        instance = panel.GetComponent<Panel>();
    }
    return instance;
}

} // namespace TQ_SnowboardGame::UI
