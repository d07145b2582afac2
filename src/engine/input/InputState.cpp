#include "engine/input/InputState.h"

namespace {

constexpr float kStickDeadZone = 0.15f;
constexpr float kDoubleTapSeconds = 0.3f;
constexpr float kDoubleTapPixels = 40.0f;
/// The axes of each stick, and each trigger, are one control: which of them an axis belongs to.
constexpr std::array<int, InputState::kAxisCount> kStickOfAxis = {0, 0, 1, 1, 2, 3};

struct ButtonKey {
    Key key;
    PadButton button;
};
constexpr ButtonKey kButtonKeys[] = {
    {Key::Space, PadButton::A}, {Key::Return, PadButton::A},    {Key::KeypadEnter, PadButton::A},
    {Key::L, PadButton::B},     {Key::J, PadButton::X},         {Key::K, PadButton::Y},
    {Key::P, PadButton::Start}, {Key::Escape, PadButton::Back},
};

void Update(ButtonState& state, bool held) {
    state = {held, held && !state.held, !held && state.held};
}

float PastDeadZone(float value) {
    return Sign(value) * InverseLerp(kStickDeadZone, 1.0f, std::abs(value));
}

} // namespace

void InputState::Switch::Advance() {
    if (m_changes > 0) {
        --m_changes;
        m_shown = !m_shown;
    }
}

void InputState::BeginFrame() {
    ForgetLetGo();
    for (int key = 0; key < kKeyCount; ++key) {
        const bool wasDown = devices.keys[key].IsDown();
        devices.keys[key].Advance();
        if (!wasDown)
            m_typing[key] = textEntry && static_cast<Key>(key) != Key::Escape;
    }
    for (auto& [id, pad] : devices.pads)
        std::ranges::for_each(pad.buttons, &Switch::Advance);

    UpdateJoystick();
    UpdateKeys();
    UpdateTouches();

    frame.typed = std::exchange(devices.typed, {});
    frame.typedBy = std::exchange(devices.typedBy, {});
    devices.typist = {}; // a key's text comes in the key's frame
    m_typedBeforeChange = 0;
    m_typedReadToEnter.reset();
    frame.pointer = devices.pointer;
    idle.pointer = devices.pointer;
    frame.wheel = std::exchange(devices.wheel, 0.0f);
    frame.acceleration = devices.acceleration;
    UpdateFresh();
}

void InputState::NewContext() {
    const auto isInUse = [](const ButtonState& state) { return state.held || state.released; };
    for (int key = 0; key < kKeyCount; ++key)
        m_stale.keys[key] = m_stale.keys[key] || isInUse(frame.keys[key]) || devices.keys[key].IsDown();
    for (int button = 0; button < kButtonCount; ++button)
        m_stale.buttons[button] = m_stale.buttons[button] || isInUse(frame.buttons[button]);
    for (int stick = 0; stick < kStickCount; ++stick)
        m_stale.sticks[stick] = m_stale.sticks[stick] || IsStickAway(stick);
    for (const Touch& touch : frame.touches) {
        if (std::ranges::find(m_stale.fingers, touch.fingerId) == m_stale.fingers.end())
            m_stale.fingers.push_back(touch.fingerId);
    }
    // All that was typed in this frame came before the change, whichever key or input method typed it, unless a field
    // ended on an Enter of it since the last change: then this change, as the next field opening, comes just after
    // that Enter. A later change takes the rest, so that no text is read in two contexts.
    m_typedBeforeChange = std::max(m_typedBeforeChange, m_typedReadToEnter.value_or(frame.typed.size()));
    m_typedReadToEnter.reset();
    // A tap before the change is no first half of a double tap after it.
    m_lastTapTime = -1.0f;
    UpdateFresh();
}

void InputState::ForgetLetGo() {
    // A key shows its release for one frame; the frame after that, it may go down again as a fresh press.
    for (int key = 0; key < kKeyCount; ++key)
        m_stale.keys[key] = m_stale.keys[key] && (frame.keys[key].held || devices.keys[key].IsDown());
    for (int button = 0; button < kButtonCount; ++button)
        m_stale.buttons[button] = m_stale.buttons[button] && frame.buttons[button].held;
    std::erase_if(m_stale.fingers, [this](int finger) {
        const auto touch = std::ranges::find(frame.touches, finger, &Touch::fingerId);
        return touch == frame.touches.end() || !touch->IsDown();
    });
}

bool InputState::IsStickAway(int stick) const {
    for (const std::array<float, kAxisCount>& pad : m_padAxes) {
        for (int axis = 0; axis < kAxisCount; ++axis) {
            if (kStickOfAxis[axis] == stick && std::abs(pad[axis]) > InputState::kStickRest)
                return true;
        }
    }
    return false;
}

