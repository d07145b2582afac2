/*
 * Passes events of a ride on to analytics, the games service, banner ads and the video recorder,
 * so that scoring code needn't know these services. The calls keep no state of their own and can
 * come in any order. Those that reach a plugin look it up afresh each time and quietly return if
 * it isn't there.
 */
#include "scoring/Reports.h"

#include "framework/quality/TQQualitySettings.h"
#include "framework/session/TQWorldInfo.h"
#include "framework/utilities/TQUtils.h"
#include "gamedata/Namespace.h"
#include "platform/TQPlugins.h"
#include "platform/analytics/SnowboardAnalyticsHelper.h"
#include "platform/games/TQGameNetwork.h"
#include "platform/mediation/TQMediationController.h"
#include "platform/services/TQRecorder.h"
#include "platform/settings/KEYS.h"

namespace TQ_SnowboardGame::Reports {

namespace {

namespace TQUtils = TQPlugin::TQUtils;
using TQPlugin::TQPlugins;
using Tag = KEYS::LocalyticsEventTags;

// The enum tag becomes the event's name through KEYS::EventName; the event carries a single
// parameter with its value.
void LogEvent(Tag event, const std::string& parameter, const std::string& value) {
    TQUtils::TryLogAnalytics(KEYS::EventName(event), parameter, value);
}

// Null unless the plugins exist, the recorder is supported and it is switched on, so callers need
// just one test.
TQPlugin::TQRecorder* UsableRecorder() {
    TQPlugin::TQRecorder* recorder = TQPlugins::Instance() ? TQPlugins::Instance()->Recorder() : nullptr;
    return recorder && recorder->IsSupported() && recorder->Enabled ? recorder : nullptr;
}

} // namespace

void LevelBegan() {
    TQUtils::TryLogAnalytics("level_began");
}

void OpponentDisconnected() {
    LogEvent(Tag::Multiplayer_OpponentDisconnected, "OpponentDisconnected", "OpponentDisconnect");
}

void LetterPickedUp(const std::string& track, char letter) {
    // The track is the parameter's name and the letter its value, so one event is split by track.
    // The count comes first in this string constructor: one copy of the letter.
    LogEvent(Tag::Game_ZEMIKLettersPickedUp, track, std::string(1, letter));
}

void ObjectiveCompleted(const std::string& track, std::string_view kind) {
    LogEvent(Tag::Game_ObjectivesCompleted, track, std::string(kind));
}

void AchievementCompleted(const std::string& tag) {
    LogEvent(Tag::Game_AchievementsCompleted, "AchievementComplete", tag);
}

void AchievementExpEarned(int exp, const std::string& source) {
    // EXP goes out as a resource event, which carries the amount as a number, and not through
    // LogEvent, which takes text.
    SnowboardAnalyticsHelper::LogResourceEvent(exp, SnowboardAnalyticsHelper::eResourceEventItemType::Achievement,
                                               source);
}

void AchievementUnlocked(const std::string& gameNetworkID) {
    // Nothing is stored for later when this returns early, so the report is lost unless somebody
    // calls again. GlobalAchievement::CheckUnlocked does so at each check of an unlocked
    // achievement.
    if (TQQualitySettings::delayAchievementReporting && TQWorldInfo::Instance()->ActiveGame())
        return;
    if (TQPlugin::TQGameNetwork* service = TQPlugins::Instance() ? TQPlugins::Instance()->GameNetwork() : nullptr)
        service->ReportAchievements(gameNetworkID);
}

void CloseBanner() {
    // IsVaild() has to be asked before INSTANCE is used.
    if (TQMediation::TQMediationController::IsVaild())
        TQMediation::TQMediationController::INSTANCE->CloseBannerAd();
}

void StartVideoRecording() {
    if (TQPlugin::TQRecorder* recorder = UsableRecorder())
        recorder->StartRecording();
}

void StopVideoRecording() {
    if (TQPlugin::TQRecorder* recorder = UsableRecorder())
        recorder->StopRecording();
}

} // namespace TQ_SnowboardGame::Reports
