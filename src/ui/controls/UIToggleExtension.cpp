/*
 * Polls the mouse and touches against the toggle's screen rectangle and hands the resulting look,
 * like the label key, to ButtonLooks. A hover found by polling is shown but not stored: the state
 * changes only through SetState.
 */
#include "ui/controls/UIToggleExtension.h"

#include "engine/gui/GuiToggle.h"
#include "engine/input/Input.h"

namespace TQ_SnowboardGame::UI {

void UIToggleExtension::Describe(TypeBuilder<UIToggleExtension>& type) {
    type.Name("TQ_SnowboardGame.UI.UIToggleExtension").Base<Component>();
    type.Field("canHover", &UIToggleExtension::m_canHover);
    type.Field("localizedText", &UIToggleExtension::localizedText);
    type.Method("SetHover", &UIToggleExtension::SetHover);
    type.Method("SetNormal", &UIToggleExtension::SetNormal);
}

void UIToggleExtension::OnBegin() {
    SetLocalizeTextByKey(localizedText);
    // Keeps a hover set before the start. Any other state, None included, becomes Normal, which
    // Tick needs before it polls.
    SetState(state == eButtonState::Hover ? state : eButtonState::Normal);
}

void UIToggleExtension::Tick() {
    if (!m_canHover || state != eButtonState::Normal)
        return;
    const bool hovered = IsHovered();
    // Once a hover counts, the remembered position is dropped, so the pointer can leave and later
    // hover at that same spot.
    if (hovered)
        m_idlePosition = {};
    ButtonLooks::Of(GetObject()).Show(hovered ? eButtonState::Hover : eButtonState::Normal);
}

bool UIToggleExtension::IsHovered() const {
    const GuiToggle* toggle = GetComponent<GuiToggle>();
    if (!toggle)
        return false;
    const Rect area = toggle->ScreenRect();
    // The comparison is exact, so the slightest move away from the remembered position counts as
    // hovering again.
    const auto hovers = [&](Vector2 position) { return area.Contains(position) && position != m_idlePosition; };
    return (Input::LastDevice() == InputDevice::Mouse && hovers(Input::PointerPosition())) ||
           std::ranges::any_of(Input::Touches(), hovers, &Touch::position);
}

void UIToggleExtension::SetState(eButtonState newState) {
    state = newState;
    ButtonLooks::Of(GetObject()).Show(state);
}

void UIToggleExtension::DetectIdleTouch() {
    m_idlePosition = Input::PointerPosition();
}

void UIToggleExtension::SetLocalizeTextByKey(std::string textKey) {
    if (textKey.empty())
        return;
    localizedText = std::move(textKey);
    ButtonLooks::Of(GetObject()).SetKey(localizedText);
}

} // namespace TQ_SnowboardGame::UI
