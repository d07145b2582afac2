/*
 * Declares two track objectives that are met by points, one by the total of a ride and one by a
 * single trick. Each holds just its target and reads the points from its owner when asked.
 */
#pragma once

#include "gamedata/definitions/MinimumScoreGoal.h"
#include "scoring/goals/TrackObjective.h"

namespace TQ_SnowboardGame {

/// So many points in one ride.
class SnowboardAchievementMinimumScore : public TrackObjective, public MinimumScoreGoal {
public:
    static void Describe(TypeBuilder<SnowboardAchievementMinimumScore>& type);

    std::string_view Icon() const override { return "GUI/Icons/Trophy"; }

    // Gives the target to code that knows only the MinimumScoreGoal interface and not this class.
    int MinimumScore() const override { return m_minimumScore; }
    std::string GetAchievementLocalizedString() const override;

protected:
    bool IsMet(SnowboardPlayerProfile& profile) const override;
    std::string_view AnalyticsWord() const override { return "MinimumScore"; }

private:
    // Filled from the "minimumScore" field; at 0, any owner whose score isn't negative meets it.
    int m_minimumScore = 0;
};

/// So many points for one trick.
class SnowboardAchievementTrickPoints : public TrackObjective {
public:
    static void Describe(TypeBuilder<SnowboardAchievementTrickPoints>& type);

    std::string_view Icon() const override { return "GUI/Icons/Star"; }

    std::string GetAchievementLocalizedString() const override;

protected:
    // The profile isn't consulted; the owner's best combo decides.
    bool IsMet(SnowboardPlayerProfile& profile) const override;
    std::string_view AnalyticsWord() const override { return "TrickPoints"; }

private:
    int m_trickPoints = 0;
};

} // namespace TQ_SnowboardGame
