/*
 * Answers the game's questions about keys, pads, touches and the pointer from one shared input
 * state. Most readings go through a single choice of frame: the fresh one, or the idle one while
 * input is captured. Device facts and mode flags are read from the state directly, so capture does
 * not hide them. The scoped readers change a flag for the length of a callback and then put back
 * the earlier value.
 */
#include "engine/input/Input.h"

#include "engine/core/Text.h"
#include "engine/input/InputState.h"

namespace {

const InputState::Frame& Now() {
    const InputState& state = InputState::Get();
    return state.captured ? state.idle : state.Fresh();
}

// Takes the flag as a pointer to member, so that held and pressed share one search. The first
// touch counts as a button here.
bool Any(bool ButtonState::*flag) {
    return std::ranges::any_of(Now().keys, flag) || std::ranges::any_of(Now().buttons, flag) ||
           Input::PointerButton().*flag;
}

} // namespace

ButtonState Input::GetKey(Key key) {
    const auto index = static_cast<std::size_t>(key);
    // A key beyond the table reads as not pressed.
    return index < Now().keys.size() ? Now().keys[index] : ButtonState{};
}

ButtonState Input::GetButton(PadButton button) {
    return Now().buttons[static_cast<int>(button)];
}

ButtonState Input::GetButton(std::string_view name) {
    // Both spellings lead to the same buttons: "joystick 1 button 3" and "joystick button 3" each
    // read number 3. A number that does not parse becomes -1 and is turned down with those out of
    // range.
    for (const std::string_view prefix : {"joystick button ", "joystick 1 button "}) {
        const int number = name.starts_with(prefix) ? ParseInt(name.substr(prefix.size())).value_or(-1) : -1;
        if (number >= 0 && number < InputState::kButtonCount)
            return Now().buttons[number];
    }
    return {};
}

bool Input::AnyHeld() {
    return Any(&ButtonState::held);
}

bool Input::AnyPressed() {
    return Any(&ButtonState::pressed);
}

float Input::GetAxis(PadAxis axis) {
    return Now().axes[static_cast<int>(axis)];
}

float Input::GetAxis(std::string_view name) {
    constexpr std::string_view kNames[] = {"Horizontal", "Vertical", "3rd_Axis", "4th_Axis"};
    const auto* found = std::ranges::find(kNames, name);
    // The place of a name in the list is its index among the axes, so "Vertical" reads axis 1 and
    // the order must match.
    return found == std::end(kNames) ? 0.0f : Now().axes[found - kNames];
}

std::span<const std::string> Input::JoystickNames() {
    // Static, because the span returned only points at it.
    static const std::string names[] = {"Keyboard and pads"};
    return names;
}

int Input::PadCount() {
    return static_cast<int>(InputState::Get().devices.pads.size());
}

std::span<const Touch> Input::Touches() {
    return Now().touches;
}

void Input::SetMultiTouch(bool enabled) {
    InputState::Get().multiTouch = enabled;
}

bool Input::IsMultiTouch() {
    return InputState::Get().multiTouch;
}

Vector2 Input::PointerPosition() {
    // A touch goes before the pointer, and the first in the list speaks for all.
    return Now().touches.empty() ? Now().pointer : Now().touches.front().position;
}

ButtonState Input::PointerButton() {
    if (Now().touches.empty())
        return {};
    const Touch& first = Now().touches.front();
    // Maps the touch's phase to a button's held, pressed and released states, in that order.
    return {first.IsDown(), first.phase == TouchPhase::Began, first.phase == TouchPhase::Ended};
}

float Input::Wheel() {
    return Now().wheel;
}

Vector3 Input::Acceleration() {
    return Now().acceleration;
}

InputDevice Input::LastDevice() {
    return InputState::Get().lastDevice;
}

void Input::SetTextEntry(bool active) {
    InputState::Get().textEntry = active;
    // Text entry beginning is a change of context: what was held to reach the field turns or types nothing there.
    if (active)
        InputState::Get().NewContext();
}

bool Input::IsTextEntry() {
    return InputState::Get().textEntry;
}

const std::string& Input::TypedText() {
    return Now().typed;
}

void Input::ReadTypedTextToEnter() {
    InputState::Get().ReadTypedTextToEnter();
}

void Input::NewContext() {
    InputState::Get().NewContext();
}

void Input::ReadAcrossContexts(const std::function<void()>& read) {
    // The old value is kept rather than assumed false, so a nested call does not end the outer
    // one's reading early.
    const bool wasAcross = std::exchange(InputState::Get().acrossContexts, true);
    Log::Guard(read);
    InputState::Get().acrossContexts = wasAcross;
}

// Setting the value it already has does not start a new context.
void Input::SetCaptured(bool captured) {
    // Capture beginning or ending is a change of context, both ways: what was held as the dialog opened does not move
    // its focus, and what was held as it closed does not act in the game.
    if (std::exchange(InputState::Get().captured, captured) != captured)
        InputState::Get().NewContext();
}

bool Input::IsCaptured() {
    return InputState::Get().captured;
}

void Input::ReadCaptured(const std::function<void()>& read) {
    // Lifts capture for the callback alone, so its readings come from the fresh frame. The flag is
    // set directly, not through SetCaptured(), which would start a new context on each side.
    const bool wasCaptured = std::exchange(InputState::Get().captured, false);
    Log::Guard(read);
    InputState::Get().captured = wasCaptured;
}
