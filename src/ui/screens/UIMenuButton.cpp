/*
 * Subscribes to the click of the button on the same object, then plays the sound and runs the
 * screen's action.
 */
#include "ui/screens/UIMenuButton.h"

#include "engine/gui/GuiButton.h"

namespace TQ_SnowboardGame::UI {

void UIMenuButton::Describe(TypeBuilder<UIMenuButton>& type) {
    type.Name("TQ_SnowboardGame.UI.UIMenuButton").Base<UIWidget>();
    type.Field("onClickSound", &UIMenuButton::m_onClickSound);
}

GuiButton* UIMenuButton::button() const {
    return GetComponent<GuiButton>();
}

// Without a GuiButton on the object nothing is subscribed, and OnClick runs only if called
// directly.
void UIMenuButton::OnBegin() {
    if (button())
        button()->clicked.Subscribe(this, &UIMenuButton::OnClick);
}

void UIMenuButton::OnClick() {
    PlaySound(m_onClickSound);
    // A copy, since the action may replace itself.
    if (const std::function<void()> action = OnButtonClick)
        action();
}

} // namespace TQ_SnowboardGame::UI
