/*
 * Formats colours as hexadecimal and picks a log colour by condition.
 */
#include "common/TQDebug.h"

#include <fmt/core.h>

std::string TQDebug::ColorToHex(Color color) {
    // Clamping keeps each channel to two digits: 0.2 gives 33, 1.5 gives FF.
    const auto toByte = [](float channel) { return RoundToInt(Clamp01(channel) * 255.0f); };
    return fmt::format("{:02X}{:02X}{:02X}", toByte(color.r), toByte(color.g), toByte(color.b));
}

void TQDebug::ConditionLog(std::string_view text, bool condition) {
    Log(text, condition ? Color{0.0f, 1.0f, 0.0f} : Color{1.0f, 0.0f, 0.0f});
}
