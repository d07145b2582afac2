// The part of InputFeed that speaks SDL.

#include <SDL.h>

#include "engine/core/Screen.h"
#include "engine/input/InputFeed.h"
#include "engine/input/X11Keymap.h"
#include "engine/scene/Engine.h"

namespace {

std::optional<PadButton> ButtonFrom(int sdlButton) {
    switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return PadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return PadButton::RightStick;
    default: return std::nullopt;
    }
}

/// Keeps SDL's pads open, and gives each finger the lowest free id.
class SdlDevices : public System {
public:
    ~SdlDevices() override {
        if (m_open)
            SDL_QuitSubSystem(kSubsystems);
    }

    void Open() {
        if (m_open)
            return;
        m_open = SDL_InitSubSystem(kSubsystems) == 0;
        if (!m_open)
            Log::Warning("pads will not work: {}", SDL_GetError());
        for (int sensor = 0; m_open && sensor < SDL_NumSensors(); ++sensor) {
            if (SDL_SensorGetDeviceType(sensor) == SDL_SENSOR_ACCEL)
                SDL_SensorOpen(sensor);
        }
    }

    void OnFinger(const SDL_TouchFingerEvent& event) {
        auto slot = std::ranges::find(m_fingers, std::optional(event.fingerId));
        if (slot == m_fingers.end() && event.type == SDL_FINGERDOWN)
            slot = std::ranges::find(m_fingers, std::optional<SDL_FingerID>());
        if (slot == m_fingers.end())
            return;
        const int id = static_cast<int>(slot - m_fingers.begin());
        *slot = event.fingerId;
        InputFeed::Finger(id, Vector2(event.x, 1.0f - event.y) * Screen::Size());
        if (event.type == SDL_FINGERUP) {
            slot->reset();
            InputFeed::LiftFinger(id);
        }
    }

private:
    static constexpr Uint32 kSubsystems = SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR;

    std::array<std::optional<SDL_FingerID>, 10> m_fingers;
    bool m_open = false;
};

/// The d-pad shares the left stick's axes, so both are read again when either moves.
void ReadAxes(SDL_JoystickID id) {
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(id);
    if (!pad)
        return;
    const auto axis = [pad](SDL_GameControllerAxis which) { return SDL_GameControllerGetAxis(pad, which) / 32767.0f; };
    const auto arrow = [pad](SDL_GameControllerButton which) { return SDL_GameControllerGetButton(pad, which); };
    const int across = arrow(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) - arrow(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    const int upwards = arrow(SDL_CONTROLLER_BUTTON_DPAD_UP) - arrow(SDL_CONTROLLER_BUTTON_DPAD_DOWN);

    InputFeed::SetAxis(PadAxis::LeftX, across != 0 ? across : axis(SDL_CONTROLLER_AXIS_LEFTX), id);
    InputFeed::SetAxis(PadAxis::LeftY, upwards != 0 ? upwards : -axis(SDL_CONTROLLER_AXIS_LEFTY), id);
    InputFeed::SetAxis(PadAxis::RightX, axis(SDL_CONTROLLER_AXIS_RIGHTX), id);
    InputFeed::SetAxis(PadAxis::RightY, -axis(SDL_CONTROLLER_AXIS_RIGHTY), id);
    InputFeed::SetAxis(PadAxis::LeftTrigger, axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT), id);
    InputFeed::SetAxis(PadAxis::RightTrigger, axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT), id);
}

void OnPadButton(const SDL_ControllerButtonEvent& event) {
    if (const std::optional<PadButton> button = ButtonFrom(event.button))
        InputFeed::SetButton(*button, event.state == SDL_PRESSED, event.which);
    else
        ReadAxes(event.which);
}

/// A key that makes text as it repeats: one with a printable character, or one of the keypad's, whose keycodes are
/// its own whether they type or not. An arrow, Shift or Enter makes none, and the text that follows its repeat is an
/// input method's.
bool Types(const SDL_Keysym& keysym) {
    if ((keysym.sym & SDLK_SCANCODE_MASK) == 0)
        return keysym.sym >= ' ' && keysym.sym != SDLK_DELETE;
    return (keysym.scancode >= SDL_SCANCODE_KP_DIVIDE && keysym.scancode <= SDL_SCANCODE_KP_PERIOD) ||
           keysym.scancode == SDL_SCANCODE_KP_EQUALS || keysym.scancode == SDL_SCANCODE_KP_COMMA;
}

void OnKey(const SDL_KeyboardEvent& event) {
    const auto key = static_cast<Key>(event.keysym.scancode);
    if (!event.repeat || key == Key::Backspace)
        InputFeed::SetKey(key, event.state == SDL_PRESSED);
    else
        InputFeed::RepeatKey(Types(event.keysym) ? key : Key::None);
}

Vector2 ToScreen(int x, int y, float pixelsPerPoint) {
    return {x * pixelsPerPoint, Screen::Height() - 1 - y * pixelsPerPoint};
}

} // namespace

void InputFeed::OpenDevices() {
    Engine::Get<SdlDevices>().Open();
}

void InputFeed::Translate(const SDL_Event& event, float pixelsPerPoint) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: OnKey(event.key); break;
    case SDL_TEXTINPUT: Type(event.text.text); break;

    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            MoveMouse(ToScreen(event.motion.x, event.motion.y, pixelsPerPoint));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
            MoveMouse(ToScreen(event.button.x, event.button.y, pixelsPerPoint));
            SetMouseButton(event.button.state == SDL_PRESSED);
        }
        break;
    case SDL_MOUSEWHEEL: TurnWheel(event.wheel.preciseY); break;

    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT)
            Engine::Get<SdlDevices>().OnFinger(event.tfinger);
        break;

    case SDL_CONTROLLERDEVICEADDED:
        if (SDL_GameControllerOpen(event.cdevice.which))
            ReadAxes(SDL_JoystickGetDeviceInstanceID(event.cdevice.which));
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
        Unplug(event.cdevice.which);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: OnPadButton(event.cbutton); break;
    case SDL_CONTROLLERAXISMOTION: ReadAxes(event.caxis.which); break;

    case SDL_SENSORUPDATE:
        // The sensor reports the push that holds the device up; the game wants the way gravity pulls.
        SetAcceleration(Vector3(event.sensor.data[0], event.sensor.data[1], event.sensor.data[2]) /
                        -SDL_STANDARD_GRAVITY);
        break;
    }
}

void InputFeed::RegainFocus() {
    int count = 0;
    const Uint8* down = SDL_GetKeyboardState(&count);
    std::vector<Key> keys;
    for (int code = 0; code < count; ++code) {
        if (down[code])
            keys.push_back(static_cast<Key>(code));
    }
    for (const Key key : X11KeysDown())
        keys.push_back(key);
    RegainFocus(keys);
}

std::optional<Key> InputFeed::KeyFromName(const std::string& name) {
    const SDL_Scancode code = SDL_GetScancodeFromName(name.c_str());
    return code == SDL_SCANCODE_UNKNOWN ? std::nullopt : std::optional(static_cast<Key>(code));
}
