/*
 * Fills one row from an achievement and keeps it ticked while the run goes on. SetValue takes the
 * state from the current profile, writes the text and picks the icon; after that the unlock event
 * alone changes the row. The list reads the achievement back through Achievement() when it pays
 * out.
 */
#include "ingame/quickplay/UIIngameObjective.h"

#include "engine/core/Text.h"
#include "engine/gui/GuiText.h"
#include "engine/gui/GuiToggle.h"
#include "framework/players/TQAchievement.h"
#include "framework/utilities/TQUtils.h"
#include "gamedata/SnowboardGameDatabase.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"

namespace TQ_SnowboardGame::UI {

void UIIngameObjective::Describe(TypeBuilder<UIIngameObjective>& type) {
    type.Name("TQ_SnowboardGame.UI.UIIngameObjective").Base<UIWidget>();
    type.Field("text", &UIIngameObjective::m_text);
    type.Field("toggle", &UIIngameObjective::m_toggle);
    type.Field("icons", &UIIngameObjective::m_icons);
    type.Field("check", &UIIngameObjective::m_check);
}

void UIIngameObjective::SetValue(TQAchievement& objective) {
    m_achievement = &objective;
    objective.OnAchievementUnlocked.Subscribe(this, &UIIngameObjective::OnAchievementUnlocked);

    const bool isUnlocked = objective.IsUnlocked(*CurrentPlayerProfile());
    m_toggle->SetOn(isUnlocked);
    if (m_check)
        m_check->SetActive(isUnlocked);

    m_text->SetText(objective.GetAchievementLocalizedString());
    // The marker is searched for in the finished label, so a missing translation is logged but the
    // row still shows it.
    if (Contains(m_text->Text(), "MISSING LANG"))
        Log::Error("Missing localization for:{}", objective.Name());

    // Without a definition for this achievement the icons stay as they were.
    if (const auto* kind = SnowboardGameDatabase::Instance()->GetObjectiveDefinitionByAchievementId(objective.Name()))
        ToggleIcons(EnumToString(kind->objectiveType));
}

TQAchievement* UIIngameObjective::Achievement() const {
    return m_achievement;
}

void UIIngameObjective::ToggleIcons(std::string_view iconType) {
    // All children go off first, so a row that is filled again does not keep its former icon.
    TQPlugin::TQUtils::SetAllChildActive(m_icons, false, false);
    TQPlugin::TQUtils::TrySetChildActive(m_icons, iconType, true, true);
}

void UIIngameObjective::OnAchievementUnlocked() {
    // The check mark is left alone here: it is set only from the state found in SetValue.
    m_toggle->SetOn(true);
}

} // namespace TQ_SnowboardGame::UI
