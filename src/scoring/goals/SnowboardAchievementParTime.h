#pragma once

#include "scoring/goals/TrackObjective.h"

namespace TQ_SnowboardGame {

/// The finish line within so many seconds. It is decided as the game ends.
class SnowboardAchievementParTime : public TrackObjective {
public:
    static void Describe(TypeBuilder<SnowboardAchievementParTime>& type);

    std::string_view Icon() const override { return "GUI/Icons/Clock"; }

    std::string GetAchievementLocalizedString() const override;

protected:
    bool IsMet(SnowboardPlayerProfile& profile) const override;
    std::string_view AnalyticsWord() const override { return "ParTime"; }

private:
    int m_parTime = 0; ///< seconds
};

} // namespace TQ_SnowboardGame
