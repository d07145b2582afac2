/*
 * Adds two more axes to the stick and takes start from the keyboard, leaving the rest to the
 * shared pad logic.
 */
#include "riding/input/TQControllerHIDJoystick.h"

namespace TQ_SnowboardGame::LegacyInput {

void TQControllerHIDJoystick::Update() {
    RelayBackKey();
    PadController::Update();
}

float TQControllerHIDJoystick::GetAxis(eAxis axis) const {
    switch (axis) {
    case eAxis::Axis0: return MergedAxis(axis, Input::GetAxis("5th_Axis"));
    // Subtracted because up is positive here: a reading of 1 counts as down.
    case eAxis::Axis1: return MergedAxis(axis, -Input::GetAxis("6th_Axis"));
    default: return PadController::GetAxis(axis);
    }
}

ButtonState TQControllerHIDJoystick::KeyState(eKey key) const {
    return key == eKey::Action8 ? Input::GetKey(Key::Pause) | Input::GetKey(Key::Return) : PadController::KeyState(key);
}

} // namespace TQ_SnowboardGame::LegacyInput
