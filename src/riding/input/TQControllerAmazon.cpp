#include "riding/input/TQControllerAmazon.h"

namespace TQ_SnowboardGame::LegacyInput {

void TQControllerAmazon::Update() {
    RelayBackKey();
    PadController::Update();
}

float TQControllerAmazon::GetAxis(eAxis axis) const {
    switch (axis) {
    case eAxis::Axis0: return MergedAxis(axis, PadController::GetAxis(eAxis::Axis4));
    case eAxis::Axis1: return MergedAxis(axis, PadController::GetAxis(eAxis::Axis5));
    default: return PadController::GetAxis(axis);
    }
}

ButtonState TQControllerAmazon::KeyState(eKey key) const {
    if (key != eKey::Action9)
        return PadController::KeyState(key);
    // The remote's select button is read without edges: every frame that it is held is a press and a release.
    const bool isHeld = Button(8).held;
    return {isHeld, isHeld, isHeld};
}

} // namespace TQ_SnowboardGame::LegacyInput
