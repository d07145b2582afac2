/*
 * Checks when the game network signs a player in, when it stays silent and how score reports end.
 * The constructor turns the service's static events into short words in m_events, and
 * StartAndSignIn() restarts the game and returns the words of one sign-in, while HostFaults makes
 * the host refuse. The outcome of one start carries into the next, because the login state
 * outlives Restart().
 */
#include "PlatformTest.h"
#include "host/HostFaults.h"
#include "platform/games/TQGameNetwork.h"

using namespace testing;
using namespace TQPlugin;
using enum TQGameNetwork::eGameNetworkLoginState;

namespace {

class GameNetworkTest : public PlatformTest {
protected:
    GameNetworkTest() {
        Note(TQGameNetwork::OnLoggedInEvent, "in");
        Note(TQGameNetwork::OnLoginFailedEvent, "failed");
        Note(TQGameNetwork::OnNotAuthenticatedEvent, "refused");
        Note(TQGameNetwork::OnReportScoreSuccessful, "scored");
        Note(TQGameNetwork::OnReportScoreFailed, "lost");
    }

    static TQGameNetwork& Service() { return *Hub().GameNetwork(); }

    std::vector<std::string> StartAndSignIn() {
        Restart();
        Boot(R"({"gameNetworkEnabled": true})");
        Service().Login();
        // The second call comes before the first is answered and must not add a second event.
        Service().Login();
        Step();
        return TakeEvents();
    }
};

TEST_F(GameNetworkTest, SwitchedOffItFailsASignInAtOnce) {
    Boot();
    Service().Login();
    EXPECT_FALSE(Service().IsImplemented());
    EXPECT_EQ(Service().LoginFailedCount(), 1);
    EXPECT_THAT(TakeEvents(), ElementsAre("failed"));
    EXPECT_EQ(TQGameNetwork::GameNetworkLoginState(), none) << "or switching it on later would never sign in";
}

TEST_F(GameNetworkTest, APlayerWhoDeclinesAtFirstIsNotAskedAgain) {
    HostFaults::Set(HostFault::SignInRefused);
    EXPECT_THAT(StartAndSignIn(), ElementsAre("failed"));
    // Silence, not another "failed": the refusal was remembered, so the host is not asked.
    EXPECT_THAT(StartAndSignIn(), IsEmpty());

    Service().ReportLeaderboardScore(1, "board");
    EXPECT_THAT(TakeEvents(), ElementsAre("refused"));
}

TEST_F(GameNetworkTest, APlayerWhoSignedInIsTriedAgainUntilAuthorisationIsLost) {
    EXPECT_THAT(StartAndSignIn(), ElementsAre("in"));
    HostFaults::Set(HostFault::SignInRefused);
    EXPECT_THAT(StartAndSignIn(), ElementsAre("failed"));
    HostFaults::Set(HostFault::SignInRefused, false);
    EXPECT_THAT(StartAndSignIn(), ElementsAre("in"));

    Service().ReportLeaderboardScore(1, "board");
    HostFaults::Set(HostFault::ReportRefused);
    Service().ReportLeaderboardScore(2, "board");
    HostFaults::Set(HostFault::AuthorisationLost);
    Service().ShowLeaderboard("board");
    Step();
    // Showing the leaderboard adds no word of its own; the lost authorisation shows only in the
    // login state.
    EXPECT_THAT(TakeEvents(), ElementsAre("scored", "lost"));
    EXPECT_EQ(TQGameNetwork::GameNetworkLoginState(), userLogout);
}

} // namespace
