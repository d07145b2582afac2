#pragma once

#include <algorithm>
#include <string>

#include "gamedata/GameEnums.h"

/// How the game settings step, and the keys of the texts that name their values.
namespace TQ_SnowboardGame::UI::SettingValues {

/// A level that no arrow can reach, which a hand-edited profile may hold, counts as the nearest one.
template <class Level>
constexpr int IndexOf(Level level) {
    return std::clamp(static_cast<int>(level), 0, static_cast<int>(Level::MAX));
}

/// One level up (1) or down (-1), going round at the ends.
template <class Level>
constexpr Level Stepped(Level level, int step) {
    constexpr int kCount = static_cast<int>(Level::MAX_LEVEL);
    return static_cast<Level>((IndexOf(level) + kCount + step) % kCount);
}

inline std::string KeyOf(AudioLevel level) {
    constexpr const char* kNames[] = {"off", "low", "medium", "high", "max"};
    return std::string("game_options_sound_fx_level_") + kNames[IndexOf(level)];
}

inline std::string KeyOf(SensitivityLevel level) {
    constexpr const char* kNames[] = {"lowest", "low", "medium", "high", "max"};
    return std::string("game_options_trucks_") + kNames[IndexOf(level)];
}

inline std::string KeyOf(SteeringSystem system) {
    return system == SteeringSystem::STICK ? "game_options_steering_stick" : "game_options_steering_tilt";
}

inline std::string KeyOf(ToggleValue value) {
    return value == ToggleValue::OFF ? "game_options_lb_autosubmit_disabled" : "game_options_lb_autosubmit_enabled";
}

} // namespace TQ_SnowboardGame::UI::SettingValues
