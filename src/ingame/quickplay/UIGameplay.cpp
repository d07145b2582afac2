/*
 * Binds the objectives field by name and shares one panel, which is spawned from its template
 * again whenever the shared handle is empty.
 */
#include "ingame/quickplay/UIGameplay.h"

#include "ingame/quickplay/Panels.h"
#include "ingame/quickplay/UIIngameObjectives.h"

namespace TQ_SnowboardGame::UI {

void UIGameplay::Describe(TypeBuilder<UIGameplay>& type) {
    type.Name("TQ_SnowboardGame.UI.UIGameplay").Base<Component>();
    type.Field("objectives", &UIGameplay::m_objectives);
}

UIGameplay* UIGameplay::Instance() {
    return PanelInstance(m_instance);
}

} // namespace TQ_SnowboardGame::UI
