/*
 * Turns the touches and the mouse of each frame into events for controls. Dispatch first takes
 * presses away from lost fingers and closed controls, then presses, follows or lifts each touch,
 * drops the fingers that are up, and hovers if none is left. A Held record lasts from press to
 * release, while m_mouse serves hovering alone. Handlers run in the middle of all this and may
 * change the scene, so targets are handles that are tested again before use.
 */
#include "engine/gui/GuiPointers.h"

#include "engine/core/Screen.h"
#include "engine/gui/GuiControl.h"
#include "engine/gui/GuiSystem.h"

namespace {

// On a screen 1000 pixels high, a pointer must go more than 12 pixels from its press to count as
// dragged.
constexpr float kDragThreshold = 0.012f; ///< of the screen's height

bool IsAwayFromPress(const GuiPointer& pointer) {
    return Distance(pointer.position, pointer.pressPosition) > kDragThreshold * Screen::Size().y;
}

bool IsFinger() {
    return Input::LastDevice() != InputDevice::Mouse;
}

// The pointer is a copy, so a handler sees a steady value whatever happens to the stored one,
// whose `event` is not changed.
void Send(GuiPointer pointer, GuiPointerEvent event) {
    pointer.event = event;
    if (GuiControl* target = pointer.target)
        Log::Guard([&] { target->Receive(pointer); });
}

/// Tells the target, and forgets it.
void LetGo(GuiPointer& pointer, GuiPointerEvent event) {
    Send(pointer, event);
    pointer.target = nullptr;
}

} // namespace

void GuiPointers::Dispatch() {
    const std::span<const Touch> touches = Input::Touches();
    // Comes before the touches, so that a control closed since the last frame gets ReleaseOff and
    // not a Drag or a Tap.
    for (Held& held : m_held) {
        const bool lost = std::ranges::find(touches, held.fingerId, &Touch::fingerId) == touches.end();
        if (held.pointer.target && (lost || !m_system.IsOpen(*held.pointer.target)))
            LetGo(held.pointer, GuiPointerEvent::ReleaseOff);
    }

    for (const Touch& touch : touches) {
        const auto held = std::ranges::find(m_held, touch.fingerId, &Held::fingerId);
        if (touch.phase == TouchPhase::Began)
            Press(touch);
        else if (held != m_held.end() && touch.IsDown())
            Follow(*held, touch);
        else if (held != m_held.end())
            Lift(*held, touch);
    }

    // Waits until after Lift, which still needs the record.
    std::erase_if(m_held, [&](const Held& held) {
        return std::ranges::none_of(touches,
                                    [&](const Touch& each) { return each.fingerId == held.fingerId && each.IsDown(); });
    });
    if (m_held.empty())
        Hover();
}

GuiControl* GuiPointers::OpenControlAt(Vector2 screen) const {
    GuiControl* control = m_system.ControlAt(screen, IsFinger());
    return control && m_system.IsOpen(*control) ? control : nullptr;
}

// Needs a live target. Its own area is tested without regard to what lies above it; the second
// test admits other points from which a press would reach it.
bool GuiPointers::IsOnTarget(const Held& held) const {
    const GuiControl& target = *held.pointer.target;
    const Vector2 position = held.pointer.position;
    return target.Covers(GuiFrame::Of(target.GetObject()), Gui::ScreenToWorld(position), IsFinger()) ||
           OpenControlAt(position) == &target;
}

void GuiPointers::Press(const Touch& touch) {
    const GuiPointer pointer{
        .position = touch.position, .pressPosition = touch.position, .target = OpenControlAt(touch.position)};
    // The hovered control hears MoveOff unless it is the one being pressed. Clearing the target
    // afterwards lets Hover send a fresh Move once the button is up.
    if (m_mouse.target.Id() != pointer.target.Id())
        Send(m_mouse, GuiPointerEvent::MoveOff);
    m_mouse.target = nullptr;
    std::erase_if(m_held, [&](const Held& held) { return held.fingerId == touch.fingerId; });
    // A press on nothing is kept too, since it may slide onto a control with slideOn later.
    m_held.push_back({touch.fingerId, pointer});
    Send(pointer, GuiPointerEvent::Press);
}

void GuiPointers::Follow(Held& held, const Touch& touch) {
    GuiPointer& pointer = held.pointer;
    const bool moved = touch.position != pointer.position;
    pointer.position = touch.position;
    // Stays set once the threshold is passed, so returning to the start does not turn the drag
    // back into a tap.
    held.dragged |= IsAwayFromPress(pointer);
    if (!moved || !held.dragged) {
        Send(pointer, GuiPointerEvent::NoChange);
        return;
    }

    // Leaving a slideOn control forgets it. Any other target hears MoveOff once and stays the
    // target, so coming back resumes its drags.
    if (pointer.target && !pointer.target->KeepsDrag() && !IsOnTarget(held)) {
        if (pointer.target->slideOn)
            LetGo(pointer, GuiPointerEvent::MoveOff);
        else if (std::exchange(held.inside, false))
            Send(pointer, GuiPointerEvent::MoveOff);
    } else {
        held.inside = true;
    }
    // A control reached by sliding gets Drag as its first event, not Press; Receive makes it
    // Active for either.
    if (!pointer.target) {
        GuiControl* reached = OpenControlAt(pointer.position);
        pointer.target = reached && reached->slideOn ? reached : nullptr;
    }
    if (held.inside)
        Send(pointer, GuiPointerEvent::Drag);
}

void GuiPointers::Lift(Held& held, const Touch& touch) {
    GuiPointer& pointer = held.pointer;
    pointer.position = touch.position;
    // A finger may move and go up within one frame, which Follow never sees.
    pointer.flicked = std::abs(touch.delta.x) > m_flickDistance;
    // A flick has to count as a drag: it then ends as Release, where GuiControl checks `flicked`,
    // while a Tap would click regardless.
    held.dragged |= pointer.flicked || IsAwayFromPress(pointer);
    if (!pointer.target)
        return;
    if (touch.phase == TouchPhase::Canceled || !(pointer.target->KeepsDrag() || IsOnTarget(held)))
        LetGo(pointer, GuiPointerEvent::ReleaseOff);
    else
        LetGo(pointer, held.dragged ? GuiPointerEvent::Release : GuiPointerEvent::Tap);
}

void GuiPointers::Hover() {
    const Vector2 position = Input::PointerPosition();
    const bool moved = position != std::exchange(m_mouse.position, position);
    // With a finger nothing is hovered, so a control left over from the mouse gets its MoveOff.
    GuiControl* under = IsFinger() ? nullptr : OpenControlAt(position);
    const bool entered = under != m_mouse.target.Get();
    if (entered) {
        // Held by handle, because the MoveOff handler may destroy the control that is about to be
        // entered.
        const Handle<GuiControl> next = under;
        Send(m_mouse, GuiPointerEvent::MoveOff);
        m_mouse.target = next;
    }
    if (entered || moved)
        Send(m_mouse, GuiPointerEvent::Move);
}
