/*
 * Keeps the combo's points and the last ground speed, and turns them into the factor for a trick.
 * The level is never stored: it is worked out from PointsSum on each call, so consuming a trick,
 * idling and bailing change it by changing that sum. Update runs the idle timer, which a scoring
 * trick sets back to zero.
 */
#include "scoring/tricks/SnowboardScoringMultiplier.h"

#include "scoring/tricks/ScoringTable.h"
#include "scoring/tricks/SnowboardScoringTrick.h"

namespace TQ_SnowboardGame {

namespace {

constexpr float kKmhPerMetreASecond = 3.6f;
constexpr float kNoBonusSpeed = 20.0f;    ///< km/h
constexpr float kFullBonusSpeed = 100.0f; ///< km/h
constexpr float kNoBonusPercent = 100.0f;
constexpr float kFullBonusPercent = 300.0f;
constexpr float kFullBonusPercentPerStat = 700.0f;

/// The points at which each level begins.
std::array<int, 5> LevelThresholds() {
    const SnowboardScoringDefinition& table = ScoringTable();
    return {0, table.ComboMultiplier1, table.ComboMultiplier2, table.ComboMultiplier3, table.ComboMultiplier4};
}

} // namespace

// Relies on thresholds that rise from level to level. If they were 0, 100, 300, 600 and 1000, 350
// points would pass 100 and 300 and stop at 600, giving level 3.
float SnowboardScoringMultiplier::GetPointsToPointsMultiplier(std::int64_t points) {
    const auto thresholds = LevelThresholds();
    std::size_t level = 1;
    while (level < thresholds.size() && points >= thresholds[level])
        ++level;
    return static_cast<float>(level);
}

// Drops any fraction and clamps to the existing levels, so a request for level 0 gives level 1,
// which begins at 0 points.
int SnowboardScoringMultiplier::GetPointsMultiplierToPoints(float pointsMultiplier) {
    const auto thresholds = LevelThresholds();
    return thresholds[Clamp(FloorToInt(pointsMultiplier), 1, static_cast<int>(thresholds.size())) - 1];
}

// Modes other than these two leave the speed as it was, while the timer runs in every mode.
void SnowboardScoringMultiplier::Update(eSnowboardPawnMode mode, float speed, float deltaTime) {
    if (mode == eSnowboardPawnMode::Bailed)
        m_lastSpeed = 0.0f;
    else if (mode == eSnowboardPawnMode::OnGround)
        m_lastSpeed = speed * kKmhPerMetreASecond;

    m_timeSinceLastTrick += deltaTime;
    if (m_timeSinceLastTrick >= MULTIPLIER_REDUCE_TIME && UIMultiplier() > 1)
        ReducePointsMultiplier();
}

// The sum drops to the start of the level below, so progress within the level goes too: with
// thresholds of 100 and 300, 350 points at level 3 become 100. The timer restarts first, which
// gives the next level its full time.
void SnowboardScoringMultiplier::ReducePointsMultiplier() {
    ResetTimer();
    PointsSum = GetPointsMultiplierToPoints(ComboBonusMultiplier() - 1.0f);
}

// A trick still worth nothing does not hold off the loss of a level.
void SnowboardScoringMultiplier::OnTrickUpdate(const SnowboardScoringTrick& trick) {
    if (trick.GetPoints() > 0)
        ResetTimer();
}

void SnowboardScoringMultiplier::OnTrickConsumed(const SnowboardScoringTrick& trick) {
    PointsSum += trick.GetPoints();
    OnTrickUpdate(trick);
}

void SnowboardScoringMultiplier::LoseCombo() {
    PointsSum = 0;
    m_lastSpeed = 0.0f;
}

// Halfway between the two speeds, at 60 km/h, a stat of 0 gives 200 percent, a factor of 2. A stat
// of 0.5 lifts the full bonus to 650 percent and the factor to 3.75.
float SnowboardScoringMultiplier::SpeedBonusMultiplier() const {
    const float fullBonus = CombinedSpeedStat * kFullBonusPercentPerStat + kFullBonusPercent;
    return Lerp(kNoBonusPercent, fullBonus, InverseLerp(kNoBonusSpeed, kFullBonusSpeed, m_lastSpeed)) / 100.0f;
}

} // namespace TQ_SnowboardGame
