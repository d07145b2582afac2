#include "server/relay/Matchmaker.h"

#include <map>
#include <set>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace {

using Kind = MatchMessage::Kind;

constexpr std::string_view kZone = "Zone";
constexpr int kPerAddress = 32;

/// A matchmaker with no sockets, counted in and out as the relay counts its connections: a newcomer finds room when
/// there are places left, or when the matchmaker makes some, and one who is cut off leaves as soon as the call that
/// cut it off has returned.
class FullServer {
public:
    explicit FullServer(int places)
        : m_places(places), m_matchmaker(std::string(kZone), places, kPerAddress, [this] { return now; }) {}

    /// The newcomer's id, or nothing when it finds no room. An address "a.b.c.d" is in the network "a.b.c".
    std::optional<int> Connect(const std::string& address) {
        const std::string network = address.substr(0, address.rfind('.'));
        if (m_fromAddress[address] >= kPerAddress ||
            (m_connected >= m_places && !m_matchmaker.MakeRoom("Full", network, address)))
            return LeaveClosed(), std::nullopt;
        ++m_connected;
        ++m_fromAddress[address];
        auto id = std::make_shared<int>();
        const auto heard = [this, id](const MatchMessage& message) {
            if (message.kind == Kind::RoomJoined && message.values.Get<std::int32_t>("users") == 2)
                m_inGame.insert(*id);
            if (message.kind == Kind::LoginFailed || message.kind == Kind::JoinFailed)
                m_toldWhy[*id] = message.values.Get<std::string>("errorMessage");
        };
        *id = m_matchmaker.Enter(
            {.send = heard, .close = [this, id, address] { m_closing.emplace_back(*id, address); }}, network, address);
        LeaveClosed();
        return *id;
    }

    /// Logs in, enters the lobby and hosts or joins a private match under `name`. Whether it is still there.
    bool Seek(int id, bool asHost, const std::string& name) {
        Say(id, {Kind::Login, NetParams().Put("zone", std::string(kZone))});
        Say(id, {Kind::JoinRoom, NetParams().Put("room", std::string(Matchmaker::kLobby))});
        Request(id, asHost ? "host_game" : "join_game",
                NetParams().Put("private", true).Put("game_mode", 0).Put("host_id", name));
        return !IsGone(id);
    }

    void Request(int id, const std::string& command, NetParams params = {}) {
        Say(id, {Kind::Request, NetParams().Put("cmd", command).Put("params", std::move(params))});
    }

    void Ping(int id) { Say(id, {Kind::Ping, NetParams().Put("sent", 0)}); }

    bool IsGone(int id) const { return m_gone.contains(id); }
    /// The last refusal that it was sent, or nothing.
    std::string ToldWhy(int id) const { return m_toldWhy.contains(id) ? m_toldWhy.at(id) : std::string(); }
    /// A guest is told when it has met its host.
    bool HasMet(int guest) const { return m_inGame.contains(guest) && !IsGone(guest); }
    bool IsFull() const { return m_connected >= m_places; }

    Matchmaker::Clock::time_point now;

private:
    void Say(int id, const MatchMessage& message) {
        if (IsGone(id))
            return;
        m_matchmaker.Receive(id, message);
        LeaveClosed();
    }

    void LeaveClosed() {
        for (const auto& [id, address] : m_closing) {
            m_matchmaker.Leave(id);
            m_gone.insert(id);
            --m_connected;
            --m_fromAddress[address];
        }
        m_closing.clear();
    }

    int m_places;
    Matchmaker m_matchmaker;
    int m_connected = 0;
    std::map<std::string, int> m_fromAddress;
    std::vector<std::pair<int, std::string>> m_closing;
    std::set<int> m_gone;
    std::set<int> m_inGame;
    std::map<int, std::string> m_toldWhy;
};

/// Two players who mean to ride together, from one address.
struct Pair {
    std::string name;
    std::string address;
    std::optional<int> host;
    std::optional<int> guest;

