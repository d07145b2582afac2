#pragma once

#include <cstdint>

#include "riding/pawn/PawnEnums.h"

namespace TQ_SnowboardGame {

class SnowboardScoringTrick;

/// The factor on a trick's points: a combo level from 1 to 5, earned by points and lost by idling or bailing, times a
/// bonus for speed.
class SnowboardScoringMultiplier {
public:
    /// Seconds without a scoring trick for each level lost.
    static constexpr float MULTIPLIER_REDUCE_TIME = 5.0f;
    /// The share of that time left when the combo meter starts to shake.
    static constexpr float NORMALIZED_TIME_TO_SHAKE = 0.25f;

    static float GetPointsToPointsMultiplier(std::int64_t points);
    /// The least points that reach the level.
    static int GetPointsMultiplierToPoints(float pointsMultiplier);

    /// Each frame, with the rider's speed in metres a second.
    void Update(eSnowboardPawnMode mode, float speed, float deltaTime);
    void OnTrickUpdate(const SnowboardScoringTrick& trick);
    void OnTrickConsumed(const SnowboardScoringTrick& trick);
    /// After a bail or a respawn.
    void LoseCombo();
    void ResetTimer() { m_timeSinceLastTrick = 0.0f; }
    void ReducePointsMultiplier();

    float PointsMultiplier() const { return ComboBonusMultiplier() * SpeedBonusMultiplier(); }
    float ComboBonusMultiplier() const { return GetPointsToPointsMultiplier(PointsSum); }
    int UIMultiplier() const { return static_cast<int>(ComboBonusMultiplier()); }
    /// Goes by the speed last had on the ground, so in the air by the take-off.
    float SpeedBonusMultiplier() const;
    /// The bonus is a smooth one; it has no levels to show.
    int SpeedBonusLevel() const { return 0; }
    /// From 1 down to 0, when a level is lost. At level 1 it goes on falling.
    float GetNormalizedTimeBeforeReduction() const { return 1.0f - m_timeSinceLastTrick / MULTIPLIER_REDUCE_TIME; }

    std::int64_t PointsSum = 0; ///< of the current combo
    float CombinedSpeedStat = 0.0f;

private:
    float m_lastSpeed = 0.0f; ///< km/h
    float m_timeSinceLastTrick = 0.0f;
};

} // namespace TQ_SnowboardGame
