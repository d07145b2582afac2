/*
 * Logs each pointer event it is given and calls a named method on another component when the
 * button is let go.
 */
#include "ui/controls/UIButtonTouchExtention.h"

namespace TQ_SnowboardGame::UI {

void UIButtonTouchExtention::Describe(TypeBuilder<UIButtonTouchExtention>& type) {
    type.Name("TQ_SnowboardGame.UI.UIButtonTouchExtention").Base<Component>();
    type.Field("touchArea", &UIButtonTouchExtention::m_touchArea);
    type.Field("scriptWithMethodToInvoke", &UIButtonTouchExtention::scriptWithMethodToInvoke);
    type.Field("methodToInvoke", &UIButtonTouchExtention::methodToInvoke);
}

void UIButtonTouchExtention::OnInputChange(const GuiPointer& pointer) {
    Log::Info("{}", EnumToString(pointer.event));
    // A ReleaseOff does not count, so sliding off the button before letting go calls nothing.
    const bool letGo = pointer.event == GuiPointerEvent::Release || pointer.event == GuiPointerEvent::Tap;
    if (letGo && scriptWithMethodToInvoke)
        scriptWithMethodToInvoke->Call(methodToInvoke);
}

} // namespace TQ_SnowboardGame::UI
