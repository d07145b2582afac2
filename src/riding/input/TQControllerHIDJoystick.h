#pragma once

#include "riding/input/PadController.h"

namespace TQ_SnowboardGame::LegacyInput {

/// An ordinary game pad, and with it the keyboard, which the engine merges into its one joystick.
class TQControllerHIDJoystick : public PadController {
public:
    TQControllerHIDJoystick() : PadController({eAxis::Axis0}, {eAxis::Axis1}) {}

    eControllerType Type() const override { return eControllerType::HID; }
    void Update() override;
    float GetAxis(eAxis axis) const override;

protected:
    ButtonState KeyState(eKey key) const override;
};

} // namespace TQ_SnowboardGame::LegacyInput
