/*
 * Works out the EXP for the objectives unlocked in one run. The track's objectives are counted to
 * find how many were done earlier, and that count is the starting place in the mode's pay table.
 * Which objective was done doesn't matter to the sum, only how many.
 */
#include "scoring/goals/GoalExp.h"

#include <span>

#include "framework/players/TQAchievement.h"
#include "gamedata/SnowboardConst.h"
#include "gamedata/SnowboardGameDatabase.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "platform/analytics/SnowboardAnalyticsHelper.h"

namespace TQ_SnowboardGame {

namespace {

std::span<const int> ObjectiveExpTable(eSnowboardGameMode mode) {
    switch (mode) {
    case eSnowboardGameMode::Freestyle: return SnowboardConst::FREESTYLE_OBJECTIVE_EXP;
    case eSnowboardGameMode::BigAir: return SnowboardConst::BIGAIR_OBJECTIVE_EXP;
    case eSnowboardGameMode::Halfpipe: return SnowboardConst::HALFPIPE_OBJECTIVE_EXP;
    // An empty table ends the summing loop at once, so the sum is 0.
    default: return {};
    }
}

bool IsAmong(const TQAchievement& goal, const std::vector<std::string>& names) {
    return std::ranges::find(names, goal.Name()) != names.end();
}

} // namespace

std::int64_t ObjectiveExp(eSnowboardGameMode mode, int doneBefore, int doneInRun) {
    const std::span<const int> table = ObjectiveExpTable(mode);
    std::int64_t sum = 0;
    // With a table of 100, 200, 300, one done before and three in the run, places 1 and 2 pay 500;
    // the third falls past the end and pays nothing.
    for (int place = doneBefore; place < doneBefore + doneInRun && place < std::ssize(table); ++place)
        sum += table[place];
    return sum;
}

std::int64_t ObjectiveExpGain(SnowboardPlayerProfile& profile, const SnowboardLevelDefinition* track,
                              eSnowboardGameMode mode, const std::vector<std::string>& unlockedInRun) {
    // Leaves before the loop, so a run that unlocks nothing sends no analytics either.
    if (!track || unlockedInRun.empty())
        return 0;

    int doneBefore = 0;
    for (TQAchievement* objective : track->levelAchievements.All()) {
        // This run's objectives may already be marked in the profile. Counting them as earlier
        // ones would start too far along the table.
        if (!objective->IsUnlocked(profile) || IsAmong(*objective, unlockedInRun))
            continue;
        // The objective's own EXPValue goes only to analytics; the returned sum comes from the
        // table.
        SnowboardAnalyticsHelper::LogResourceEvent(
            objective->EXPValue(), SnowboardAnalyticsHelper::eResourceEventItemType::Objective, objective->Name());
        ++doneBefore;
    }
    return ObjectiveExp(mode, doneBefore, static_cast<int>(unlockedInRun.size()));
}

} // namespace TQ_SnowboardGame
