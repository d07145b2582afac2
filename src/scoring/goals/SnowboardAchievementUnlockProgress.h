/*
 * Declares a career achievement whose configured progress type selects what is counted, along with
 * the names by which that type is known as text.
 */
#pragma once

#include "scoring/goals/CareerAchievements.h"

namespace TQ_SnowboardGame {

/// Unlocked tracks of one mode, riders or boards; or riders with every outfit.
class SnowboardAchievementUnlockProgress : public CareerAchievement {
public:
    // DescribeEnum lists the names by position, so a new value has to go into both lists at the
    // same place.
    enum class eProgressType { Bigair, Halfpipe, Freestyle, Characters, Boards, OutfitsPerCharacter };

    static void Describe(TypeBuilder<SnowboardAchievementUnlockProgress>& type);

protected:
    std::int64_t Count(SnowboardPlayerProfile& profile) const override;
    std::string DescribeProgress(SnowboardPlayerProfile& profile) const override;
    std::string AnalyticsTag() const override;

private:
    // Also selects the wording of the progress and the analytics tag.
    eProgressType m_progressType = eProgressType::Bigair;
};

inline EnumNames DescribeEnum(SnowboardAchievementUnlockProgress::eProgressType) {
    return NamesInOrder({"Bigair", "Halfpipe", "Freestyle", "Characters", "Boards", "OutfitsPerCharacter"});
}

} // namespace TQ_SnowboardGame
