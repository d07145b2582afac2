#pragma once

#include "platform/TQPluginBase.h"

namespace TQPlugin {

/// The games service: sign-in, leaderboards and achievements. Answers are events, never exceptions.
/// This base class is what the game gets while the service is switched off.
class TQGameNetwork : public TQPluginBase {
public:
    enum class eGameNetworkLoginState { none, userLogin, userLogout };

    static constexpr const char* EMPTY_PLAYER_ALIAS = "";

    static inline Event<> OnLoggedInEvent;
    static inline Event<> OnLoginFailedEvent;
    static inline Event<> OnNotAvailableEvent;
    static inline Event<> OnNotAuthenticatedEvent;
    static inline Event<> OnReportScoreSuccessful;
    static inline Event<> OnReportScoreFailed;
    static inline Event<> OnReportAchievementSuccessful;
    static inline Event<> OnReportAchievementFailed;

    static void Describe(TypeBuilder<TQGameNetwork>& type);

    /// The player's choice, kept across restarts so that one who declined is not asked again.
    static eGameNetworkLoginState GameNetworkLoginState();
    static void SetGameNetworkLoginState(eGameNetworkLoginState state);

    /// Without a service it fails at once, or start-up would wait out its whole time-out for an answer.
    virtual void Login();
    virtual void Logout() { EmptyMethod(); }
    virtual void ShowLeaderboard(const std::string& /*aID*/) { EmptyMethod(); }
    virtual void ReportLeaderboardScore(std::int64_t /*aScore*/, const std::string& /*aID*/) { EmptyMethod(); }
    virtual void ResetAchievements() { EmptyMethod(); }
    virtual void ReportAchievements(const std::string& /*aID*/) { EmptyMethod(); }
    virtual void ReportIncrementalAchievements(const std::string& /*aID*/, std::int64_t /*aCurrentSteps*/,
                                               std::int64_t /*aTotalSteps*/) {
        EmptyMethod();
    }
    virtual void ShowAchievements() { EmptyMethod(); }
    virtual bool IsAuthenticated() const { return false; }
    virtual std::string GetPlayerAlias() const { return EMPTY_PLAYER_ALIAS; }
    virtual void ShowCompletionBannersForAchievments(bool /*aActive*/) {}

    /// In this run.
    int LoginFailedCount() const { return m_loginFailedCount; }

protected:
    virtual void playerAuthenticated();
    virtual void playerFailedToAuthenticate(const std::string& aError);
    virtual void reportScoreFailed(const std::string& aError);
    virtual void reportScoreFinished(const std::string& aInfo);
    virtual void reportAchievementFinished(const std::string& aIdentifier);
    virtual void reportAchievementFailed(const std::string& aError);

private:
    int m_loginFailedCount = 0;
};

} // namespace TQPlugin
