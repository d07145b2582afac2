/*
 * Unlocks a track objective in the profile the first time its condition holds, and announces it if
 * a ride's owner is there to hear of it.
 */
#include "scoring/goals/TrackObjective.h"

#include "gamedata/definitions/SnowboardLevelDefinition.h"
#include "scoring/Reports.h"
#include "scoring/session/SnowboardPlayerState.h"

namespace TQ_SnowboardGame {

void TrackObjective::Describe(TypeBuilder<TrackObjective>& type) {
    type.Name("TQ_SnowboardGame.TrackObjective").Base<SnowboardGoal>();
    type.Field("levelKey", &TrackObjective::m_levelKey);
}

bool TrackObjective::CheckUnlocked(SnowboardPlayerProfile& profile) {
    // An objective already held returns early, so later checks neither report it nor raise its EXP
    // again.
    if (profile.GetIsObjectiveUnlocked(Name()))
        return true;
    if (!IsMet(profile))
        return false;

    profile.SetObjectiveUnlocked(Name());
    // A template that finds its condition met still records it in the profile, but without
    // analytics, a result entry or EXP.
    if (SnowboardPlayerState* owner = Owner()) {
        if (const SnowboardLevelDefinition* level = profile.GetCurrentLevelDefinition())
            Reports::ObjectiveCompleted(level->localyticName, AnalyticsWord());
        // Listed first, because in quick play the event may end the game and take its results.
        owner->unlockedObjectives.push_back(Name());
        OnAchievementUnlocked.Raise(EXPValue());
    }
    return true;
}

} // namespace TQ_SnowboardGame
