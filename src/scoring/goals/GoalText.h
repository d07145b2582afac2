#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Localization.h"
#include "engine/core/Text.h"

namespace TQ_SnowboardGame {

/// The text of the key, with a grouped number in it.
inline std::string GoalText(std::string_view key, std::int64_t number) {
    return Substitute(Localization::Text(key), {Localization::Grouped(number)});
}

/// What follows an achievement's name on the achievements screen.
inline std::string ProgressText(int reached, int goal) {
    return " (" + std::to_string(reached) + "/" + std::to_string(goal) + ")";
}

} // namespace TQ_SnowboardGame