    /// Connects both and has them meet and start a run. False when either finds no room.
    bool Meet(FullServer& server) {
        host = server.Connect(address);
        if (!host || !server.Seek(*host, true, name))
            return false;
        guest = server.Connect(address);
        if (!guest || !server.Seek(*guest, false, name) || server.IsGone(*host))
            return false;
        server.Request(*host, "loadLevel");
        server.Request(*host, "sendTransform");
        server.Request(*guest, "sendTransform");
        return IsRiding(server);
    }

    bool IsRiding(const FullServer& server) const {
        return host && guest && !server.IsGone(*host) && server.HasMet(*guest);
    }

    /// As the game does when it finds its opponent gone.
    void Quit(FullServer& server) {
        for (const std::optional<int>& id : {host, guest}) {
            if (id && !server.IsGone(*id))
                server.Request(*id, "disconnect_user");
        }
    }
};

TEST(Matchmaker, ASchoolsRunningMatchesAreCutOnlyWhileItHoldsMoreThanItsShareAndNoPlaceIsIdle) {
    // A school of 60 in 30 matches, from a network of its own, on a server that the attackers' networks fill. The
    // attackers come back round after round, with private hosts that nobody meets, or in pairs of their own; the
    // school's pairs that lose their match try again in every round.
    constexpr int kPlaces = 896;
    constexpr int kSchoolPairs = 30;
    constexpr int kRounds = 40;
    enum class Squatters { IdleHosts, Pairs, Both };
    const struct {
        int networks;
        Squatters squatters;
    } attacks[] = {{8, Squatters::IdleHosts},  {16, Squatters::IdleHosts}, {28, Squatters::IdleHosts},
                   {64, Squatters::IdleHosts}, {8, Squatters::Pairs},      {16, Squatters::Pairs},
                   {28, Squatters::Pairs},     {64, Squatters::Pairs},     {8, Squatters::Both},
                   {16, Squatters::Both},      {28, Squatters::Both},      {64, Squatters::Both}};
    for (const auto& [networks, squatters] : attacks) {
        constexpr const char* kNames[] = {"idle hosts", "pairs", "idle hosts and pairs"};
        const std::string attack = fmt::format("{} networks of {}", networks, kNames[static_cast<int>(squatters)]);
        SCOPED_TRACE(attack);
        FullServer server(kPlaces);
        std::vector<Pair> school;
        for (int number = 0; number < kSchoolPairs; ++number) {
            school.push_back({fmt::format("School{}", number), fmt::format("127.0.0.{}", 1 + number)});
            ASSERT_TRUE(school.back().Meet(server));
        }
        int squats = 0;
        const auto squat = [&](int network) {
            const std::string address = fmt::format("127.1.{}.{}", network, 1 + squats / networks % 16);
            const std::string name = fmt::format("Squat{}", ++squats);
            if (squatters == Squatters::Pairs || (squatters == Squatters::Both && squats % 2 == 0)) {
                Pair{name, address}.Meet(server);
            } else if (const std::optional<int> host = server.Connect(address)) {
                server.Seek(*host, true, name);
            }
        };
        for (int network = 0; !server.IsFull(); network = (network + 1) % networks)
            squat(network);

        std::set<std::string> lost;
        for (int round = 0; round < kRounds; ++round) {
            for (int network = 0; network < networks; ++network)
                squat(network);
            for (Pair& pair : school) {
                if (pair.IsRiding(server))
                    continue;
                lost.insert(pair.name);
                pair.Quit(server);
                pair.Meet(server);
            }
        }
        const auto riding = std::ranges::count_if(school, [&](const Pair& pair) { return pair.IsRiding(server); });
        const int share = std::max(kPerAddress, kPlaces / (networks + 1));
        std::printf("%s: the school lost %zu matches, and %td pairs were still out at the end\n", attack.c_str(),
                    lost.size(), kSchoolPairs - riding);
        if (squatters == Squatters::IdleHosts) {
            EXPECT_EQ(lost.size(), 0U) << "idle places go first, whichever network holds them";
        }
        EXPECT_GE(riding, std::min(kSchoolPairs, share / 2)) << "every network keeps its share";
    }
}

