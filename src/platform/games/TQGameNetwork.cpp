/*
 * Supplies the parts of the games service that every variant shares: the saved login state, and
 * the functions that turn an answer into a log line and an event. A subclass calls those functions
 * when its service replies. The events are static and so shared by all instances, while the
 * failure count belongs to one object.
 */
#include "platform/games/TQGameNetwork.h"

#include "engine/core/Preferences.h"

namespace TQPlugin {
namespace {

constexpr std::string_view kLoginStateKey = "GameNetworkLoginState";

} // namespace

void TQGameNetwork::Describe(TypeBuilder<TQGameNetwork>& type) {
    type.Name("TQPlugin.TQGameNetwork").Base<TQPluginBase>();
}

TQGameNetwork::eGameNetworkLoginState TQGameNetwork::GameNetworkLoginState() {
    // Stored as a number: none is 0, userLogin 1, userLogout 2. Reordering the enum would change
    // what saved values mean.
    return static_cast<eGameNetworkLoginState>(Preferences::GetInt(kLoginStateKey));
}

void TQGameNetwork::SetGameNetworkLoginState(eGameNetworkLoginState state) {
    Preferences::SetInt(kLoginStateKey, static_cast<int>(state));
}

void TQGameNetwork::Login() {
    EmptyMethod();
    playerFailedToAuthenticate("the games service is switched off");
}

void TQGameNetwork::playerAuthenticated() {
    Log::Info("playerAuthenticated");
    OnLoggedInEvent.Raise();
}

void TQGameNetwork::playerFailedToAuthenticate(const std::string& aError) {
    Log::Info("playerFailedToAuthenticate: {}", aError);
    // Counted before the event, so a listener already reads the new total.
    ++m_loginFailedCount;
    OnLoginFailedEvent.Raise();
}

void TQGameNetwork::reportScoreFailed(const std::string& aError) {
    Log::Info("reportScoreFailed: -->> {}", aError);
    OnReportScoreFailed.Raise();
}

void TQGameNetwork::reportScoreFinished(const std::string& aInfo) {
    Log::Info("reportScoreFinished: --->> {}", aInfo);
    OnReportScoreSuccessful.Raise();
}

void TQGameNetwork::reportAchievementFinished(const std::string& aIdentifier) {
    Log::Info("reportAchievementFinishedEvent: {}", aIdentifier);
    OnReportAchievementSuccessful.Raise();
}

void TQGameNetwork::reportAchievementFailed(const std::string& aError) {
    Log::Info("reportAchievementFailedEvent: {}", aError);
    OnReportAchievementFailed.Raise();
}

} // namespace TQPlugin
