#include "server/relay/MatchRelay.h"

#include <filesystem>
#include <list>
#include <netinet/in.h>
#include <unistd.h>

#include "engine/core/Random.h"
#include "engine/net/match/MatchClient.h"
#include "support/EngineTest.h"

namespace {

using Kind = MatchMessage::Kind;

using testing::ElementsAre;
using testing::IsEmpty;

struct Wish {
    bool isPrivate = false;
    int mode = 0;
    std::string hostName;
};

/// A real client that notes what it hears.
struct Rider : MatchClient {
    Rider() {
        connection.Subscribe(nullptr, [this](bool made, const std::string&) { lost = !made; });
        connectionLost.Subscribe(nullptr, [this] { lost = true; });
        response.Subscribe(nullptr, [this](const std::string& command, const NetParams& params) {
            heard.push_back(fmt::format("{} from {}", command, params.Get<std::int32_t>("id")));
        });
    }

    bool InGame() const { return LastJoinedRoom() && LastJoinedRoom()->isGame; }
    std::string Said(std::string_view command) const { return fmt::format("{} from {}", command, MySelf()->id); }

    std::vector<std::string> heard;
    bool lost = false;
};

class MatchRelayTest : public EngineTest {
protected:
    bool Await(const std::function<bool()>& condition) {
        return AwaitReal([&] {
            std::ranges::for_each(m_riders, &Rider::Pump);
            return condition();
        });
    }

    Rider& Connected() {
        Rider& rider = m_riders.emplace_back();
        rider.Connect("127.0.0.1", m_port);
        EXPECT_TRUE(Await([&] { return rider.IsConnected() || rider.lost; }));
        return rider;
    }

    /// Returns once the server has dealt with all that the rider has sent, and the rider with all that it had been
    /// sent.
    void Settle(Rider& rider) {
        rider.JoinRoom("Nowhere");
        EXPECT_TRUE(Await([&] { return !rider.IsJoining(); }));
    }

    Rider& Seek(const char* command, const Wish& wish = {}) {
        Rider& rider = Connected();
        rider.Login(RelayOptions().zone);
        rider.JoinRoom("The Lobby");
        EXPECT_TRUE(Await([&] { return !rider.IsJoining(); }));
        rider.Request(
            command,
            NetParams().Put("private", wish.isPrivate).Put("game_mode", wish.mode).Put("host_id", wish.hostName));
        bool answered = false;
        rider.joinFailed.Subscribe(&m_owner, [&](const std::string&) { answered = true; });
        rider.JoinRoom("Nowhere");
        EXPECT_TRUE(Await([&] { return answered; }));
        rider.joinFailed.Unsubscribe(&m_owner);
        return rider;
    }

    void Quit(Rider& rider) {
        rider.Request("disconnect_user", {});
        EXPECT_TRUE(Await([&] { return rider.lost; }));
    }

