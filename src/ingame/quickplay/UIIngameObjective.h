#pragma once

#include "gamedata/Namespace.h"
#include "ui/screens/UIWidget.h"

class GuiText;
class GuiToggle;

namespace TQ_GameplayFramework {
class TQAchievement;
}

namespace TQ_SnowboardGame::UI {

/// One row of a list of quick-play objectives. It ticks itself off when its objective is met.
class UIIngameObjective : public UIWidget {
public:
    static void Describe(TypeBuilder<UIIngameObjective>& type);

    void SetValue(TQAchievement& objective);
    TQAchievement* Achievement() const;
    /// Shows only the icon of that name.
    void ToggleIcons(std::string_view iconType);

private:
    void OnAchievementUnlocked();

    Handle<GuiText> m_text;
    Handle<GuiToggle> m_toggle;
    Handle<SceneObject> m_icons; ///< optional, with a child for each type of objective
    Handle<SceneObject> m_check; ///< optional: a second mark, for an objective that was met when the row was filled
    Handle<TQAchievement> m_achievement;
};

} // namespace TQ_SnowboardGame::UI
