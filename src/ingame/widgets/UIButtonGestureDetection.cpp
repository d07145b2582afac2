/*
 * Listens to the button on its own object and, when the pointer is let go, turns the way it has
 * travelled into a call on another component.
 */
#include "ingame/widgets/UIButtonGestureDetection.h"

#include "engine/gui/GuiControl.h"
#include "ingame/widgets/Swipe.h"

namespace TQ_SnowboardGame::UI {

void UIButtonGestureDetection::Describe(TypeBuilder<UIButtonGestureDetection>& type) {
    type.Name("TQ_SnowboardGame.UI.UIButtonGestureDetection").Base<Component>();
    type.Field("scriptTocall", &UIButtonGestureDetection::scriptTocall);
    type.Field("nextSwipMethod", &UIButtonGestureDetection::nextSwipMethod);
    type.Field("prevSwipMethod", &UIButtonGestureDetection::prevSwipMethod);
}

void UIButtonGestureDetection::OnBegin() {
    if (GuiControl* button = GetComponent<GuiControl>())
        button->input.Subscribe(this, &UIButtonGestureDetection::OnPointer);
}

void UIButtonGestureDetection::OnPointer(const GuiPointer& pointer) {
    const bool isLetGo = pointer.event == GuiPointerEvent::Release || pointer.event == GuiPointerEvent::Tap;
    const Swipe swipe = isLetGo ? SwipeOf(pointer) : Swipe::None;
    // Travel of 10 pixels or less ends here, so a plain tap calls nothing. A press at x = 200 let
    // go at x = 150 is a swipe to the left and goes on to prevSwipMethod.
    if (swipe == Swipe::None)
        return;
    if (scriptTocall)
        scriptTocall->CallAfter(0.0f, swipe == Swipe::Right ? nextSwipMethod : prevSwipMethod);
    Log::Info("{}", swipe == Swipe::Right ? "Next!" : "Prev!");
}

} // namespace TQ_SnowboardGame::UI
