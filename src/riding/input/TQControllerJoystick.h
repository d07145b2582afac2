#pragma once

#include "riding/input/PadController.h"

namespace TQ_SnowboardGame::LegacyInput {

/// A generic joystick with two sticks that do the same. No supported device gets one.
class TQControllerJoystick : public PadController {
public:
    TQControllerJoystick() : PadController({eAxis::Axis0, eAxis::Axis2}, {eAxis::Axis1, eAxis::Axis3}) {}

    eControllerType Type() const override { return eControllerType::Joystick; }

    float GetAxis(eAxis axis) const override {
        switch (axis) {
        case eAxis::Axis0: return MergedAxis(axis, PadController::GetAxis(eAxis::Axis2));
        case eAxis::Axis1: return MergedAxis(axis, PadController::GetAxis(eAxis::Axis3));
        default: return PadController::GetAxis(axis);
        }
    }
};

} // namespace TQ_SnowboardGame::LegacyInput
