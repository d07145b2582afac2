/*
 * Describes a goal's stored settings, normalizes its object's name on creation and looks up its
 * text by localization key.
 */
#include "framework/players/TQAchievement.h"

#include "engine/core/Localization.h"
#include "framework/session/CloneNames.h"

namespace TQ_GameplayFramework {

void TQAchievement::Describe(TypeBuilder<TQAchievement>& type) {
    type.Name("TQ_GameplayFramework.TQAchievement").Base<TQFrameworkBehaviour>();
    type.Field("expValue", &TQAchievement::m_expValue);
    type.Field("localizationKey", &TQAchievement::m_localizationKey);
    type.Field("createInGame", &TQAchievement::createInGame);
}

// Profiles find a goal by its object's name, so a clone has to bear the same name as its template.
void TQAchievement::OnCreate() {
    StripCloneSuffix(GetObject());
}

std::string TQAchievement::LocalizedLocalizationKey() const {
    return Localization::Text(m_localizationKey);
}

} // namespace TQ_GameplayFramework
