/*
 * Compares the tables that a replicated object logs with those handed to a network connection.
 * Balloon changes its height in each tick, FakeNetwork keeps what was sent, and TablesLoggedIn
 * counts the matching log entries over a stretch of simulated time.
 */
#include <ranges>

#include "framework/FakeNetwork.h"
#include "framework/Types.h"
#include "framework2/Types.h"
#include "framework2/network/TQReplicatedBehaviour.h"
#include "framework2/session/TQWorldInfo.h"
#include "support/EngineTest.h"

namespace {

using namespace TQGameplay;
using FakeNetwork = Shared::FakeConnection<TQMultiplayerInterface>;

/// Rises all the time, so that both of its paths always have something to send.
struct Balloon : TQReplicatedBehaviour {
    static void Describe(TypeBuilder<Balloon>& type) {
        type.Name("Balloon").Base<TQReplicatedBehaviour>().Field("height", &Balloon::height, kUnreliable);
    }
    void Tick() override { height += Time::Delta(); }

    float height = 0.0f;
};

class SecondReplicationTest : public EngineTest {
protected:
    SecondReplicationTest() {
        RegisterFrameworkTypes();
        RegisterFramework2Types();
        RegisterTypes<Balloon>();
    }

    std::size_t TablesLoggedIn(float seconds) {
        // The length of the log beforehand limits the count to entries added during this run. The
        // line break in the search text belongs to the entry itself, which spans several lines.
        const std::size_t before = LogLines().size();
        RunFor(seconds);
        return static_cast<std::size_t>(
            std::ranges::count_if(LogLines() | std::views::drop(before),
                                  [](const std::string& line) { return line.find("Sent\n") != std::string::npos; }));
    }
};

TEST_F(SecondReplicationTest, OnlyTheTablesSentOverTheNetworkAreLogged) {
    Make(R"({"components": {"Balloon": {"LogNetUpdates": true, "netAuthority": "Owner"}}})");
    EXPECT_EQ(TablesLoggedIn(1.0f), 0u) << "the replay's tables are not logged";

    const auto network = std::make_shared<FakeNetwork>(eNetworkMode::Server);
    // The connection is new, so its list and the log count cover the same second. Requiring more
    // than two tables keeps the comparison from passing with nothing sent and nothing logged.
    TQWorldInfo::Instance()->SetNetworkInterface(network);
    const std::size_t logged = TablesLoggedIn(1.0f);
    EXPECT_GT(network->sent.size(), 2u);
    EXPECT_EQ(logged, network->sent.size());
}

} // namespace