void InputState::UpdateFresh() {
    for (int stick = 0; stick < kStickCount; ++stick)
        m_stale.sticks[stick] = m_stale.sticks[stick] && IsStickAway(stick);
    m_fresh = frame;
    for (int key = 0; key < kKeyCount; ++key) {
        if (m_stale.keys[key])
            m_fresh.keys[key] = {};
    }
    for (int button = 0; button < kButtonCount; ++button) {
        if (m_stale.buttons[button])
            m_fresh.buttons[button] = {};
    }
    // A key types as it repeats, letters, Backspace and Enter alike: a hold from before the change types nothing in
    // the new context. A press after it does, even one that comes before the frames show the hold let go; so does a
    // fresh letter typed with a Shift held over, and text that no key made.
    m_fresh.typed.clear();
    m_fresh.typedBy.clear();
    for (std::size_t at = m_typedBeforeChange; at < frame.typed.size(); ++at) {
        if (!IsStaleText(at)) {
            m_fresh.typed += frame.typed[at];
            m_fresh.typedBy.push_back(frame.typedBy[at]);
        }
    }
    m_fresh.axes = MergedAxes(true);
    std::erase_if(m_fresh.touches, [this](const Touch& touch) {
        return std::ranges::find(m_stale.fingers, touch.fingerId) != m_stale.fingers.end();
    });
}

void InputState::ReadTypedTextToEnter() {
    std::size_t end = m_typedBeforeChange;
    while (end < frame.typed.size() && !(frame.typed[end] == '\n' && !IsStaleText(end)))
        ++end;
    m_typedReadToEnter = std::min(end + 1, frame.typed.size());
}

bool InputState::IsStaleText(std::size_t at) const {
    const Typist& by = frame.typedBy[at];
    return by.repeats && m_stale.keys[static_cast<int>(by.key)];
}

bool InputState::IsDownOnAnyPad(PadButton button) const {
    const auto isDown = [button](const auto& entry) { return entry.second.buttons[static_cast<int>(button)].IsDown(); };
    return std::ranges::any_of(devices.pads, isDown);
}

void InputState::UpdateJoystick() {
    for (int index = 0; index < kButtonCount; ++index) {
        const auto button = static_cast<PadButton>(index);
        const auto pressesIt = [&](const ButtonKey& entry) {
            return entry.button == button && PlaysOnJoystick(entry.key);
        };
        Update(frame.buttons[index], IsDownOnAnyPad(button) || std::ranges::any_of(kButtonKeys, pressesIt));
    }

    m_padAxes.clear();
    for (const auto& [id, pad] : devices.pads) {
        std::array<float, kAxisCount>& axes = m_padAxes.emplace_back();
        std::ranges::transform(pad.axes, axes.begin(), PastDeadZone);
    }
    frame.axes = MergedAxes(false);
}

std::array<float, InputState::kAxisCount> InputState::MergedAxes(bool isFresh) const {
    const auto plays = [&](Key key) {
        return PlaysOnJoystick(key) && !(isFresh && m_stale.keys[static_cast<int>(key)]);
    };
    const auto either = [&](Key a, Key b) { return plays(a) || plays(b) ? 1.0f : 0.0f; };
    std::array<float, kAxisCount> merged = {either(Key::Right, Key::D) - either(Key::Left, Key::A),
                                            either(Key::Up, Key::W) - either(Key::Down, Key::S)};
    for (const std::array<float, kAxisCount>& pad : m_padAxes) {
        for (int axis = 0; axis < kAxisCount; ++axis) {
            if (!(isFresh && m_stale.sticks[kStickOfAxis[axis]]))
                merged[axis] = Clamp(merged[axis] + pad[axis], -1.0f, 1.0f);
        }
    }
    return merged;
}

void InputState::UpdateKeys() {
    for (int index = 0; index < kKeyCount; ++index) {
        const auto key = static_cast<Key>(index);
        bool held = IsDown(key);
        if (key == Key::Return || key == Key::KeypadEnter)
            held = held && m_typing[index];
        else if (key == Key::Pause)
            held = held || frame.buttons[static_cast<int>(PadButton::Start)].held;
        else if (key == Key::Escape)
            held = frame.buttons[static_cast<int>(PadButton::Back)].held;
        Update(frame.keys[index], held);
    }
}

void InputState::UpdateTouches() {
    std::erase_if(frame.touches, [](const Touch& touch) { return !touch.IsDown(); });
    for (Touch& touch : frame.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    while (!devices.fingers.empty() && ApplyFingerEvent(devices.fingers.front()))
        devices.fingers.pop_front();
}

/// False when the event must wait for the next frame, because its finger has just come down or gone up.
bool InputState::ApplyFingerEvent(const FingerEvent& event) {
    const auto touch = std::ranges::find(frame.touches, event.fingerId, &Touch::fingerId);
    if (touch == frame.touches.end()) {
        if (!event.down || (!multiTouch && !frame.touches.empty()))
            return true;
        const bool repeats = Time::Unscaled() - m_lastTapTime < kDoubleTapSeconds &&
                             Distance(event.position, m_lastTap.position) < kDoubleTapPixels;
        m_lastTap = {event.fingerId, TouchPhase::Began, event.position, {}, repeats ? m_lastTap.tapCount + 1 : 1};
        m_lastTapTime = Time::Unscaled();
        frame.touches.push_back(m_lastTap);
        return true;
    }
    if (touch->phase == TouchPhase::Began || !touch->IsDown())
        return false;

    if (!event.down) {
        touch->phase = event.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    } else if (event.position != touch->position) {
        touch->phase = TouchPhase::Moved;
        touch->delta += event.position - touch->position;
        touch->position = event.position;
    }
    return true;
}
