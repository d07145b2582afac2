/*
 * Adds swipes and arrow buttons to the cycling button. The last press, move or drag is remembered,
 * and when the pointer is let go it decides, together with the swipe's direction, whether and
 * which way to step.
 */
#include "ingame/widgets/UIButtonGesture.h"

#include "engine/gui/Gui.h"
#include "engine/gui/GuiControl.h"
#include "ingame/widgets/Swipe.h"

namespace TQ_SnowboardGame::UI {

void UIButtonGesture::Describe(TypeBuilder<UIButtonGesture>& type) {
    type.Name("TQ_SnowboardGame.UI.UIButtonGesture").Base<CyclingButton>();
    type.Method("PrevItem", &UIButtonGesture::PrevItem);
}

void UIButtonGesture::OnBegin() {
    // Has to come before the arrows are bound: it hides all children, and BindArrow shows the
    // arrows again.
    SetUp();
    BindArrow("UILeftButton", "PrevItem");
    BindArrow("UIRightButton", "NextItem");
    SetNormal();
}

void UIButtonGesture::OnActivate() {
    // Brings up an index that SetCurrentIndex has only stored.
    SetToggleState(m_currentIndex);
    SetNormal();
}

void UIButtonGesture::BindArrow(std::string_view name, std::string method) {
    SceneObject* arrow = GetObject().Find(name);
    if (GuiControl* button = arrow ? arrow->GetComponent<GuiControl>() : nullptr) {
        button->Bind(this, std::move(method));
        Gui::Hide(*arrow, false);
    }
}

void UIButtonGesture::OnPointer(const GuiPointer& pointer) {
    using enum GuiPointerEvent;
    if (pointer.event == Press || pointer.event == Move || pointer.event == Drag)
        lastEvent = pointer.event;
    CyclingButton::OnPointer(pointer);
}

void UIButtonGesture::OnLetGo(const GuiPointer& pointer) {
    // A release straight after a Move does not step. A press let go 30 pixels to the left steps
    // back; one let go within 10 pixels is no swipe and steps forward.
    if (lastEvent != GuiPointerEvent::Move)
        Step(SwipeOf(pointer) == Swipe::Left ? -1 : 1);
}

} // namespace TQ_SnowboardGame::UI
