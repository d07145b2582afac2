#pragma once

#include <cstdint>
#include <string>

namespace TQ_SnowboardGame::UI {

/// The lower, the more important. `none` is the start countdown's.
enum class eMessageType {
    none = -1,
    levelCompleted,
    timeup,
    trick_completed,
    objective,
    pickup,
    points_lost,
    balance_lost,
    balance,
    special_trick,
    qty
};

enum class eMessageEffect { none, pop_and_shake, shake, pop, popoff };

/// The type's bit in a mask.
constexpr std::uint32_t TypeBit(eMessageType type) {
    return 1u << (static_cast<int>(type) & 31);
}

/// A large message for the middle of the screen.
struct SnowboardScoringMessage {
    std::string Message; ///< in the current language
    eMessageType Type = eMessageType::none;
    std::int64_t Points = 0; ///< 0 for no points line
    eMessageEffect Effect = eMessageEffect::pop_and_shake;
    float ShownTime = 0.0f; ///< game time at which it was last put on screen
};

} // namespace TQ_SnowboardGame::UI
