/*
 * Compares the time a finished ride took with a par time in seconds. The game-end event leads to
 * CheckForOwner, which reaches IsMet through the base class.
 */
#include "scoring/goals/SnowboardAchievementParTime.h"

#include "engine/core/Localization.h"
#include "engine/core/Text.h"
#include "framework/session/TQGameState.h"
#include "scoring/session/SnowboardGame.h"
#include "scoring/session/SnowboardPlayerState.h"

namespace TQ_SnowboardGame {

void SnowboardAchievementParTime::Describe(TypeBuilder<SnowboardAchievementParTime>& type) {
    type.Name("TQ_SnowboardGame.SnowboardAchievementParTime").Base<TrackObjective>();
    type.Field("parTime", &SnowboardAchievementParTime::m_parTime);
    type.Method(TQFrameworkConst::EVENT_GAMEEND, &SnowboardAchievementParTime::CheckForOwner);
}

std::string SnowboardAchievementParTime::GetAchievementLocalizedString() const {
    // Seconds are padded to two digits: 65 reads 1:05.
    return Substitute(Localization::Text("objective_time"), {fmt::format("{}:{:02}", m_parTime / 60, m_parTime % 60)});
}

bool SnowboardAchievementParTime::IsMet(SnowboardPlayerProfile&) const {
    // Having finished is not enough: a rider who gives up is marked so too.
    const SnowboardPlayerState* owner = Owner();
    const SnowboardGame* game = owner ? SnowboardGame::Active() : nullptr;
    // Tricks trigger the check as well, so a game still running has to be turned away here.
    if (!game || !game->HasEnded() || !owner->hasCompletedTrack)
        return false;
    // The limit is in minutes. A limit of 3 with 75.5 seconds left makes 104.5 elapsed, which
    // meets a par time of 105.
    return game->TimeLimit() * 60.0 - game->GameState()->TimeRemaining <= m_parTime;
}

} // namespace TQ_SnowboardGame
