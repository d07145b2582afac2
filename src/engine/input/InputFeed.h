#pragma once

#include <span>

#include "engine/input/Input.h"

union SDL_Event;

/// The way in for input, from real devices, scripts and tests alike. It shows in Input from the next frame on.
namespace InputFeed {

/// The text that comes next in this frame, if any, is this key's as it goes down: a press, or a repeat if the key was
/// down already. As it goes up, or for Key::None, that text is no key's.
void SetKey(Key key, bool down);
/// A held key repeats, and the text that comes next in this frame is the repeat's. Key::None for a key that types
/// nothing as it repeats, so that it takes no text an input method sends meanwhile.
void RepeatKey(Key key);
void Type(std::string_view text);

/// `pad` tells the pads apart; any number will do.
void SetButton(PadButton button, bool down, int pad = 0);
void SetAxis(PadAxis axis, float value, int pad = 0);
void Unplug(int pad);

/// Puts a finger down or moves it.
void Finger(int fingerId, Vector2 position);
void LiftFinger(int fingerId);
void MoveMouse(Vector2 position);
void SetMouseButton(bool down);
void TurnWheel(float notches);

void SetAcceleration(Vector3 acceleration);

/// Lets go of everything, as when the window loses the focus, and starts a context of input: the keys and buttons let
/// go show no release but to what reads across contexts, and a finger or the mouse is taken off unpressed, so that
/// the control under it is not clicked.
void ReleaseAll();
/// As the window gets the focus back, with the keys that are down then: they went down in another window, so the game
/// hears nothing of them, their repeats and the text that these type included, until they have been let go and pressed
/// again. The window tells of such keys going down only after it has the focus. A key pressed in the very moment that
/// the focus comes back is taken as one of them.
void RegainFocus(std::span<const Key> heldElsewhere);
/// The same with the keys that SDL holds down now.
void RegainFocus();

/// Starts listening to SDL's pads and accelerometer.
void OpenDevices();
/// `pixelsPerPoint` converts window coordinates on a high-DPI display. Events that are not input are ignored.
void Translate(const SDL_Event& event, float pixelsPerPoint);

/// By SDL's key names, such as "Space" or "Left".
std::optional<Key> KeyFromName(const std::string& name);

} // namespace InputFeed
