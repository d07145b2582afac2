#pragma once

#include <string>
#include <string_view>

class SceneObject;

namespace TQ_SnowboardGame::UI {

/// Of the screen whose template's name begins so, such as "LOADING_SCREEN_".
std::string TemplatePath(std::string_view prefix);
/// Stretched to the window. Null when there is no such template.
SceneObject* SpawnScreen(const std::string& path);

} // namespace TQ_SnowboardGame::UI
