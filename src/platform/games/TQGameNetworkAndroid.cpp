/*
 * Connects the game to the host's games client for sign-in, score and achievement reports, and the
 * client's own screens. OnBegin must run first: until then Login returns at once and
 * IsAuthenticated is false. Login asks the client, and OnLoginAnswered updates the saved state,
 * which decides whether a later Login asks at all. Reports and screens go through RequireSignIn.
 * ReportLeaderboardScore and ReportAchievements pass their answers to the base class functions,
 * which raise the events.
 */
#include "platform/games/TQGameNetworkAndroid.h"

#include "host/games/GamesClient.h"
#include "platform/PlatformSupport.h"
#include "platform/settings/PluginDatabase.h"

namespace TQPlugin {
namespace {

using enum TQGameNetwork::eGameNetworkLoginState;

constexpr int kUnlockedPercent = 100;

GamesClient::OnScreenClosed ScreenAnswerHandler(std::string_view logPrefix) {
    // The capture holds a view, not a copy, so the text must outlive the callback; the string
    // literals passed here do.
    return [logPrefix](GamesScreenStatus status) {
        Log::Info("{}: {}", logPrefix, EnumToString(status));
        // Saving userLogout makes later Login calls return early.
        if (status == GamesScreenStatus::NotAuthorized)
            TQGameNetwork::SetGameNetworkLoginState(userLogout);
    };
}

} // namespace

void TQGameNetworkAndroid::Describe(TypeBuilder<TQGameNetworkAndroid>& type) {
    type.Name("TQPlugin.TQGameNetworkAndroid").Base<TQGameNetwork>();
}

void TQGameNetworkAndroid::OnBegin() {
    const bool hasSavedGames = PluginDatabase::Instance()->CurrentPlatformDefinition().cloudEnabled;
    Log::Info("Saved games are {}.", hasSavedGames ? "enabled" : "disabled");
    GamesClient::Instance().Initialize(hasSavedGames);
    // Set only after Initialize, since it opens the client to Login, Logout and IsAuthenticated.
    m_isInstanceInitialized = true;
    Log::Info("The games-service client is set up and active.");
    LogInitialized();
}

void TQGameNetworkAndroid::Login() {
    if (m_isChangingLoginState || !m_isInstanceInitialized)
        return;
    Log::Info("TQGameNetworkAndroid::Login");
    GamesClient::Instance().SetDebugLogEnabled(true);
    // A saved userLogout stops the login before the client is asked, until another state is
    // stored.
    if (GameNetworkLoginState() == userLogout)
        return;

    // Set before the call: if the answer came during it, setting the flag afterwards would leave
    // it true and block later logins.
    m_isChangingLoginState = true;
    Log::Info("Authentication Call");
    GamesClient::Instance().Authenticate(*this, [this](bool succeeded) { OnLoginAnswered(succeeded); });
}

void TQGameNetworkAndroid::OnLoginAnswered(bool succeeded) {
    // Cleared before any event is raised, so a listener can already start another login.
    m_isChangingLoginState = false;
    Log::Info("Authenticated:{}", BoolText(succeeded));
    if (succeeded) {
        // Listeners run before the new state is stored, so they still read the earlier one from
        // GameNetworkLoginState().
        playerAuthenticated();
        SetGameNetworkLoginState(userLogin);
        return;
    }
    playerFailedToAuthenticate("");
    // Someone who has signed in before is tried again at the next start.
    if (GameNetworkLoginState() == none)
        SetGameNetworkLoginState(userLogout);
}

void TQGameNetworkAndroid::Logout() {
    Log::Info("TQGameNetworkAndroid::Logout");
    SetGameNetworkLoginState(userLogout);
    if (m_isInstanceInitialized)
        GamesClient::Instance().SignOut();
}

bool TQGameNetworkAndroid::IsAuthenticated() const {
    // The flag is tested first, so the client is not touched before OnBegin has run.
    return m_isInstanceInitialized && GamesClient::Instance().IsAuthenticated();
}

std::string TQGameNetworkAndroid::GetPlayerAlias() const {
    return IsAuthenticated() ? GamesClient::Instance().DisplayName() : EMPTY_PLAYER_ALIAS;
}

bool TQGameNetworkAndroid::RequireSignIn() const {
    if (IsAuthenticated())
        return true;
    // The caller then drops its request; nothing is queued for after a sign-in.
    OnNotAuthenticatedEvent.Raise();
    return false;
}

void TQGameNetworkAndroid::ShowLeaderboard(const std::string& aID) {
    if (RequireSignIn())
        GamesClient::Instance().ShowLeaderboard(*this, aID, ScreenAnswerHandler("OnLeaderboardUIResult"));
}

void TQGameNetworkAndroid::ShowAchievements() {
    if (RequireSignIn())
        GamesClient::Instance().ShowAchievements(*this, ScreenAnswerHandler("OnAchievementsUIResult"));
}

void TQGameNetworkAndroid::ReportLeaderboardScore(std::int64_t aScore, const std::string& aID) {
    Log::Info("ReportLeaderboardScore: {}:{}", aID, aScore);
    if (!RequireSignIn())
        return;
    // The id is captured by copy, because the caller's string may be gone when the answer arrives.
    GamesClient::Instance().ReportScore(*this, aID, aScore, [this, aID](bool succeeded) {
        Log::Info("ReportLeaderboardScore:{}", BoolText(succeeded));
        if (succeeded)
            reportScoreFinished(aID);
        else
            reportScoreFailed(aID);
    });
}

void TQGameNetworkAndroid::ReportAchievements(const std::string& aID) {
    if (!RequireSignIn())
        return;
    Log::Info("ReportAchievements: {}", aID);
    GamesClient::Instance().ReportProgress(*this, aID, kUnlockedPercent, [this, aID](bool succeeded) {
        Log::Error("ReportAchievements:{}", BoolText(succeeded));
        if (succeeded)
            reportAchievementFinished(aID);
        else
            reportAchievementFailed(aID);
    });
}

void TQGameNetworkAndroid::ReportIncrementalAchievements(const std::string& aID, std::int64_t aCurrentSteps,
                                                         std::int64_t /*aTotalSteps*/) {
    if (!RequireSignIn())
        return;
    Log::Info("ReportIncrementalAchievements: {}", aID);
    // The step count is passed on as given and the total is not used. The answer is only logged,
    // so no achievement event follows.
    GamesClient::Instance().IncrementAchievement(*this, aID, aCurrentSteps, [](bool succeeded) {
        Log::Error("ReportIncrementalAchievements:{}", BoolText(succeeded));
    });
}

} // namespace TQPlugin
