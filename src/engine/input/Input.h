#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

/// A key by its place on the keyboard. The values are USB usage numbers, so keys without a name here work too.
enum class Key {
    // clang-format off
    None = 0,
    A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Return, Escape, Backspace, Tab, Space,
    BackQuote = 53,
    F1 = 58,
    Pause = 72,
    Home = 74, PageUp, Delete, End, PageDown, Right, Left, Down, Up,
    KeypadEnter = 88,
    Menu = 118,
    LeftControl = 224, LeftShift, LeftAlt,
    RightControl = 228, RightShift, RightAlt,
    // clang-format on
};

/// The buttons of the one joystick, numbered as in "joystick button 0".
enum class PadButton { A, B, X, Y, LeftShoulder, RightShoulder, Back, Start, LeftStick, RightStick, Count };

/// Right and up are positive.
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

struct ButtonState {
    bool held = false;
    bool pressed = false;  ///< in this frame
    bool released = false; ///< in this frame
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// Positions are in screen pixels from the bottom left.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 delta; ///< since the last frame
    int tapCount = 1;

    bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

enum class InputDevice { Keyboard, Pad, Mouse, TouchScreen };

/// What the player is doing in this frame. A press lasts at least one frame, however short it was.
///
/// There is always exactly one joystick, into which every pad and the keyboard are merged:
///
///     left stick   stick, d-pad; arrows, WASD      A   Space, Enter      B   L      X   J      Y   K
///     Start        P                               Back  Escape
///
/// So that one press raises one event, the game reads each role in one place only: Enter is button A and never shows
/// as Key::Return, while Start also shows as Key::Pause and Back as Key::Escape, as they would on a phone.
///
/// Everything here answers for the current context of input, which a scene load, a popup, a panel or anything else
/// that asks something new of the player starts with NewContext: a key, button or finger that was down then, and an
/// axis that was away from rest, reads as up, untouched and at rest until it has been let go, so that what was held
/// for the old context never answers, confirms, skips or moves anything in the new one, and a tap before it is no
/// first half of a double tap after it. A press that begins later counts at once. Riding, whose steering and crouch go
/// on through any change, reads inside ReadAcrossContexts.
namespace Input {

ButtonState GetKey(Key key);
ButtonState GetButton(PadButton button);
/// By a name such as "joystick button 2" or "joystick 1 button 2". An unknown one is never held.
ButtonState GetButton(std::string_view name);
bool AnyHeld();
bool AnyPressed();

/// -1..1, with a small dead zone.
float GetAxis(PadAxis axis);
/// "Horizontal" and "Vertical" are the left stick, "3rd_Axis" and "4th_Axis" the right one; any other name reads 0.
float GetAxis(std::string_view name);
std::span<const std::string> JoystickNames();
/// How many real pads are plugged in.
int PadCount();

/// The left mouse button is a touch too, with finger id 0.
std::span<const Touch> Touches();
void SetMultiTouch(bool enabled);
bool IsMultiTouch();
/// Where the mouse is, or the latest touch was.
Vector2 PointerPosition();
/// The first finger or the left mouse button. One that the game takes off, as the window loses the focus, is no longer
/// held and shows no release.
ButtonState PointerButton();
/// Notches turned in this frame; positive is away from the player.
float Wheel();

/// In g: x to the right of the screen, y up it, z out of it. Zero without a sensor.
Vector3 Acceleration();

/// The kind of device that was used last, for choosing hints and whether to show hover or focus.
InputDevice LastDevice();

/// While text is being entered the keyboard leaves the joystick alone, and every key shows as itself. Beginning to
/// enter text starts a new context of input.
void SetTextEntry(bool active);
bool IsTextEntry();
/// What was typed in this frame, with '\b' for each backspace and '\n' for each Enter.
const std::string& TypedText();
/// A field that ends on the first Enter of TypedText() tells so: the next change of context in this frame, as the next
/// field opening, comes just after that Enter, so that the rest of the frame's typing goes on to what opens. Any other
/// change, a later one too, takes all that the frame typed as typed before it.
void ReadTypedTextToEnter();

/// Starts a new context of input with what is held now. Safe to call at any time in a frame: what was pressed, let go
/// or typed earlier in the frame reads as untouched for the rest of it (see ReadTypedTextToEnter for the one
/// exception).
void NewContext();
/// Inside, every query answers for the devices as they are, whichever context a press began in.
void ReadAcrossContexts(const std::function<void()>& read);

/// For a dialog that covers the whole game: while input is captured, nothing reads as held or touched except inside
/// ReadCaptured. Capturing and letting go each start a new context.
void SetCaptured(bool captured);
bool IsCaptured();
void ReadCaptured(const std::function<void()>& read);

} // namespace Input
