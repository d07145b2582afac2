#pragma once

#include "scoring/goals/SnowboardGoal.h"

namespace TQ_SnowboardGame {

/// A goal of the whole career. Unlocking it queues a popup, which pays the EXP, and tells the games service.
class GlobalAchievement : public SnowboardGoal {
public:
    static void Describe(TypeBuilder<GlobalAchievement>& type);

    std::string GameNetworkID() const override { return m_googlePlayID; }

protected:
    bool CheckUnlocked(SnowboardPlayerProfile& profile) override;
    /// What analytics call this achievement.
    virtual std::string AnalyticsTag() const = 0;

private:
    std::string m_gameCenterID;
    std::string m_googlePlayID;
    std::string m_gameCircleID;
};

} // namespace TQ_SnowboardGame
