/*
 * Registers the four game modes, of which only quick play has rules of its own here. Its end does
 * not pass through SnowboardGame::EndGame: one call announces the end and the exit, stores the
 * results and opens their screen.
 */
#include "scoring/session/GameModes.h"

#include "scoring/interface/SessionScreens.h"

namespace TQ_SnowboardGame {

void SnowboardFreestyleGame::Describe(TypeBuilder<SnowboardFreestyleGame>& type) {
    type.Name("TQ_SnowboardGame.SnowboardFreestyleGame").Base<SnowboardGame>();
}

void SnowboardHalfpipeGame::Describe(TypeBuilder<SnowboardHalfpipeGame>& type) {
    type.Name("TQ_SnowboardGame.SnowboardHalfpipeGame").Base<SnowboardGame>();
}

void SnowboardBigAirGame::Describe(TypeBuilder<SnowboardBigAirGame>& type) {
    type.Name("TQ_SnowboardGame.SnowboardBigAirGame").Base<SnowboardGame>();
}

void SnowboardQuickPlayGame::Describe(TypeBuilder<SnowboardQuickPlayGame>& type) {
    type.Name("TQ_SnowboardGame.SnowboardQuickPlayGame").Base<SnowboardGame>();
}

void SnowboardQuickPlayGame::EndGame() {
    // Once the game has ended, a further call must not store the results or open the screen again.
    if (HasEnded())
        return;
    AnnounceGameOver();
    AnnounceGameExit();
    StoreResults();
    SessionScreens::Installed().ShowQuickplayResults();
}

std::vector<TQAchievement*>
SnowboardQuickPlayGame::GetGameModeAchievements(const SnowboardPlayerProfile& profile) const {
    std::vector<TQAchievement*> objectives;
    for (const SnowboardQuickplayObjectiveProgress& record : profile.quickplayProgress) {
        // A record that yields no achievement is left out, so the list holds no nulls.
        if (TQAchievement* objective = record.GetAchievement())
            objectives.push_back(objective);
    }
    return objectives;
}

} // namespace TQ_SnowboardGame
