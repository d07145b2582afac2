#include "engine/input/InputFeed.h"

#include "engine/input/InputState.h"

namespace {

constexpr int kMouseFinger = 0;
/// A stick that merely drifts does not count as the player picking up the pad.
constexpr float kDeliberateTilt = 0.5f;

InputState::Devices& Devices() {
    return InputState::Get().devices;
}

InputState::Devices& Using(InputDevice device) {
    InputState::Get().lastDevice = device;
    return Devices();
}

/// Of the text that follows an event of `key`, as it goes down or repeats.
InputState::Typist TypistOf(Key key) {
    return {key, Devices().keys[static_cast<std::size_t>(key)].IsHeldAsShown()};
}

} // namespace

void InputFeed::SetKey(Key key, bool down) {
    const auto index = static_cast<std::size_t>(key);
    Devices().typist = {};
    if (key == Key::None || index >= InputState::kKeyCount)
        return;
    if (Devices().heldElsewhere[index]) {
        Devices().heldElsewhere[index] = down;
        if (down)
            Devices().typist = {key, true};
        return;
    }
    InputState::Devices& devices = Using(InputDevice::Keyboard);
    if (down)
        devices.typist = TypistOf(key);
    devices.keys[index].Set(down);
    if (down && key == Key::Backspace)
        Type("\b");
    else if (down && (key == Key::Return || key == Key::KeypadEnter))
        Type("\n");
}

void InputFeed::RepeatKey(Key key) {
    const auto index = static_cast<std::size_t>(key);
    const bool isKnown = key != Key::None && index < InputState::kKeyCount;
    if (isKnown && Devices().heldElsewhere[index])
        Devices().typist = {key, true};
    else
        Devices().typist = isKnown && Devices().keys[index].IsSet() ? TypistOf(key) : InputState::Typist{};
}

void InputFeed::Type(std::string_view text) {
    InputState::Devices& devices = Devices();
    const InputState::Typist by = std::exchange(devices.typist, {});
    // What a key held in from another window types is that window's, as its press is.
    if (by.key != Key::None && devices.heldElsewhere[static_cast<std::size_t>(by.key)])
        return;
    devices.typed += text;
    devices.typedBy.insert(devices.typedBy.end(), text.size(), by);
}

void InputFeed::SetButton(PadButton button, bool down, int pad) {
    Using(InputDevice::Pad).pads[pad].buttons[static_cast<int>(button)].Set(down);
}

void InputFeed::SetAxis(PadAxis axis, float value, int pad) {
    bool& letGo = Devices().pads[pad].letGo[static_cast<int>(axis)];
    letGo = letGo && std::abs(value) > InputState::kStickRest;
    if (letGo)
        return;
    InputState::Devices& devices = std::abs(value) > kDeliberateTilt ? Using(InputDevice::Pad) : Devices();
    devices.pads[pad].axes[static_cast<int>(axis)] = value;
}

void InputFeed::Unplug(int pad) {
    Devices().pads.erase(pad);
}

void InputFeed::Finger(int fingerId, Vector2 position) {
    Using(InputDevice::TouchScreen).fingers.push_back({fingerId, position, true});
    Devices().pointer = position;
}

void InputFeed::LiftFinger(int fingerId) {
    Devices().fingers.push_back({fingerId, {}, false});
}

void InputFeed::MoveMouse(Vector2 position) {
    Using(InputDevice::Mouse).pointer = position;
    if (Devices().mouseDown)
        Devices().fingers.push_back({kMouseFinger, position, true});
}

void InputFeed::SetMouseButton(bool down) {
    Using(InputDevice::Mouse).mouseDown = down;
    Devices().fingers.push_back({kMouseFinger, Devices().pointer, down});
}

void InputFeed::TurnWheel(float notches) {
    Using(InputDevice::Mouse).wheel += notches;
}

void InputFeed::SetAcceleration(Vector3 acceleration) {
    Devices().acceleration = acceleration;
}

void InputFeed::ReleaseAll() {
    InputState::Devices& devices = Devices();
    std::ranges::for_each(devices.keys, &InputState::Switch::LetGo);
    devices.heldElsewhere = {};
    for (auto& [id, pad] : devices.pads) {
        // Only an axis away from the centre is held: one at rest may first report again with a fresh push already
        // past the rest, as the d-pad's press does. One let go earlier stays so until the pad reports it at rest.
        for (int axis = 0; axis < InputState::kAxisCount; ++axis)
            pad.letGo[axis] = pad.letGo[axis] || std::abs(pad.axes[axis]) > InputState::kStickRest;
        pad.axes = {};
        std::ranges::for_each(pad.buttons, &InputState::Switch::LetGo);
    }
    devices.typist = {};
    devices.mouseDown = false;
    devices.fingers.clear();
    for (const Touch& touch : InputState::Get().frame.touches)
        devices.fingers.push_back({touch.fingerId, {}, false, true});
    // The game let go, not the player: what acts as a key or button is let go must not.
    InputState::Get().NewContext();
}

void InputFeed::RegainFocus(std::span<const Key> heldElsewhere) {
    for (const Key key : heldElsewhere) {
        // One that the game heard going down is the game's, and is let go as usual.
        if (const auto index = static_cast<std::size_t>(key); index < InputState::kKeyCount)
            Devices().heldElsewhere[index] = !Devices().keys[index].IsSet();
    }
}
