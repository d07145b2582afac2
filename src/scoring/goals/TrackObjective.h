#pragma once

#include "scoring/goals/SnowboardGoal.h"

namespace TQ_SnowboardGame {

/// A goal of one track or one quick-play event, met during a ride.
class TrackObjective : public SnowboardGoal {
public:
    static void Describe(TypeBuilder<TrackObjective>& type);

    /// The resource path of a drawing of what it asks for.
    virtual std::string_view Icon() const = 0;

protected:
    bool CheckUnlocked(SnowboardPlayerProfile& profile) final;
    /// What analytics call this kind of objective.
    virtual std::string_view AnalyticsWord() const = 0;

    std::string m_levelKey; ///< the track's id
};

} // namespace TQ_SnowboardGame
