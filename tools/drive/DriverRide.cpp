/*
 * Carries out the script lines that set up the game through its data instead of its input: the
 * track, the autopilot, the profile, the rider and the quality. Ids are looked up in the game
 * database first, and an unknown one throws ScriptError before the profile is written. A ride is
 * built up in order: the mode and track go into the shared state, the pending game goes to
 * TQWorldInfo, and then the scene that is to use them is loaded.
 */
#include "drive/Driver.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Scenes.h"
#include "framework/quality/LowResScenes.h"
#include "framework/quality/TQQualitySettings.h"
#include "framework/session/TQWorldInfo.h"
#include "gamedata/SnowboardConst.h"
#include "gamedata/SnowboardGameDatabase.h"
#include "gamedata/constants/SceneNames.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "scoring/goals/SnowboardAchievementController.h"

using namespace TQ_SnowboardGame;

namespace {

/// A script may have started somewhere other than the first scene, which would have loaded it.
SnowboardPlayerProfile& CurrentProfile() {
    SnowboardConst::InitGlobal();
    return *SnowboardPlayerProfile::Current();
}

// Makes new progress for the objectives that the track gives at the current count of completed
// quickplays. The list is cleared first, so nothing of an earlier event stays in it.
void DrawQuickplayEvent(const SnowboardLevelDefinition& track, SnowboardPlayerProfile& profile) {
    profile.quickplayTrackID = track.id;
    profile.quickplayProgress.clear();
    for (const auto* objective : track.GetQuickplaySnowboardObjectiveDefinitions(profile.quickplayCompleted))
        profile.quickplayProgress.push_back(SnowboardQuickplayObjectiveHelper::CreateNewProgress(*objective));
}

} // namespace

void Driver::Ride(Line& line) {
    SnowboardPlayerProfile& profile = CurrentProfile();
    // Spawned only if there is none yet, so that a second ride does not add another.
    if (!SnowboardAchievementController::Instance())
        Scenes::Spawn("Prefabs/SnowboardAchievementController");

    const std::string id = line.Word();
    const SnowboardLevelDefinition* track = SnowboardGameDatabase::Instance()->GetLevelDefinition(id);
    // A track can be defined without its scene being there, so both are checked here, before the
    // mode or the profile changes.
    if (!track || !Scenes::Exists(track->sceneName))
        throw ScriptError(fmt::format("there is no track \"{}\"", id));

    SnowboardConst::GAME_MODE = track->type;
    profile.SetCurrentTrack(id);
    if (track->type == eSnowboardGameMode::Quickplay)
        DrawQuickplayEvent(*track, profile);

    TQWorldInfo::Instance()->SetPendingGame(TQGameStartInfo{.GameModePrefab = track->GameModePrefab(),
                                                            .GameOverScene = SnowboardConst::SESSION_RESULT,
                                                            .GameQuitScene = SnowboardConst::LEVEL_SELECTION});
    // The line may come while the game is paused or slowed, and the ride would otherwise start at
    // that time scale.
    Time::SetScale(1.0f);
    Scenes::Load(SceneForThisDevice(track->sceneName));
    Frames(2);
}

void Driver::SetAutopilot(Line& line) {
    // Dropped before the words are read, so "on" starts afresh with the new style, and a line that
    // fails leaves the autopilot off.
    m_autopilot.reset();
    if (line.Choice({"off", "on"}) == 0)
        return;
    std::vector<std::string> words;
    while (!line.AtEnd())
        words.push_back(line.Word());
    m_autopilot.emplace(Style::Parse(words));
}

void Driver::EditProfile(Line& line) {
    // Writes straight into the live profile. A JSON object begins with a brace, not a quote, so
    // Rest() hands it over whole, with its inner quotes and spaces.
    ReadJson(ValueRef{&ValueTypeOf<SnowboardPlayerProfile>(), &CurrentProfile()}, Json::Parse(line.Rest()));
}

void Driver::Train(Line& line) {
    const std::string id = line.Word();
    const SnowboardCharacterDefinition* rider = SnowboardGameDatabase::Instance()->GetCharacterDefinition(id);
    if (!rider)
        throw ScriptError(fmt::format("there is no rider \"{}\"", id));

    SnowboardPlayerProfile& profile = CurrentProfile();
    profile.currentCharacterID = id;
    // The profile holds what is added to the rider's default, not the total: a maximum of 9 over a
    // default of 6 is stored as 3.
    profile.SetCharacterSpeed(id, rider->maxSpeed - rider->defaultSpeed);
    profile.SetCharacterBalance(id, rider->maxBalance - rider->defaultBalance);
    profile.SetCharacterJump(id, rider->maxOllie - rider->defaultOllie);
    profile.SetCharacterSpin(id, rider->maxSpin - rider->defaultSpin);
}

void Driver::SetQuality(Line& line) {
    // The place in the list is cast to eQualityLevel, so the names must keep that enum's order.
    TQQualitySettings::FixPreset(static_cast<eQualityLevel>(line.Choice({"Min", "Low", "Med", "High", "Ultra"})));
}
