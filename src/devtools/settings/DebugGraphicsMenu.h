#pragma once

#include "engine/scene/Component.h"

/// Puts the main menu's scenery away while quality levels are being tried.
class DebugGraphicsMenu : public Component {
public:
    static void Describe(TypeBuilder<DebugGraphicsMenu>& type);

    void OnActivate() override;
    void OnDeactivate() override;

    void Display();
    void Hide();
    /// For OnDebugGui: a slider over the quality levels. Gives the level as the developer has left it.
    static int DrawOption(int currentLevel, std::string_view label);

    bool showing = false;

private:
    std::vector<Handle<SceneObject>> mainmenuParts;
};
