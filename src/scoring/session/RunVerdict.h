#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "riding/pawn/PawnEnums.h"

namespace TQ_SnowboardGame {

/// How a single rider takes the run: by the score's share of the track's target, with any new record a triumph.
eWinLoseReaction RateRun(std::int64_t score, int minScore, std::int64_t highScore);

struct MatchStanding {
    std::int64_t score = 0;
    bool hasCompletedTrack = false;
};

/// The index of the one rider who finished with the most points. A tie has no winner, and nor has a score of 0.
std::optional<std::size_t> FindMatchWinner(std::span<const MatchStanding> riders);

} // namespace TQ_SnowboardGame
