#pragma once

#include "scoring/goals/GlobalAchievement.h"
#include "scoring/tricks/SnowboardScoringTrick.h"

namespace TQ_SnowboardGame {

/// An achievement that one trick earns. Its template needs `createInGame`.
class RideAchievement : public GlobalAchievement {
public:
    static void Describe(TypeBuilder<RideAchievement>& type);

protected:
    virtual bool Qualifies(const SnowboardScoringTrick& trick) const = 0;

    bool CheckUnlocked(SnowboardPlayerProfile& profile) override;
    void CountTrick(const SnowboardScoringTrick& trick) override { m_lastTrickQualified = Qualifies(trick); }
    bool IsMet(SnowboardPlayerProfile&) const override { return m_lastTrickQualified; }

private:
    bool m_lastTrickQualified = false;
};

/// Exactly so many flips, one way.
class SnowboardAchievementFlip : public RideAchievement {
public:
    static void Describe(TypeBuilder<SnowboardAchievementFlip>& type);

protected:
    bool Qualifies(const SnowboardScoringTrick& trick) const override;
    std::string AnalyticsTag() const override;

private:
    int m_flipCount = 1;
    eFlipDirection m_flipDirection = eFlipDirection::forward;
};

/// One long slide.
class SnowboardAchievementSlide : public RideAchievement {
public:
    static void Describe(TypeBuilder<SnowboardAchievementSlide>& type);

    std::string GetAchievementLocalizedString() const override;

protected:
    bool Qualifies(const SnowboardScoringTrick& trick) const override;
    std::string AnalyticsTag() const override { return "MetersSliding_" + std::to_string(m_meters); }

private:
    int m_meters = 0; ///< as shown to the player, which is half of the world's
};

} // namespace TQ_SnowboardGame
