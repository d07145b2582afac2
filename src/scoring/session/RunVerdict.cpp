/*
 * Judges a finished ride from plain numbers: one function grades a single score against a target
 * and a record, the other compares the riders of a match.
 */
#include "scoring/session/RunVerdict.h"

namespace TQ_SnowboardGame {

eWinLoseReaction RateRun(std::int64_t score, int minScore, std::int64_t highScore) {
    using enum eWinLoseReaction;
    // This has to come first, or a score of 0 on a track without a target would be a triumph.
    if (score <= 0)
        return LoseBad;
    // A target of 0 or less also ends here, which keeps the division below from a zero divisor.
    if (score > highScore || minScore <= 0)
        return WinExcellent;

    // The first band that fits is taken, so they must run from high to low: 900 points of 1000 are
    // 90 percent, which misses 125 and 100 and gives WinDecent.
    constexpr std::pair<float, eWinLoseReaction> kBands[] = {
        {125.0f, WinExcellent}, {100.0f, WinGood}, {80.0f, WinDecent}, {60.0f, LoseNotBad}, {40.0f, LoseMediocre}};
    const float percent = static_cast<float>(score) / static_cast<float>(minScore) * 100.0f;
    for (const auto& [leastPercent, reaction] : kBands) {
        if (percent >= leastPercent)
            return reaction;
    }
    return LoseBad;
}

std::optional<std::size_t> FindMatchWinner(std::span<const MatchStanding> riders) {
    std::optional<std::size_t> winner;
    std::int64_t best = 0;
    for (std::size_t index = 0; index < riders.size(); ++index) {
        const MatchStanding& rider = riders[index];
        if (!rider.hasCompletedTrack || rider.score < best)
            continue;
        // A tie clears the winner but keeps the best score: 500, 500, 300 has no winner, while
        // 500, 500, 700 gives index 2.
        winner = rider.score > best ? std::optional(index) : std::nullopt;
        best = rider.score;
    }
    return winner;
}

} // namespace TQ_SnowboardGame
