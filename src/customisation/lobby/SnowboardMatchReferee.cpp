/*
 * Checks what a match proposes against the content database. FindTrack turns a scene name into a
 * track, and AllowsGame accepts a game start if its fields match that track. Correct repairs a
 * player's loadout in place instead of rejecting it.
 */
#include "customisation/lobby/SnowboardMatchReferee.h"

#include "framework/quality/LowResScenes.h"
#include "framework/session/TQGameStartInfo.h"
#include "gamedata/SnowboardGameDatabase.h"
#include "gamedata/SnowboardPlayerInfo.h"
#include "gamedata/constants/SceneNames.h"

namespace TQ_SnowboardGame {

const SnowboardLevelDefinition* SnowboardMatchReferee::FindTrack(std::string_view scene) {
    for (const SnowboardLevelDefinition& track : SnowboardGameDatabase::Instance()->LevelDefinitions) {
        const bool hasScene = WithoutLowResSuffix(scene) == track.sceneName;
        // A track with the right scene but a type outside kModes is passed over, and the search
        // goes on.
        if (hasScene && std::ranges::count(kModes, track.type) > 0)
            return &track;
    }
    return nullptr;
}

bool SnowboardMatchReferee::AllowsGame(const TQGameStartInfo& startInfo, const std::string& scene) const {
    const SnowboardLevelDefinition* track = FindTrack(scene);
    return track && startInfo.GameModePrefab == track->GameModePrefab() &&
           startInfo.GameOverScene == SnowboardConst::SESSION_RESULT &&
           startInfo.GameQuitScene == SnowboardConst::MULTI_PLAYER && !startInfo.IsReplay;
}

void SnowboardMatchReferee::Correct(TQPlayerInfo& player) const {
    const SnowboardGameDatabase& database = *SnowboardGameDatabase::Instance();
    // Throws std::bad_cast when the player is of another type.
    auto& loadout = dynamic_cast<SnowboardPlayerInfo&>(player);

    const SnowboardCharacterDefinition* rider = database.GetCharacterDefinition(loadout.CurrentCharacter());
    if (!rider)
        rider = database.GetOrderedCharacterDefinition(0);
    // The rider is settled before the outfit, whose range depends on it: with three outfits, 3
    // becomes 0.
    loadout.SetCurrentCharacter(rider->id);

    if (loadout.CurrentOutfit() < 0 || loadout.CurrentOutfit() >= std::ssize(rider->outfits))
        loadout.SetCurrentOutfit(rider->id, 0);
    if (!database.GetBoardDefinition(loadout.CurrentBoard()))
        loadout.SetCurrentBoard(database.GetOrderedBoardDefinition(0)->id);
}

} // namespace TQ_SnowboardGame
