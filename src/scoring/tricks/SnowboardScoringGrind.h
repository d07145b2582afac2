#pragma once

#include <cstdint>
#include <string>

#include "riding/tricks/SnowboardGrindTrick.h"

namespace TQ_SnowboardGame {

/// The slide of a slide trick.
struct SnowboardScoringGrind {
    /// For a slide of that many metres.
    std::int64_t GetPoints(float distance) const;
    float BalanceStatMultiplier() const;
    std::string GetName() const;

    eGrindType Type = eGrindType::None;
    float Penalty = 0.0f;       ///< the share lost for repeating the slide before
    float BalanceStat = 0.0f;   ///< the rider's, 0..1
    bool IsLostBalance = false; ///< halves the points
};

} // namespace TQ_SnowboardGame
