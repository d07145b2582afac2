/*
 * Compares the whole model name of the device with a short list to decide whether it has the
 * shield effects.
 */
#include "ingame/SnowboardDeviceQuality.h"

#include <algorithm>
#include <array>

#include "platform/device/TQEtcetera.h"

namespace TQ_SnowboardGame::SnowboardDeviceQuality {

bool HasShieldEffects() {
    constexpr std::array<std::string_view, 1> c_DevicesWithEffects = {"NVIDIA SHIELD Console"};
    return std::ranges::find(c_DevicesWithEffects, TQEtcetera::DeviceModel()) != c_DevicesWithEffects.end();
}

} // namespace TQ_SnowboardGame::SnowboardDeviceQuality
