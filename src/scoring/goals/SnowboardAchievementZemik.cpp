/*
 * Checks whether the profile holds every letter of the objective's track. The check runs on each
 * letter pickup while the objective is active, besides the checks after tricks that it inherits.
 */
#include "scoring/goals/SnowboardAchievementZemik.h"

#include "engine/core/Localization.h"
#include "scoring/pickups/SnowboardPickupLetter.h"

namespace TQ_SnowboardGame {

void SnowboardAchievementZemik::Describe(TypeBuilder<SnowboardAchievementZemik>& type) {
    type.Name("TQ_SnowboardGame.SnowboardAchievementZemik").Base<TrackObjective>();
}

void SnowboardAchievementZemik::OnActivate() {
    TrackObjective::OnActivate();
    // The event's number is ignored, since IsMet reads the count afresh from the profile. This is
    // also why letters from earlier rides count.
    SnowboardPickupLetter::OnItemPickedUp.Subscribe(this, [this](int) { CheckForOwner(); });
}

void SnowboardAchievementZemik::OnDeactivate() {
    TrackObjective::OnDeactivate();
    SnowboardPickupLetter::OnItemPickedUp.Unsubscribe(this);
}

std::string SnowboardAchievementZemik::GetAchievementLocalizedString() const {
    return Localization::Text("objective_letters");
}

bool SnowboardAchievementZemik::IsMet(SnowboardPlayerProfile& profile) const {
    // Progress is only looked up for a level that has some.
    return profile.LevelHasProgress(m_levelKey) &&
           profile.GetLevelProgress(m_levelKey).GetUnlockedItemCount() == std::ssize(SnowboardPickupLetter::kWord);
}

} // namespace TQ_SnowboardGame
