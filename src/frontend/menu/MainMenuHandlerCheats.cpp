/*
 * Registers named cheats while the main menu is enabled and removes them when it is disabled. One
 * opens the congratulations screen; the others come from a table of functions that change the
 * current profile.
 */
#include "framework/session/SnowboardCheat.h"
#include "frontend/menu/MainMenuHandler.h"
#include "gamedata/SnowboardGameDatabase.h"
#include "gamedata/menus/SnowboardMenuHelper.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"

namespace TQ_SnowboardGame::UI {

namespace {

using Profile = SnowboardPlayerProfile;

void UnlockAllTracks(Profile& profile) {
    for (const SnowboardLevelDefinition& track : SnowboardGameDatabase::Instance()->LevelDefinitions)
        profile.AddNewLevelPurchase(track.id);
}

void UnlockAllBoards(Profile& profile) {
    for (const SnowboardBoardDefinition& board : SnowboardGameDatabase::Instance()->BoardDefinitions)
        profile.AddNewBoardPurchase(board.id);
}

void UnlockAllCharacters(Profile& profile) {
    // GetCharacterProgress has to yield a reference for this assignment to reach the profile.
    for (const SnowboardCharacterDefinition& rider : SnowboardGameDatabase::Instance()->CharacterDefinitions)
        profile.GetCharacterProgress(rider.id).isPurchased = true;
}

void UnlockAllOutfits(Profile& profile) {
    for (const SnowboardCharacterDefinition& rider : SnowboardGameDatabase::Instance()->CharacterDefinitions) {
        // Starts at 1, so outfit 0 is left as it is; the last one unlocked is kMaxOutfits - 1.
        for (int outfit = 1; outfit < SnowboardCharacterProgress::kMaxOutfits; ++outfit)
            profile.GetCharacterProgress(rider.id).SetOutfitUnlocked(outfit);
    }
}

void UnlimitedEXP(Profile& profile) {
    profile.profileEXP = 999'999;
}

// AddCheats and RemoveCheats both walk this table, so a new entry is registered and removed
// without further changes.
constexpr std::pair<std::string_view, void (*)(Profile&)> kProfileCheats[] = {
    {"UnlockAllTracks", UnlockAllTracks},
    {"UnlockAllBoards", UnlockAllBoards},
    {"UnlockAllCharacters", UnlockAllCharacters},
    {"UnlockAllOutfits", UnlockAllOutfits},
    {"UnlimitedEXP", UnlimitedEXP},
};

} // namespace

void MainMenuHandler::AddCheats() {
    SnowboardCheat::AddCheat("Congrats", [this] {
        // The return target is set before the switch, so it is in place when the next screen
        // starts.
        SnowboardMenuHelper::Instance()->congratsHandlerHelper.NEXT_SCENE = SnowboardConst::MAIN_MENU;
        SwitchTo(SnowboardConst::CONGRATS);
    });
    // The profile is looked up when the cheat runs, not when it is added, so a change of profile
    // in between is respected.
    for (const auto& cheat : kProfileCheats)
        SnowboardCheat::AddCheat(cheat.first, [apply = cheat.second] { apply(*Profile::Current()); });
}

void MainMenuHandler::RemoveCheats() {
    SnowboardCheat::RemoveCheat("Congrats");
    for (const auto& cheat : kProfileCheats)
        SnowboardCheat::RemoveCheat(cheat.first);
}

} // namespace TQ_SnowboardGame::UI
