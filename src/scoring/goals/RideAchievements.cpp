/*
 * Decides whether a single trick earns an achievement. CountTrick stores the verdict on the latest
 * trick, IsMet returns it, and CheckUnlocked then unlocks through GlobalAchievement. Each new
 * trick overwrites the verdict, so the check has to come before the next trick is counted.
 */
#include "scoring/goals/RideAchievements.h"

#include "scoring/goals/GoalText.h"
#include "scoring/goals/SnowboardAchievementController.h"

namespace TQ_SnowboardGame {

void RideAchievement::Describe(TypeBuilder<RideAchievement>& type) {
    type.Name("TQ_SnowboardGame.RideAchievement").Base<GlobalAchievement>();
}

bool RideAchievement::CheckUnlocked(SnowboardPlayerProfile& profile) {
    // Outside a level there is no controller and no trick to judge, so even an achievement
    // unlocked earlier returns false and isn't reported again.
    if (!SnowboardAchievementController::Instance()) {
        Log::Info("Must be playing from level!");
        return false;
    }
    return GlobalAchievement::CheckUnlocked(profile);
}

void SnowboardAchievementFlip::Describe(TypeBuilder<SnowboardAchievementFlip>& type) {
    type.Name("TQ_SnowboardGame.SnowboardAchievementFlip").Base<RideAchievement>();
    type.Field("flipCount", &SnowboardAchievementFlip::m_flipCount);
    type.Field("flipDirection", &SnowboardAchievementFlip::m_flipDirection);
}

bool SnowboardAchievementFlip::Qualifies(const SnowboardScoringTrick& trick) const {
    // Both must match exactly: a double flip doesn't earn the achievement for a single one.
    return trick.FlipCount() == m_flipCount && trick.FlipDirection() == m_flipDirection;
}

std::string SnowboardAchievementFlip::AnalyticsTag() const {
    return fmt::format("Flip_{}_{}", m_flipCount, EnumToString(m_flipDirection));
}

void SnowboardAchievementSlide::Describe(TypeBuilder<SnowboardAchievementSlide>& type) {
    type.Name("TQ_SnowboardGame.SnowboardAchievementSlide").Base<RideAchievement>();
    type.Field("meters", &SnowboardAchievementSlide::m_meters);
}

std::string SnowboardAchievementSlide::GetAchievementLocalizedString() const {
    return GoalText("objective_slide", m_meters);
}

bool SnowboardAchievementSlide::Qualifies(const SnowboardScoringTrick& trick) const {
    // The distance is halved into the meters shown to the player, so a goal of 50 needs a
    // GrindDistance of 100.
    return trick.GrindDistance() * 0.5f >= static_cast<float>(m_meters);
}

} // namespace TQ_SnowboardGame
