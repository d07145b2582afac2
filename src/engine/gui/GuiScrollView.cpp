/*
 * Scrolls by setting the content's local position to its place at creation plus the scroll amount
 * upwards. Wheel and drag both end in SetScroll, which clamps and stores the amount.
 */
#include "engine/gui/GuiScrollView.h"

#include "engine/input/Input.h"

namespace {
constexpr float kUnitsPerNotch = 1.5f;
}

void GuiScrollView::Describe(TypeBuilder<GuiScrollView>& type) {
    type.Name("Gui.GuiScrollView").Base<GuiControl>();
    type.Field("content", &GuiScrollView::m_content);
}

void GuiScrollView::OnCreate() {
    if (m_content)
        m_rest = m_content->GetTransform().LocalPosition();
}

void GuiScrollView::Tick() {
    if (Input::Wheel() != 0.0f && !IsHidden() && ScreenRect().Contains(Input::PointerPosition()))
        SetScroll(m_scroll - Input::Wheel() * kUnitsPerNotch);
}

void GuiScrollView::SetScroll(float scroll) {
    const Rect window = WorldRect();
    if (!m_content || window.height <= 0.0f)
        return;
    float bottom = window.Max().y;
    for (const GuiElement* element : m_content->GetComponentsInChildren<GuiElement>())
        bottom = std::min(bottom, element->WorldRect().y);
    // The overhang is measured with the present scroll applied, so m_scroll is added back. With
    // size.y 4 and a world height of 2, content reaching 1 world unit below the window allows 2
    // more local units.
    const float furthest = m_scroll + (window.y - bottom) * size.y / window.height;

    m_scroll = Clamp(scroll, 0.0f, std::max(furthest, 0.0f));
    m_content->GetTransform().SetLocalPosition(m_rest + kUp * m_scroll);
}

void GuiScrollView::OnPointer(const GuiPointer& pointer) {
    // Dragging works from the scroll at the press, so steps don't accumulate.
    if (pointer.event == GuiPointerEvent::Press)
        m_scrollAtPress = m_scroll;
    else if (pointer.event == GuiPointerEvent::Drag)
        SetScroll(m_scrollAtPress + (pointer.position.y - pointer.pressPosition.y) * size.y / ScreenRect().height);
}
