#pragma once

#include "scoring/goals/TrackObjective.h"

namespace TQ_SnowboardGame {

/// All five letters of a track, in as many rides as it takes.
class SnowboardAchievementZemik : public TrackObjective {
public:
    static void Describe(TypeBuilder<SnowboardAchievementZemik>& type);

    std::string_view Icon() const override { return "GUI/Icons/Letter"; }

    void OnActivate() override;
    void OnDeactivate() override;
    std::string GetAchievementLocalizedString() const override;

protected:
    bool IsMet(SnowboardPlayerProfile& profile) const override;
    std::string_view AnalyticsWord() const override { return "ZEMIK_Letters"; }
};

} // namespace TQ_SnowboardGame
