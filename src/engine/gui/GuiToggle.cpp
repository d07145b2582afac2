/*
 * Keeps an index into a list of state names and gives the current name as the look. Clicks,
 * NextState and PreviousToggleState go through Step, which wraps around short of the last state; a
 * disabled control shows that last one.
 */
#include "engine/gui/GuiToggle.h"

void GuiToggle::Describe(TypeBuilder<GuiToggle>& type) {
    type.Name("Gui.GuiToggle").Base<GuiControl>();
    type.Field("states", &GuiToggle::m_states);
    type.Field("state", &GuiToggle::m_index);
    type.Field("stepOnClick", &GuiToggle::m_stepOnClick);
}

std::string_view GuiToggle::StateName() const {
    return m_index >= 0 && m_index < StateCount() ? m_states[m_index] : std::string_view();
}

bool GuiToggle::HasState(std::string_view name) const {
    return std::ranges::find(m_states, name) != m_states.end();
}

void GuiToggle::SetToggleState(int index) {
    if (index >= 0 && index < StateCount())
        m_index = index;
}

void GuiToggle::SetToggleState(std::string_view name) {
    // An unknown name gives StateCount(), one past the end, which the index overload turns down.
    SetToggleState(static_cast<int>(std::ranges::find(m_states, name) - m_states.begin()));
}

void GuiToggle::NextState() {
    Step(1);
}

void GuiToggle::PreviousToggleState() {
    Step(-1);
}

void GuiToggle::Step(int by) {
    const int usable = StateCount() - 1;
    // With three states two are usable: stepping back from 0 gives (0 - 1 + 2) % 2 = 1.
    if (usable > 0)
        m_index = (m_index + by + usable) % usable;
}

std::string_view GuiToggle::LookName() const {
    return IsControlEnabled() || m_states.empty() ? StateName() : m_states.back();
}

void GuiToggle::OnClick() {
    if (m_stepOnClick)
        NextState();
}
