#include "drive/Driver.h"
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

void DrawQuickplayEvent(const SnowboardLevelDefinition& track, SnowboardPlayerProfile& profile) {
    profile.quickplayTrackID = track.id;
    profile.quickplayProgress.clear();
    for (const auto* objective : track.GetQuickplaySnowboardObjectiveDefinitions(profile.quickplayCompleted))
        profile.quickplayProgress.push_back(SnowboardQuickplayObjectiveHelper::CreateNewProgress(*objective));
}

} // namespace

void Driver::Ride(Line& line) {
    // A script may have started somewhere other than the first scene, which sees to these.
    SnowboardConst::InitGlobal();
    if (!SnowboardAchievementController::Instance())
        Scenes::Spawn("Prefabs/SnowboardAchievementController");

    const std::string id = line.Word();
    const SnowboardLevelDefinition* track = SnowboardGameDatabase::Instance()->GetLevelDefinition(id);
    if (!track || !Scenes::Exists(track->sceneName))
        throw ScriptError(fmt::format("there is no track \"{}\"", id));

    SnowboardPlayerProfile& profile = *SnowboardPlayerProfile::Current();
    SnowboardConst::GAME_MODE = track->type;
    profile.SetCurrentTrack(id);
    if (track->type == eSnowboardGameMode::Quickplay)
        DrawQuickplayEvent(*track, profile);

    TQWorldInfo::Instance()->SetPendingGame(TQGameStartInfo{.GameModePrefab = track->GameModePrefab(),
                                                            .GameOverScene = SnowboardConst::SESSION_RESULT,
                                                            .GameQuitScene = SnowboardConst::LEVEL_SELECTION});
    Time::SetScale(1.0f);
    Scenes::Load(SceneForThisDevice(track->sceneName));
    Frames(2);
}

void Driver::SetAutopilot(Line& line) {
    m_autopilot.reset();
    if (line.Choice({"off", "on"}) == 1)
        m_autopilot.emplace();
}

void Driver::SetQuality(Line& line) {
    TQQualitySettings::FixPreset(static_cast<eQualityLevel>(line.Choice({"Min", "Low", "Med", "High", "Ultra"})));
}
