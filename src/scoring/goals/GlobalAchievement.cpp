/*
 * Unlocks a career achievement at most once per profile, yet reports it to the games service at
 * every check that finds it unlocked. The profile's record, kept by the goal's name, decides which
 * of the two a call is.
 */
#include "scoring/goals/GlobalAchievement.h"

#include "scoring/Reports.h"
#include "scoring/goals/SnowboardAchievementController.h"

namespace TQ_SnowboardGame {

void GlobalAchievement::Describe(TypeBuilder<GlobalAchievement>& type) {
    type.Name("TQ_SnowboardGame.GlobalAchievement").Base<SnowboardGoal>();
    type.Field("gameCenterID", &GlobalAchievement::m_gameCenterID);
    type.Field("googlePlayID", &GlobalAchievement::m_googlePlayID);
    type.Field("gameCircleID", &GlobalAchievement::m_gameCircleID);
}

bool GlobalAchievement::CheckUnlocked(SnowboardPlayerProfile& profile) {
    const bool isNew = !profile.GetIsAchievementUnlocked(Name());
    if (isNew) {
        // Asked only while still locked, so an unlocked achievement stays so even if its condition
        // no longer holds.
        if (!IsMet(profile))
            return false;
        Reports::AchievementCompleted(AnalyticsTag());
        profile.SetAchievementUnlocked(Name());
        // Without a controller no popup is queued, but the unlock is still recorded and reported.
        if (SnowboardAchievementController* controller = SnowboardAchievementController::Instance())
            controller->AddAchievementToQueue(*this);
    }

    // Every time, because an earlier report may have been put off or have failed.
    Reports::AchievementUnlocked(GameNetworkID());
    // Uses the answer from before the profile was marked; asking the profile again here would say
    // it isn't new.
    if (isNew)
        OnAchievementUnlocked.Raise(EXPValue());
    return true;
}

} // namespace TQ_SnowboardGame
