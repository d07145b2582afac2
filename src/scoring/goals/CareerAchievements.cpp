/*
 * Gives the career achievements their registered fields, their texts and their analytics tags. The
 * base class turns a count from the profile into progress text, and the derived classes choose the
 * count or replace the text. Nothing here changes the profile; GlobalAchievement does the
 * unlocking.
 */
#include "scoring/goals/CareerAchievements.h"

#include "scoring/goals/GoalText.h"

namespace TQ_SnowboardGame {

void CareerAchievement::Describe(TypeBuilder<CareerAchievement>& type) {
    type.Name("TQ_SnowboardGame.CareerAchievement").Base<GlobalAchievement>();
    // Registered once on the base: the derived classes get the cap through Base<CareerAchievement>
    // and add only what is their own.
    type.Field("cap", &CareerAchievement::m_cap);
}

std::string CareerAchievement::DescribeProgress(SnowboardPlayerProfile& profile) const {
    // The count isn't held to the cap, so 12 rides towards 10 read " (12/10)".
    return ProgressText(static_cast<int>(Count(profile)), m_cap);
}

void SnowboardAchievementCareerTotal::Describe(TypeBuilder<SnowboardAchievementCareerTotal>& type) {
    type.Name("TQ_SnowboardGame.SnowboardAchievementCareerTotal").Base<CareerAchievement>();
}

std::string SnowboardAchievementCareerTotal::GetAchievementLocalizedString() const {
    return GoalText("global_achievements_career_total", m_cap);
}

std::string SnowboardAchievementCareerTotal::DescribeProgress(SnowboardPlayerProfile& profile) const {
    // A cap of zero or less counts as fully reached, which also avoids dividing by zero.
    const float share = m_cap > 0 ? static_cast<float>(profile.careerPoints) / static_cast<float>(m_cap) : 1.0f;
    // The cast drops the fraction: 1999 of 2000 points is 99.95 and shows 99%. Points beyond the
    // cap go above 100%, so 3000 of 2000 shows 150%.
    return fmt::format(" ({}%)", static_cast<std::int64_t>(share * 100.0f));
}

void SnowboardAchievementCompletionProgress::Describe(TypeBuilder<SnowboardAchievementCompletionProgress>& type) {
    type.Name("TQ_SnowboardGame.SnowboardAchievementCompletionProgress").Base<CareerAchievement>();
    type.Field("progressType", &SnowboardAchievementCompletionProgress::m_progressType);
}

std::int64_t SnowboardAchievementCompletionProgress::Count(SnowboardPlayerProfile& profile) const {
    switch (m_progressType) {
    case eProgressType::Bigair: return profile.completedBigairSessions;
    case eProgressType::Halfpipe: return profile.completedHalfpipeSessions;
    case eProgressType::Freestyle: return profile.completedFreestyleSessions;
    case eProgressType::Multiplayer: return profile.completedMultiplayerSessions;
    }
    // Reached only with a value outside the enum. The zero then keeps the achievement unmet as
    // long as its cap is positive.
    Log::Info("No case for this enum state.");
    return 0;
}

std::string SnowboardAchievementCompletionProgress::AnalyticsTag() const {
    // The enumerator is spelled Bigair but the tag needs BigAir, so that one is written out. A cap
    // of 10 gives CompletedBigAirSessions_10, and for Halfpipe CompletedHalfpipeSessions_10.
    const std::string mode = m_progressType == eProgressType::Bigair ? "BigAir" : EnumToString(m_progressType);
    return fmt::format("Completed{}Sessions_{}", mode, m_cap);
}

void SnowboardAchievementTrackObjectives::Describe(TypeBuilder<SnowboardAchievementTrackObjectives>& type) {
    type.Name("TQ_SnowboardGame.SnowboardAchievementTrackObjectives").Base<CareerAchievement>();
}

} // namespace TQ_SnowboardGame
