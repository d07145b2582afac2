/*
 * Switches each child on or off by comparing its name with the one for the last device, on
 * activation and every frame.
 */
#include "ingame/hud/DeviceHint.h"

#include "engine/input/Input.h"

namespace TQ_SnowboardGame::UI {

namespace {

std::string_view VariantFor(InputDevice device) {
    switch (device) {
    case InputDevice::Pad: return "PAD";
    case InputDevice::TouchScreen: return "TOUCH";
    // Whatever is neither a pad nor a touch screen.
    default: return "KEYS";
    }
}

} // namespace

void DeviceHint::LateTick() {
    const std::string_view shown = VariantFor(Input::LastDevice());
    for (SceneObject* variant : GetObject().Children())
        variant->SetActive(variant->Name() == shown);
}

} // namespace TQ_SnowboardGame::UI
