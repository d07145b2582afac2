/*
 * Defines achievements that compare a running total in the player's profile with a cap.
 * GlobalAchievement::CheckUnlocked asks IsMet, which asks the derived class for its Count, so a
 * new kind needs little more than a count and an analytics tag. The objects hold only their
 * settings; progress is read from the profile each time.
 */
#pragma once

#include "scoring/goals/GlobalAchievement.h"

namespace TQ_SnowboardGame {

/// An achievement for bringing some count of the career up to a cap. It is met when a menu next asks.
class CareerAchievement : public GlobalAchievement {
public:
    static void Describe(TypeBuilder<CareerAchievement>& type);

protected:
    // Must be a total over the whole career, in the same unit as the cap.
    virtual std::int64_t Count(SnowboardPlayerProfile& profile) const = 0;

    // At least, not exactly: a total may jump past the cap between two checks. A cap left at 0 is
    // met by a count of 0.
    bool IsMet(SnowboardPlayerProfile& profile) const override { return Count(profile) >= m_cap; }
    std::string DescribeProgress(SnowboardPlayerProfile& profile) const override;

    int m_cap = 0;
};

/// Career points.
class SnowboardAchievementCareerTotal : public CareerAchievement {
public:
    static void Describe(TypeBuilder<SnowboardAchievementCareerTotal>& type);

    std::string GetAchievementLocalizedString() const override;

protected:
    std::int64_t Count(SnowboardPlayerProfile& profile) const override { return profile.careerPoints; }
    // Replaces the "reached/goal" form with a percentage.
    std::string DescribeProgress(SnowboardPlayerProfile& profile) const override;
    // The cap is part of the tag, so achievements of this class with different caps stay apart in
    // analytics.
    std::string AnalyticsTag() const override { return "CareerTotal_" + std::to_string(m_cap); }
};

/// Completed rides of one mode.
class SnowboardAchievementCompletionProgress : public CareerAchievement {
public:
    enum class eProgressType { Bigair, Halfpipe, Freestyle, Multiplayer };

    static void Describe(TypeBuilder<SnowboardAchievementCompletionProgress>& type);

protected:
    std::int64_t Count(SnowboardPlayerProfile& profile) const override;
    std::string AnalyticsTag() const override;

private:
    // Chooses which of the profile's session counters Count reads.
    eProgressType m_progressType = eProgressType::Bigair;
};

// The names must stay in the order of the enumerators, since they are matched by position.
inline EnumNames DescribeEnum(SnowboardAchievementCompletionProgress::eProgressType) {
    return NamesInOrder({"Bigair", "Halfpipe", "Freestyle", "Multiplayer"});
}

/// Track objectives.
class SnowboardAchievementTrackObjectives : public CareerAchievement {
public:
    static void Describe(TypeBuilder<SnowboardAchievementTrackObjectives>& type);

protected:
    std::int64_t Count(SnowboardPlayerProfile& profile) const override {
        // std::ssize gives a signed size, in keeping with the signed count that is returned.
        return std::ssize(profile.unlockedObjectives);
    }
    std::string AnalyticsTag() const override { return "CompleteTrackObjectives_" + std::to_string(m_cap); }
};

} // namespace TQ_SnowboardGame
