/*
 * Adds a second pair of axes and the remote's select button to the shared pad logic. Update relays
 * the back key first, so that works with no pad connected.
 */
#pragma once

#include "riding/input/PadController.h"

namespace TQ_SnowboardGame::LegacyInput {

/// The pad and the remote of a Fire TV.
class TQControllerAmazon : public PadController {
public:
    TQControllerAmazon() : PadController({eAxis::Axis0, eAxis::Axis4}, {eAxis::Axis1, eAxis::Axis5}) {}

    eControllerType Type() const override { return eControllerType::Joystick; }
    void Update() override;
    float GetAxis(eAxis axis) const override;
    bool HasActivity() const override { return IsAvailable() && (Input::AnyHeld() || HasAxisActivity()); }

protected:
    ButtonState KeyState(eKey key) const override;
    // KeyState reports select as released while it is held, so OK is raised in every frame of the
    // hold.
    bool IsOkGiven() const override { return PadController::IsOkGiven() || GetKey(eKey::Action9); }
    bool IsStartGiven() const override { return PadController::IsStartGiven() || Input::GetKey(Key::Menu).released; }
};

} // namespace TQ_SnowboardGame::LegacyInput
