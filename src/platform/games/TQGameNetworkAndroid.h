#pragma once

#include "platform/games/TQGameNetwork.h"

namespace TQPlugin {

/// Drives the games-service client. While the player is not signed in, every leaderboard and achievement operation
/// raises OnNotAuthenticatedEvent instead.
class TQGameNetworkAndroid : public TQGameNetwork {
public:
    static void Describe(TypeBuilder<TQGameNetworkAndroid>& type);

    void OnBegin() override;
    bool IsImplemented() const override { return true; }

    /// Does nothing for a player who has signed out or declined.
    void Login() override;
    void Logout() override;
    bool IsAuthenticated() const override;
    std::string GetPlayerAlias() const override;

    void ShowLeaderboard(const std::string& aID) override;
    void ShowAchievements() override;
    void ReportLeaderboardScore(std::int64_t aScore, const std::string& aID) override;
    void ReportAchievements(const std::string& aID) override;
    void ReportIncrementalAchievements(const std::string& aID, std::int64_t aCurrentSteps,
                                       std::int64_t aTotalSteps) override;

private:
    void OnLoginAnswered(bool succeeded);
    bool RequireSignIn() const;

    bool m_isInstanceInitialized = false;
    bool m_isChangingLoginState = false;
};

} // namespace TQPlugin
