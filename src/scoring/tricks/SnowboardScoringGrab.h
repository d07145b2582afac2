#pragma once

#include <cstdint>
#include <string>

#include "riding/tricks/SnowboardGrabTrick.h"

namespace TQ_SnowboardGame {

/// One grab within a trick.
struct SnowboardScoringGrab {
    /// Later grabs of a trick are worth more, so the points depend on its place among them.
    std::int64_t GetPoints(int grabIndex) const;
    std::string GetName() const;

    eGrabType Type = eGrabType::None;
    float Penalty = 0.0f;   ///< the share lost for repeating the grab before
    float TimeStart = 0.0f; ///< game time
    float TimeSum = 0.0f;   ///< seconds held
};

} // namespace TQ_SnowboardGame
