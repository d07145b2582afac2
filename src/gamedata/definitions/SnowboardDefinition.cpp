/*
 * Gives the records access to the main player's profile.
 */
#include "gamedata/definitions/SnowboardDefinition.h"

#include "gamedata/profile/SnowboardPlayerProfile.h"

namespace TQ_SnowboardGame {

SnowboardPlayerProfile* SnowboardDefinition::CurrentProfile() {
    return SnowboardPlayerProfile::Current();
}

bool SnowboardDefinition::HasReached(eDifficulty difficulty) {
    const SnowboardPlayerProfile* profile = CurrentProfile();
    // Without a profile the player's level counts as 0, so just difficulties valued 0 or lower
    // pass.
    return (profile ? profile->GetGameDifficulty() : 0) >= static_cast<int>(difficulty);
}

} // namespace TQ_SnowboardGame
