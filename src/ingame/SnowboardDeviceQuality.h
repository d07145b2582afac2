#pragma once

/// Switches that depend on the device.
namespace TQ_SnowboardGame::SnowboardDeviceQuality {

/// The combo labels slide and fade; without it they are simply shown and hidden.
inline bool HasHUDBonusSlidingEffect() {
    return true;
}
/// Seconds.
inline float GetCurrentComboRefreshTime() {
    return 0.0f;
}
bool HasShieldEffects();

} // namespace TQ_SnowboardGame::SnowboardDeviceQuality
