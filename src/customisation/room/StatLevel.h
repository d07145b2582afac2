#pragma once

namespace TQ_SnowboardGame::UI {

/// Where one stat of one rider stands, on a scale from 0 to 1, and what its next step would be.
struct StatLevel {
    float Total() const { return base + upgrade + addOn; }
    bool IsFull() const;
    /// A ninth of the range, or what is left of it.
    float NextStep() const;
    /// In EXP, by the level that the step reaches.
    int NextStepCost() const;

    float base = 0.0f;
    float max = 0.0f;
    float upgrade = 0.0f; ///< paid for
    float addOn = 0.0f;   ///< staged, and not paid for yet
    float costFactor = 1.0f;
};

} // namespace TQ_SnowboardGame::UI
