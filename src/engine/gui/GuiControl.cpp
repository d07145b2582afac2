/*
 * Turns pointer events and direct calls into a control's state, its clicks and the fade between
 * its looks. Being disabled masks m_state instead of replacing it, so each change reads State()
 * first and lets RefreshState compare afterwards. Receive updates the state, then passes the event
 * to OnPointer, which may end in Click, and raises input last.
 */
#include "engine/gui/GuiControl.h"

namespace {
constexpr float kLookFadeSeconds = 0.09f;
}

EnumNames DescribeEnum(GuiPointerEvent) {
    using enum GuiPointerEvent;
    return {{"NoChange", NoChange}, {"Press", Press},     {"Release", Release},       {"Tap", Tap},
            {"Move", Move},         {"MoveOff", MoveOff}, {"ReleaseOff", ReleaseOff}, {"Drag", Drag}};
}

void GuiControl::Describe(TypeBuilder<GuiControl>& type) {
    type.Name("Gui.GuiControl").Base<GuiSprite>();
    type.Field("target", &GuiControl::target);
    type.Field("method", &GuiControl::method);
    type.Field("touchScale", &GuiControl::touchScale);
    type.Field("touchRect", &GuiControl::touchRect);
    type.Field("interactive", &GuiControl::interactive);
    type.Field("slideOn", &GuiControl::slideOn);
    type.Field("disabled", &GuiControl::m_disabled);
}

void GuiControl::OnRead() {
    if (!target || method.empty())
        return;
    for (const auto& component : target->GetObject().Components()) {
        if (component->GetType().FindMethod(method)) {
            target = component.get();
            return;
        }
    }
    throw ContentError(fmt::format("nothing on \"{}\" has a method \"{}\"", target->Name(), method));
}

// A lock outlives deactivation, but focus and pointer state do not. Making the previous state
// equal to State() ends any fade, so the control comes back with its full look, and stateChanged
// is not raised.
void GuiControl::OnDeactivate() {
    GuiSprite::OnDeactivate();
    m_focused = false;
    m_state = GuiControlState::Normal;
    m_previousState = State();
}

void GuiControl::SetState(GuiControlState state) {
    if (state == GuiControlState::Disabled) {
        SetControlEnabled(false);
        return;
    }
    // On a locked control this changes only what lies under the lock: State() stays Disabled, and
    // the new state shows once the control is enabled.
    const GuiControlState before = State();
    m_focused = state == GuiControlState::Over;
    m_state = state;
    RefreshState(before);
}

void GuiControl::SetControlEnabled(bool enabled) {
    const GuiControlState before = State();
    m_disabled = !enabled;
    RefreshState(before);
}

void GuiControl::RefreshState(GuiControlState before) {
    if (State() == before)
        return;
    // A change in the middle of a fade starts over from the full look of `before`, not from the
    // blend on show. With a change at 2.000 s, StateBlend gives 0.5 at 2.045 s and 1 from 2.090 s.
    m_previousState = before;
    m_changedAt = Time::Unscaled();
    stateChanged.Raise();
}

float GuiControl::StateBlend() const {
    return m_previousState == State() ? 1.0f : Clamp01((Time::Unscaled() - m_changedAt) / kLookFadeSeconds);
}

void GuiControl::Bind(Component* newTarget, std::string newMethod) {
    target = newTarget;
    method = std::move(newMethod);
}

void GuiControl::Click() {
    if (m_disabled)
        return;
    // A handler may bind the control anew, and this click still belongs to the old binding.
    const Handle<Component> receiver = target;
    const std::string name = method;
    OnClick();
    clicked.Raise();
    if (receiver && !name.empty())
        receiver->Call(name);
}

void GuiControl::Receive(const GuiPointer& pointer) {
    const GuiControlState before = State();
    switch (pointer.event) {
    case GuiPointerEvent::Press:
    case GuiPointerEvent::Drag: m_state = GuiControlState::Active; break;
    case GuiPointerEvent::Move: m_state = GuiControlState::Over; break;
    case GuiPointerEvent::NoChange: break;
    // A tap, a release or leaving falls back to Over while SetState(Over) holds the focus, and to
    // Normal otherwise.
    default: m_state = m_focused ? GuiControlState::Over : GuiControlState::Normal; break;
    }
    RefreshState(before);
    // m_state has followed the pointer even under a lock, so enabling the control shows where the
    // pointer stands now. The event itself ends here.
    if (m_disabled)
        return;
    OnPointer(pointer);
    // The click handler may have destroyed the control.
    if (IsAlive())
        input.Raise(pointer);
}

void GuiControl::OnPointer(const GuiPointer& pointer) {
    if (pointer.event == GuiPointerEvent::Tap || (pointer.event == GuiPointerEvent::Release && !pointer.flicked))
        Click();
}

bool GuiControl::Covers(const GuiFrame& object, Vector2 world, bool grown) const {
    const Rect area = touchRect.value_or(Extent());
    Vector2 point = (touchRect ? object : DrawingFrame(object)).ToLocal(world);
    // Undoes the slant, so that the test can use an upright rectangle. With slant 0.2, a point 10
    // units above the centre moves back by 2 units, or by 1 in a frame stretched to 2, where one
    // local unit is drawn twice as wide.
    if (!touchRect)
        point.x -= slant * (point.y - area.Center().y) / (fit == GuiFit::Uniform ? 1.0f : object.stretch);
    // Grows about the centre: a touch scale of 1.5 makes a width of 100 into 150, 25 more on each
    // side.
    return Rect::Around(area.Center(), area.Size() * (grown ? touchScale : Vector2(1.0f))).Contains(point);
}