TEST(Matchmaker, AGuestOnAFullServerTakesAnIdlePlaceButNeverThatOfTheHostItHasComeFor) {
    // A school in matches, over its share or not; a household's host waits for its friend, who comes from the same
    // address or from another of the household's network; another network holds one idle host besides its matches.
    const struct {
        int places;
        int schoolPairs;
        std::string guestAddress;
    } cases[] = {{96, 32, "127.0.1.1"}, {96, 32, "127.0.1.2"}, {64, 16, "127.0.1.1"}, {64, 16, "127.0.1.2"}};
    for (const auto& [places, schoolPairs, guestAddress] : cases) {
        SCOPED_TRACE(
            fmt::format("{} places, a school of {} pairs, the guest at {}", places, schoolPairs, guestAddress));
        FullServer server(places);
        for (int number = 0; number < schoolPairs; ++number)
            ASSERT_TRUE(Pair({fmt::format("School{}", number), fmt::format("127.0.0.{}", 1 + number)}).Meet(server));
        for (int number = 0; number < 15; ++number)
            ASSERT_TRUE(Pair({fmt::format("Club{}", number), fmt::format("127.0.2.{}", 1 + number)}).Meet(server));
        Pair household{"Home", "127.0.1.1"};
        household.host = server.Connect(household.address);
        server.Seek(*household.host, true, household.name);
        const int idle = *server.Connect("127.0.2.1");
        server.Seek(idle, true, "Nobody");
        ASSERT_TRUE(server.IsFull());

        household.guest = server.Connect(guestAddress);
        ASSERT_TRUE(household.guest);
        server.Seek(*household.guest, false, household.name);
        EXPECT_TRUE(household.IsRiding(server));
        EXPECT_TRUE(server.IsGone(idle)) << "before any running match is cut";
    }
}

TEST(Matchmaker, APrivateNameIsHeldOnlyWhileItsHostCanStillBeMet) {
    using namespace std::chrono_literals;
    FullServer server(64);
    const auto host = [&](const std::string& address) {
        const int id = *server.Connect(address);
        server.Seek(id, true, "Anna");
        return id;
    };
    const auto isRefused = [&](int id) { return server.ToldWhy(id).find("hosted") != std::string::npos; };
    const auto waitPinging = [&](int id, Matchmaker::Clock::duration wait) {
        for (const auto until = server.now + wait; server.now < until; server.now += 1s)
            server.Ping(id);
    };

    // A stranger under a friend's name keeps it no longer than a game waits to be met, however it pings.
    const int stranger = host("127.0.9.1");
    waitPinging(stranger, Matchmaker::kNameHold - 1s);
    EXPECT_TRUE(isRefused(host("127.0.0.1"))) << "while the stranger's game may still be met";
    waitPinging(stranger, 1s);
    const int anna = host("127.0.0.1");
    EXPECT_FALSE(isRefused(anna));
    EXPECT_TRUE(server.IsGone(stranger));
    EXPECT_NE(server.ToldWhy(stranger), "");
    const int friendOfAnna = *server.Connect("127.0.1.1");
    server.Seek(friendOfAnna, false, "Anna");
    EXPECT_TRUE(server.HasMet(friendOfAnna));

    // A host keeps its name while it has a guest, and for as long again once the guest has gone.
    server.now += 10 * Matchmaker::kNameHold;
    EXPECT_TRUE(isRefused(host("127.0.9.1")));
    server.Request(friendOfAnna, "disconnect_user");
    waitPinging(anna, Matchmaker::kNameHold - 1s);
    EXPECT_TRUE(isRefused(host("127.0.9.1")));
    server.now += 1s;
    EXPECT_FALSE(isRefused(host("127.0.9.1")));
    EXPECT_TRUE(server.IsGone(anna));
}

} // namespace