    /// Sends raw bytes, and waits for the server to hang up.
    void ExpectCutOff(const NetBytes& bytes) {
        const int raw = socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address{AF_INET, htons(m_port), {htonl(INADDR_LOOPBACK)}};
        ASSERT_EQ(connect(raw, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        send(raw, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        EXPECT_TRUE(Await([raw] {
            char answer[256];
            const ssize_t count = recv(raw, answer, sizeof answer, MSG_DONTWAIT);
            return count == 0 || (count < 0 && errno != EAGAIN);
        }));
        close(raw);
    }

    std::optional<MatchRelay> m_relay{RelayOptions{.port = 0}};
    int m_port = m_relay->Port();
    std::list<Rider> m_riders;
};

TEST_F(MatchRelayTest, GuestsMeetOnlyTheHostsTheyAskFor) {
    const struct {
        Wish host, guest;
        bool meet;
    } cases[] = {
        {{false, 1}, {false, 1}, true},
        {{false, 1}, {false, 3}, true},
        {{false, 1}, {false, 2}, false},
        {{true, 0, "Zoey"}, {true, 3, " zoey"}, true},
        {{true, 0, "Zoey"}, {true, 0, "Fred"}, false},
        {{true, 0, "Zoey"}, {false, 3}, false},
        {{false, 0, "Zoey"}, {true, 0, "Zoey"}, false},
    };
    for (const auto& [hostWish, guestWish, meet] : cases) {
        Rider& host = Seek("host_game", hostWish);
        Rider& guest = Seek("join_game", guestWish);
        EXPECT_EQ(guest.InGame(), meet) << "case " << (m_riders.size() / 2);
        EXPECT_THAT(host.LastJoinedRoom()->name, testing::HasSubstr(host.MySelf()->name));
        EXPECT_THAT(guest.LastJoinedRoom()->name, testing::Not(testing::HasSubstr(guest.MySelf()->name)));
        Quit(guest);
        Quit(host);
    }
}

TEST_F(MatchRelayTest, AGuestWaitsForAHostAndMessagesStayInTheirRoom) {
    Rider& guest = Seek("join_game");
    Rider& host = Seek("host_game");
    Rider& bystander = Seek("host_game");
    ASSERT_TRUE(Await([&] { return guest.InGame(); }));

    guest.Request("sendTransform", NetParams().Put("id", 999));
    guest.Request("heartbeat", {});
    guest.Request("sendEndGame", {});
    Settle(guest);
    Settle(host);
    Settle(bystander);
    EXPECT_THAT(host.heard, ElementsAre(guest.Said("data"), guest.Said("heartbeat"), guest.Said("endgame")));
    EXPECT_THAT(guest.heard, IsEmpty());
    EXPECT_THAT(bystander.heard, IsEmpty());
}

TEST_F(MatchRelayTest, TheLargestRequestThatTheServerTakesReachesTheOpponent) {
    Rider& guest = Seek("join_game");
    Rider& host = Seek("host_game");
    ASSERT_TRUE(Await([&] { return guest.InGame(); }));

    // The server passes "startCountDown" on under a name as long, and "sendTransform" under a shorter one.
    for (const char* command : {"sendTransform", "startCountDown"}) {
        // As deep as a client may nest values, and as long as a client may send.
        NetParams params;
        for (int level = 1; level < MatchMessage::kFromClient.depth; ++level)
            params = NetParams().Put("inner", std::move(params));
        const auto bodySize = [&](const NetParams& values) {
            NetBytes frame;
            MatchMessage{Kind::Request, NetParams().Put("cmd", std::string(command)).Put("params", values)}
                .AppendFrameTo(frame);
            return frame.size() - MatchMessage::kHeaderSize;
        };
        const std::size_t emptySize = bodySize(NetParams(params).Put("payload", NetBytes()));
        params.Put("payload", NetBytes(MatchMessage::kFromClient.bodySize - emptySize, 7));
        ASSERT_EQ(bodySize(params), MatchMessage::kFromClient.bodySize);
        host.Request(command, params);
    }
    Settle(host);
    EXPECT_TRUE(Await([&] { return guest.heard.size() == 2 || guest.lost; }));
    EXPECT_FALSE(guest.lost);
    EXPECT_THAT(guest.heard, ElementsAre(host.Said("data"), host.Said("startcountdown")));
}

TEST_F(MatchRelayTest, TheHostsInfoWaitsForWhoeverStays) {
    Rider& host = Seek("host_game");
    host.Request("sendUserInfo", {});
    Settle(host);
    Quit(Seek("join_game"));

    Rider& guest = Seek("join_game");
    ASSERT_TRUE(Await([&] { return !guest.heard.empty(); }));
    EXPECT_THAT(guest.heard, ElementsAre(host.Said("userinfo")));

    Quit(host);
    EXPECT_TRUE(Await([&] { return guest.lost; })) << "no level will ever come";
}

TEST_F(MatchRelayTest, WhoeverBreaksTheProtocolIsCutOffAndTheMatchGoesOn) {
    Rider& host = Seek("host_game");
    Rider& guest = Seek("join_game");

    NetBytes beforeLogin;
    MatchMessage{MatchMessage::Kind::Request,
                 NetParams().Put("cmd", std::string("sendTransform")).Put("params", NetParams())}
        .AppendFrameTo(beforeLogin);
    ExpectCutOff(beforeLogin);
    ExpectCutOff({0xFF, 0xFF, 0xFF, 0x7F});
    ExpectCutOff({3, 0, 0, 0, 0, 9, 9});
    Rider& vandal = Seek("host_game");
    vandal.Request("no such command", {});
    EXPECT_TRUE(Await([&] { return vandal.lost; }));

    host.Request("sendTransform", {});
    EXPECT_TRUE(Await([&] { return !guest.heard.empty(); }));
}

TEST_F(MatchRelayTest, NothingThatFollowsAFaultIsActedOn) {
    Rider& guest = Seek("join_game");

    NetBytes bytes;
    const auto append = [&bytes](MatchMessage::Kind kind, NetParams values) {
        MatchMessage{kind, std::move(values)}.AppendFrameTo(bytes);
    };
    const auto request = [](std::string command, NetParams params) {
        return NetParams().Put("cmd", std::move(command)).Put("params", std::move(params));
    };
    append(MatchMessage::Kind::Login, NetParams().Put("zone", RelayOptions().zone));
    append(MatchMessage::Kind::JoinRoom, NetParams().Put("room", std::string("The Lobby")));
    append(MatchMessage::Kind::Request, request("no such command", {}));
    append(MatchMessage::Kind::Request,
           request("host_game", NetParams().Put("private", false).Put("game_mode", 0).Put("host_id", std::string())));
    ExpectCutOff(bytes);

    Settle(guest);
    EXPECT_FALSE(guest.InGame());
    EXPECT_FALSE(guest.lost);
    Seek("host_game");
    EXPECT_TRUE(Await([&] { return guest.InGame(); }));
}

TEST_F(MatchRelayTest, AClientHearsOfAServerThatDiesOrIsNotThere) {
    Rider& rider = Seek("host_game");
    m_relay.reset();
    EXPECT_TRUE(Await([&] { return rider.lost; }));
    EXPECT_TRUE(Connected().lost);
}

TEST_F(MatchRelayTest, AClientThatIsLetGoTakesItsThreadAlong) {
    const auto threads = [] {
        return std::ranges::distance(std::filesystem::directory_iterator("/proc/self/task"),
                                     std::filesystem::directory_iterator());
    };
    const auto before = threads();
    Seek("host_game");
    m_riders.emplace_back().Connect("127.0.0.1", m_port);
    EXPECT_GT(threads(), before);
    m_riders.clear();
    EXPECT_EQ(threads(), before) << "in a match, and still connecting";
}

TEST(MatchMessage, DamagedBytesNeverCrashTheDecoder) {
    NetBytes frame;
    const NetParams inner = NetParams().Put("payload", NetBytes{1, 2, 3}).Put("isReliable", true).Put("id", -5);
    MatchMessage{MatchMessage::Kind::Response, NetParams().Put("cmd", std::string("data")).Put("params", inner)}
        .AppendFrameTo(frame);
    const NetBytes body(frame.begin() + MatchMessage::kHeaderSize, frame.end());
    const MatchMessage::Limits& limits = MatchMessage::kFromServer;
    EXPECT_EQ(MatchMessage::Decode(body, limits)->values.Get<NetParams>("params").Get<std::int32_t>("id"), -5);

    for (std::size_t size = 0; size < body.size(); ++size)
        EXPECT_FALSE(MatchMessage::Decode(std::span(body).first(size), limits)) << size;
    Random random(1);
    for (int round = 0; round < 20000; ++round) {
        NetBytes damaged = body;
        damaged[random.Range(0, static_cast<int>(body.size()))] = static_cast<std::uint8_t>(random.Next());
        MatchMessage::Decode(damaged, limits);
    }
}

} // namespace
