/*
 * Binds the button on the object to onClick, which looks up the toggle on the parent and steps it
 * forwards or backwards.
 */
#include "ui/controls/ToggleButtonArrow.h"

#include "engine/gui/GuiToggle.h"

namespace TQ_SnowboardGame::UI {

void ToggleButtonArrow::Describe(TypeBuilder<ToggleButtonArrow>& type) {
    type.Name("TQ_SnowboardGame.UI.ToggleButtonArrow").Base<Component>();
    type.Method("onClick", &ToggleButtonArrow::onClick);
}

void ToggleButtonArrow::OnBegin() {
    if (GuiControl* button = GetComponent<GuiControl>())
        button->Bind(this, "onClick");
}

void ToggleButtonArrow::onClick() {
    // The parent is looked up at each click, and without a parent or a toggle there the click does
    // nothing.
    const SceneObject* parent = GetObject().Parent();
    GuiToggle* toggle = parent ? parent->GetComponent<GuiToggle>() : nullptr;
    if (toggle && m_forwards)
        toggle->NextState();
    else if (toggle)
        toggle->PreviousToggleState();
}

} // namespace TQ_SnowboardGame::UI
