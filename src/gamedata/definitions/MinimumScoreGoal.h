#pragma once

namespace TQ_SnowboardGame {

/// Implemented by the objective that asks for a session score, so that its track can tell what a good run is worth.
class MinimumScoreGoal {
public:
    virtual int MinimumScore() const = 0;

protected:
    ~MinimumScoreGoal() = default;
};

} // namespace TQ_SnowboardGame
