/*
 * Checks two track objectives against the state of the player who owns them: the ride's score and
 * the best combo. The targets are registered fields, used both for the check and for the text
 * shown to the player.
 */
#include "scoring/goals/ScoreObjectives.h"

#include "scoring/goals/GoalText.h"
#include "scoring/session/SnowboardPlayerState.h"

namespace TQ_SnowboardGame {

void SnowboardAchievementMinimumScore::Describe(TypeBuilder<SnowboardAchievementMinimumScore>& type) {
    type.Name("TQ_SnowboardGame.SnowboardAchievementMinimumScore").Base<TrackObjective>();
    type.Field("minimumScore", &SnowboardAchievementMinimumScore::m_minimumScore);
}

std::string SnowboardAchievementMinimumScore::GetAchievementLocalizedString() const {
    return GoalText("objective_minimum_score", m_minimumScore);
}

bool SnowboardAchievementMinimumScore::IsMet(SnowboardPlayerProfile&) const {
    // An objective without an owner is never met. Reaching the target exactly is enough: 5000
    // points meet a minimum of 5000.
    return Owner() && Owner()->Score >= m_minimumScore;
}

void SnowboardAchievementTrickPoints::Describe(TypeBuilder<SnowboardAchievementTrickPoints>& type) {
    type.Name("TQ_SnowboardGame.SnowboardAchievementTrickPoints").Base<TrackObjective>();
    type.Field("trickPoints", &SnowboardAchievementTrickPoints::m_trickPoints);
}

std::string SnowboardAchievementTrickPoints::GetAchievementLocalizedString() const {
    return GoalText("objective_pts_trick", m_trickPoints);
}

bool SnowboardAchievementTrickPoints::IsMet(SnowboardPlayerProfile&) const {
    // The best combo is compared, so a weaker trick afterwards doesn't undo the objective.
    return Owner() && Owner()->GetBestCombo() >= m_trickPoints;
}

} // namespace TQ_SnowboardGame
