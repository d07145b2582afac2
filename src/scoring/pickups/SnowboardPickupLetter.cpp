/*
 * Offers a letter only while the profile's record of the current level lacks it, and on capture
 * writes it both to that record and to the player's own list for this run. A replay looks at the
 * stored results of the previous game first, so a letter caught there is offered again although
 * the profile already has it.
 */
#include "scoring/pickups/SnowboardPickupLetter.h"

#include "framework/session/TQWorldInfo.h"
#include "gamedata/SnowboardConst.h"
#include "gamedata/definitions/SnowboardLevelDefinition.h"
#include "scoring/Reports.h"
#include "scoring/session/SnowboardGame.h"
#include "scoring/session/SnowboardPlayerResults.h"
#include "scoring/session/SnowboardPlayerState.h"

namespace TQ_SnowboardGame {

void SnowboardPickupLetter::Describe(TypeBuilder<SnowboardPickupLetter>& type) {
    type.Name("TQ_SnowboardGame.SnowboardPickupLetter").Base<SnowboardPickup>();
    type.Field("index", &SnowboardPickupLetter::m_index);
}

bool SnowboardPickupLetter::IsAvailable() const {
    SnowboardPlayerProfile& profile = *SnowboardPlayerProfile::Current();
    const SnowboardLevelDefinition* level = profile.GetCurrentLevelDefinition();
    if (!level || !SnowboardConst::GameModeSupportsLetters())
        return false;

    // The profile has the letters of the run by now, but its replay should show them being caught.
    if (const SnowboardGame* game = SnowboardGame::Active(); game && game->IsReplay()) {
        // Without results for the local player the choice falls through to the profile, which then
        // hides the letters it has.
        const SnowboardPlayerResults* run = SnowboardPlayerResults::Local(WorldInfo()->previousGameResults.get());
        if (run && std::ranges::count(run->unlockedItems, m_index) > 0)
            return true;
    }
    return !profile.GetLevelProgress(level->id).IsItemUnlocked(m_index);
}

void SnowboardPickupLetter::Reward(SnowboardPlayerState& player) {
    SnowboardPlayerProfile& profile = *SnowboardPlayerProfile::Current();
    // There has to be a current level by now; IsAvailable turns the letter down when there is
    // none.
    const SnowboardLevelDefinition& level = *profile.GetCurrentLevelDefinition();
    // Only the report needs the character itself, so the range is tested just for it: index 0
    // reports Z and 4 reports K.
    if (m_index >= 0 && m_index < std::ssize(kWord))
        Reports::LetterPickedUp(level.localyticName, kWord[m_index]);
    profile.SetItemPickupByIndexForLevel(level.id, m_index, true);
    player.unlockedItems.push_back(m_index);
    OnItemPickedUp.Raise(m_index);
}

} // namespace TQ_SnowboardGame
