/*
 * Exercises the match relay over real loopback sockets, from how hosts and guests are paired to
 * how it copes with silent, faulty and too many connections. Riders are real clients that run only
 * while a test waits: `Await` runs the `m_meanwhile` hook, pumps the riders and then checks its
 * condition, so progress on the test's side depends on it. Intruders are plain sockets whose
 * replies are gathered by `HungUp` and decoded afterwards from the bytes kept. Both live in lists,
 * because callbacks and tests hold references to them while more are added. The basic tests run
 * the relay inside the test process, the flood tests talk to a server process with a limit on open
 * files, and the last test feeds the message decoder alone.
 */
#include "server/relay/MatchRelay.h"

#include <arpa/inet.h>
#include <array>
#include <fcntl.h>
#include <filesystem>
#include <list>
#include <netinet/in.h>
#include <set>
#include <unistd.h>

#include "../ServerProcess.h"
#include "engine/core/Random.h"
#include "engine/net/match/MatchClient.h"
#include "support/EngineTest.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Kind = MatchMessage::Kind;

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// What a player asks for, sent as "private", "game_mode" and "host_id" by both `Seek` and `Enter`.
// The defaults ask for a public match of mode 0 with no name, so two players with default wishes
// can meet.
struct Wish {
    bool isPrivate = false;
    int mode = 0;
    std::string hostName;
};

/// A real client that notes what it hears.
struct Rider : MatchClient {
    // The callbacks capture `this`, so a rider must stay where it was built; `m_riders` is a list
    // for that reason. A connection that is made sets `lost` back to false, while a failed attempt
    // and a later break both set it.
    Rider() {
        connection.Subscribe(nullptr, [this](bool made, const std::string&) { lost = !made; });
        connectionLost.Subscribe(nullptr, [this] { lost = true; });
        loginFailed.Subscribe(nullptr, [this](const std::string& cause) { refusal = cause; });
        joinFailed.Subscribe(nullptr, [this](const std::string& cause) { joinRefusals.push_back(cause); });
        response.Subscribe(nullptr, [this](const std::string& command, const NetParams& params) {
            heard.push_back(fmt::format("{} from {}", command, params.Get<std::int32_t>("id")));
        });
    }

    bool InGame() const { return LastJoinedRoom() && LastJoinedRoom()->isGame; }
    // Builds the text that another rider notes in `heard` for a message from this one, for example
    // "data from 7" if its id is 7. It uses the id this rider was given, not one that it may have
    // put into its own request.
    std::string Said(std::string_view command) const { return fmt::format("{} from {}", command, MySelf()->id); }

    std::vector<std::string> heard;
    std::vector<std::string> joinRefusals;
    bool lost = false;
    std::string refusal;
};

class MatchRelayTest : public EngineTest {
protected:
    // An `Intruder` does not close its socket itself, so those that `Forget` has not closed are
    // closed here. The members then go in reverse order, which ends the riders before the relay
    // they talk to.
    ~MatchRelayTest() override {
        for (const Intruder& intruder : m_intruders)
            close(intruder.socket);
    }

    /// Serves with these limits from now on.
    void Restart(RelayOptions options) {
        // The old relay is gone before the new one starts, and riders connected to it are lost, so
        // this belongs at the start of a test. The port is read again because options with port 0
        // do not say which one the relay got.
        m_relay.reset();
        m_relay.emplace(std::move(options));
        m_port = m_relay->Port();
    }

    /// Gives up after `m_patience`.
    bool Await(const std::function<bool()>& condition) {
        // `AwaitReal` stops either when the condition holds or when the time is up, and `met`
        // tells the two apart. The condition comes last in a round, so it sees what the hook and
        // the pumping have just brought in. The hook must not call `Await` itself, since that
        // would run the hook again from within.
        const Clock::time_point deadline = Clock::now() + m_patience;
        bool met = false;
        return AwaitReal([&] {
                   if (m_meanwhile)
                       m_meanwhile();
                   std::ranges::for_each(m_riders, &Rider::Pump);
                   met = condition();
                   return met || Clock::now() > deadline;
               }) &&
               met;
    }

    // Returns the rider even if no connection was made, with `lost` set, so that a test can also
    // look at a failed attempt.
    Rider& Connected() {
        Rider& rider = m_riders.emplace_back();
        rider.Connect("127.0.0.1", m_port);
        EXPECT_TRUE(Await([&] { return rider.IsConnected() || rider.lost; }));
        return rider;
    }

    /// Returns once the server has dealt with all that the rider has sent, and the rider with all that it had been
    /// sent.
    void Settle(Rider& rider) {
        // The refusal of a room that does not exist serves as a marker: it is answered after the
        // requests sent earlier on the same connection, and reaches the rider after what the
        // server had sent it before. Each call adds an entry to `joinRefusals`.
        rider.JoinRoom("Nowhere");
        EXPECT_TRUE(Await([&] { return !rider.IsJoining(); }));
    }

    // Takes a rider through the whole path of connecting, logging in, entering the lobby and
    // asking for a match. On return the server has dealt with the request, so a caller can check
    // at once whether a guest got into a game. A guest that found no host is still waiting then.
    Rider& Seek(const char* command, const Wish& wish = {}) {
        Rider& rider = Connected();
        rider.Login(RelayOptions().zone);
        rider.JoinRoom("The Lobby");
        EXPECT_TRUE(Await([&] { return !rider.IsJoining(); }));
        rider.Request(
            command,
            NetParams().Put("private", wish.isPrivate).Put("game_mode", wish.mode).Put("host_id", wish.hostName));
        bool answered = false;
        // The callback refers to the local `answered`, so it has to be unsubscribed before the
        // method returns. It has its own owner, which lets it go without touching the
        // subscriptions that the rider made for itself.
        rider.joinFailed.Subscribe(&m_owner, [&](const std::string&) { answered = true; });
        rider.JoinRoom("Nowhere");
        EXPECT_TRUE(Await([&] { return answered; }));
        rider.joinFailed.Unsubscribe(&m_owner);
        return rider;
    }

    // Waits until the connection has ended, but leaves the rider in `m_riders`, so its reference
    // and its notes stay usable.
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
        // Reading without blocking lets the riders be pumped in the meantime. A count of 0 is an
        // orderly close, and an error other than EAGAIN, such as a reset, counts as a hang-up too.
        // Bytes that the server sends first are read and dropped, and the wait goes on.
        EXPECT_TRUE(Await([raw] {
            char answer[256];
            const ssize_t count = recv(raw, answer, sizeof answer, MSG_DONTWAIT);
            return count == 0 || (count < 0 && errno != EAGAIN);
        }));
        close(raw);
    }

    /// Values within values, as deep as `levels` below the params of a request.
    static NetParams Nested(int levels) {
        // Builds from the inside out: 0 levels give empty params, and 2 levels give an "inner"
        // that holds an "inner" that is empty.
        NetParams params;
        for (int level = 0; level < levels; ++level)
            params = NetParams().Put("inner", std::move(params));
        return params;
    }

    /// A request to pass `params` on, with a payload that makes its body `bodySize` bytes long.
    static MatchMessage Padded(const char* command, NetParams params, std::size_t bodySize) {
        // `request` is called twice, so it copies `params` instead of moving them. The first call
        // measures the body with an empty payload, and the payload then fills the rest: if the
        // empty one took 60 bytes, a body of 1000 would need 940. `bodySize` must not be smaller
        // than the empty body, because the subtraction is unsigned and would wrap around.
        const auto request = [&](NetBytes payload) {
            return MatchMessage{
                Kind::Request,
                NetParams().Put("cmd", std::string(command)).Put("params", NetParams(params).Put("payload", payload))};
        };
        const auto sizeOf = [](const MatchMessage& message) {
            NetBytes frame;
            message.AppendFrameTo(frame);
            return frame.size() - MatchMessage::kHeaderSize;
        };
        MatchMessage padded = request(NetBytes(bodySize - sizeOf(request({})), 7));
        EXPECT_EQ(sizeOf(padded), bodySize);
        return padded;
    }

    /// A connection of our own making, which reads only when asked to.
    struct Intruder {
        // The socket is a plain descriptor that copies would share. It is closed by `Forget` or by
        // the fixture's destructor, not by the intruder.
        int socket = -1;
        std::string address; ///< that it connects from
        NetBytes heard;
        bool isHungUp = false; ///< by the server
    };

    /// A connection that has sent nothing yet.
    Intruder& Open(const std::string& address, int port) {
        // Binding to another address of the loopback range before connecting makes the server see
        // a client from there, with a source port that the system picks. The socket turns
        // non-blocking only after `connect`, which can therefore finish the handshake first;
        // `HungUp` relies on reads that do not block.
        Intruder& intruder = m_intruders.emplace_back(Intruder{socket(AF_INET, SOCK_STREAM, 0), address});
        sockaddr_in from{AF_INET, 0, {}};
        inet_pton(AF_INET, address.c_str(), &from.sin_addr);
        const sockaddr_in to{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(bind(intruder.socket, reinterpret_cast<const sockaddr*>(&from), sizeof from), 0);
        EXPECT_EQ(connect(intruder.socket, reinterpret_cast<const sockaddr*>(&to), sizeof to), 0);
        fcntl(intruder.socket, F_SETFL, O_NONBLOCK);
        return intruder;
    }

    /// How many the server has hung up on.
    int HungUp() {
        // Also the only place where intruders read, so call it before looking at `heard` through
        // `IsLoggedIn`, `IsInGame` or `LastRefusal`. What arrived before the hang-up is read
        // first, which keeps a parting reason. The flag stays set once it is, and the result
        // counts all intruders in the list, not just the latest to be cut off.
        for (Intruder& intruder : m_intruders) {
            std::uint8_t chunk[512];
            ssize_t count = 0;
            while (!intruder.isHungUp && (count = recv(intruder.socket, chunk, sizeof chunk, 0)) > 0)
                intruder.heard.insert(intruder.heard.end(), chunk, chunk + count);
            intruder.isHungUp |= count == 0 || (count < 0 && errno != EAGAIN);
        }
        return static_cast<int>(std::ranges::count(m_intruders, true, &Intruder::isHungUp));
    }

    /// The whole messages that it has heard, as far as they can be read.
    static std::vector<MatchMessage> Heard(const Intruder& intruder) {
        // Starts from the first byte at every call and changes nothing, so it can be called at any
        // time. A header whose body has not fully arrived ends the walk, and the next call after
        // more reading finds it whole. A body that does not decode is skipped by its stated size,
        // so that the messages behind it are still found.
        std::vector<MatchMessage> messages;
        for (std::span<const std::uint8_t> rest = intruder.heard; rest.size() >= MatchMessage::kHeaderSize;) {
            const std::size_t size = ReadNumber(rest.first<MatchMessage::kHeaderSize>());
            rest = rest.subspan(MatchMessage::kHeaderSize);
            if (rest.size() < size)
                break;
            if (auto message = MatchMessage::Decode(rest.first(size), MatchMessage::kFromServer))
                messages.push_back(std::move(*message));
            rest = rest.subspan(size);
        }
        return messages;
    }

    /// The reason that the server gave last, or none.
    static std::string LastRefusal(const Intruder& intruder) {
        std::string reason;
        for (const MatchMessage& message : Heard(intruder)) {
            if (message.kind == Kind::LoginFailed)
                reason = message.values.Get<std::string>("errorMessage");
        }
        return reason;
    }

    // Looks at all that was ever heard, so it stays true after the server has hung up. Callers
    // that need a live connection check `isHungUp` as well; the same goes for `IsInGame`.
    static bool IsLoggedIn(const Intruder& intruder) {
        return std::ranges::any_of(Heard(intruder),
                                   [](const MatchMessage& message) { return message.kind == Kind::LoggedIn; });
    }

    static bool IsInGame(const Intruder& intruder) {
        return std::ranges::any_of(Heard(intruder), [](const MatchMessage& message) {
            return message.kind == Kind::RoomJoined && message.values.Get<bool>("isGame");
        });
    }

    // The server may have hung up already, and without MSG_NOSIGNAL writing to such a socket would
    // end the test process with SIGPIPE. The result is not looked at, since a hang-up shows in
    // `HungUp`.
    static void Say(const Intruder& intruder, const NetBytes& bytes) {
        send(intruder.socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }

    static void Say(const Intruder& intruder, const MatchMessage& message) {
        NetBytes bytes;
        message.AppendFrameTo(bytes);
        Say(intruder, bytes);
    }

    static MatchMessage Ping() { return {Kind::Ping, NetParams().Put("sent", 0)}; }

    // Only sends the login. Whether the server took it shows later, once `HungUp` has read the
    // answer.
    Intruder& LogIn(const std::string& address) {
        Intruder& intruder = Open(address, m_port);
        Say(intruder, {Kind::Login, NetParams().Put("zone", RelayOptions().zone)});
        return intruder;
    }

    /// Logs in, enters the lobby and asks for a match, as the game does.
    Intruder& Enter(const std::string& address, const char* command, const Wish& wish) {
        // Sends all three messages in a row without waiting for answers, so many intruders can be
        // started quickly. `AwaitMatch` tells how it turned out.
        Intruder& intruder = LogIn(address);
        Say(intruder, {Kind::JoinRoom, NetParams().Put("room", std::string("The Lobby"))});
        NetParams params =
            NetParams().Put("private", wish.isPrivate).Put("game_mode", wish.mode).Put("host_id", wish.hostName);
        Say(intruder, {Kind::Request, NetParams().Put("cmd", std::string(command)).Put("params", std::move(params))});
        return intruder;
    }

    /// Whether it gets into a match before the server hangs up.
    bool AwaitMatch(const Intruder& intruder) {
        // False if time runs out, and also if the server hangs up on an intruder that was already
        // in a match.
        return Await([&] {
                   HungUp();
                   return IsInGame(intruder) || intruder.isHungUp;
               }) &&
               !intruder.isHungUp;
    }

    /// From now on does `action` twice a second while the test waits.
    void Repeat(std::function<void()> action) {
        // Actions add up over several calls and share one timer, which each call starts afresh, so
        // the next round of waiting runs them all at once. The time moves on in fixed steps of 500
        // ms from the last due time, so after a delay the missed turns are made up in the
        // following rounds. What an action refers to must outlive the last wait of the test.
        m_repeated.push_back(std::move(action));
        m_meanwhile = [this, next = Clock::now()]() mutable {
            if (Clock::now() < next)
                return;
            next += 500ms;
            for (const std::function<void()>& action : m_repeated)
                action();
        };
    }

    /// Begins a frame that would take minutes to finish, and from then on sends the next byte of it twice a second
    /// while the test waits.
    void Trickle(const Intruder& intruder) {
        // The 200 begins a header that announces a body of 200 bytes. With the zeros that follow
        // at two a second, the rest of the header and the body need about 100 s, far beyond the
        // limits of a few seconds that the tests set. The intruder must not be forgotten while the
        // test still waits, because the action keeps a reference to it.
        Say(intruder, NetBytes{200});
        Repeat([&intruder] { Say(intruder, NetBytes{0}); });
    }

    /// Closes and forgets those that `isDone` picks, and gives how many.
    std::size_t Forget(const std::function<bool(const Intruder&)>& isDone) {
        // Closes only after `isDone` has seen the intruder, and asks it once for each, so a
        // predicate may collect things as it goes. It must not add intruders, as the list is being
        // walked. References to the erased ones are invalid afterwards.
        return std::erase_if(m_intruders, [&](const Intruder& intruder) {
            const bool isForgotten = isDone(intruder);
            if (isForgotten)
                close(intruder.socket);
            return isForgotten;
        });
    }

    // Must stay declared before `m_port`, whose initial value is read from it.
    std::optional<MatchRelay> m_relay{RelayOptions{.port = 0}};
    int m_port = m_relay->Port();
    std::list<Rider> m_riders;
    std::list<Intruder> m_intruders;
    std::vector<std::function<void()>> m_repeated;
    std::function<void()> m_meanwhile; ///< for each round of waiting
    // Long by default, so that a slow machine does not fail a test. Tests that check a time limit
    // shorten it once their setup is done.
    std::chrono::milliseconds m_patience = 120s;
};

TEST_F(MatchRelayTest, GuestsMeetOnlyTheHostsTheyAskFor) {
    // The rows pin down the matching rules. Public wishes meet by mode: a host of mode 1 meets
    // guests of modes 1 and 3, but not 2. Private wishes meet by name, whatever the mode, and
    // "Zoey" is found by " zoey", so case and outer spaces do not matter. A private and a public
    // wish do not meet, even under the same name.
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
    // The cases share one relay, so both riders leave at the end of each. Otherwise a host or
    // guest left waiting could be paired with a rider of a later case.
    for (const auto& [hostWish, guestWish, meet] : cases) {
        Rider& host = Seek("host_game", hostWish);
        Rider& guest = Seek("join_game", guestWish);
        // Riders that have quit stay in the list, so two more per case give the number of the
        // case: 2 riders mean case 1, and 14 mean case 7.
        EXPECT_EQ(guest.InGame(), meet) << "case " << (m_riders.size() / 2);
        // A game room carries its host's name. The guest's last room is either that one or still
        // the lobby, so in both outcomes it must not bear the guest's own name.
        EXPECT_THAT(host.LastJoinedRoom()->name, testing::HasSubstr(host.MySelf()->name));
        EXPECT_THAT(guest.LastJoinedRoom()->name, testing::Not(testing::HasSubstr(guest.MySelf()->name)));
        Quit(guest);
        Quit(host);
    }
}

TEST_F(MatchRelayTest, APrivateNameIsHostedByOneGameAtATime) {
    // `Seek` itself ends with a refused join, so `joinRefusals` is never empty here. Only the
    // wording tells a name that is taken from that ordinary refusal.
    const auto isRefused = [](const Rider& rider) {
        return std::ranges::any_of(rider.joinRefusals,
                                   [](const std::string& cause) { return cause.find("hosted") != std::string::npos; });
    };
    Rider& anna = Seek("host_game", {true, 0, "Anna"});
    EXPECT_FALSE(isRefused(anna));
    Rider& stranger = Seek("host_game", {true, 0, " anna "});
    EXPECT_TRUE(isRefused(stranger));
    EXPECT_FALSE(isRefused(Seek("host_game", {false, 0, "Anna"}))) << "a public match is found by its mode";

    Rider& friendOfAnna = Seek("join_game", {true, 0, "ANNA"});
    EXPECT_TRUE(friendOfAnna.InGame());
    EXPECT_THAT(friendOfAnna.LastJoinedRoom()->name, testing::HasSubstr(anna.MySelf()->name));
    Rider& late = Seek("host_game", {true, 0, "Anna"});
    EXPECT_TRUE(isRefused(late)) << "while her match goes on";

    Quit(friendOfAnna);
    Quit(anna);
    // The name must be free again once its host has gone, not reserved for the rest of the relay's
    // life.
    EXPECT_FALSE(isRefused(Seek("host_game", {true, 0, "Anna"})));
}

TEST_F(MatchRelayTest, AGuestWaitsForAHostAndMessagesStayInTheirRoom) {
    Rider& guest = Seek("join_game");
    Rider& host = Seek("host_game");
    // Comes after the host, which has then taken the waiting guest. All three have the same wish,
    // so this one is left alone as a host and must hear nothing of the match.
    Rider& bystander = Seek("host_game");
    ASSERT_TRUE(Await([&] { return guest.InGame(); }));

    // The 999 is there to be overruled: the host must hear the guest's real id, as `Said` gives
    // it. The commands also change their names on the way, "sendTransform" to "data" and
    // "sendEndGame" to "endgame".
    guest.Request("sendTransform", NetParams().Put("id", 999));
    guest.Request("heartbeat", {});
    guest.Request("sendEndGame", {});
    // The sender settles first, which proves that the server has handled its requests. Settling
    // the others then brings in whatever was passed on to them, so an empty `heard` means that
    // nothing was sent, not that it is still on its way.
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
        const MatchMessage largest =
            Padded(command, Nested(MatchMessage::kFromClient.depth - 1), MatchMessage::kFromClient.bodySize);
        // `Request` wraps the params in a message again, so only the inner params are taken from
        // the padded one. What the server passes on names the sender's id too, and the guest must
        // still accept it.
        host.Request(command, largest.values.Get<NetParams>("params"));
    }
    Settle(host);
    // Stops early if the guest is lost, which is how a message too large for the client would
    // show, instead of waiting out the full patience.
    EXPECT_TRUE(Await([&] { return guest.heard.size() == 2 || guest.lost; }));
    EXPECT_FALSE(guest.lost);
    EXPECT_THAT(guest.heard, ElementsAre(host.Said("data"), host.Said("startcountdown")));
}

TEST_F(MatchRelayTest, TheHostsInfoWaitsForWhoeverStays) {
    Rider& host = Seek("host_game");
    host.Request("sendUserInfo", {});
    Settle(host);
    // This guest leaves without having sent "sendUserInfo", and the host goes back to waiting.
    // Tests further down send it before the guest leaves, and there the host's match is over for
    // good.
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

    // A well-formed request, so the only thing wrong with it is that no login came before.
    NetBytes beforeLogin;
    MatchMessage{MatchMessage::Kind::Request,
                 NetParams().Put("cmd", std::string("sendTransform")).Put("params", NetParams())}
        .AppendFrameTo(beforeLogin);
    ExpectCutOff(beforeLogin);
    // A header that announces a huge body, with nothing behind it. The server has to hang up on
    // the size alone, as the body never comes.
    ExpectCutOff({0xFF, 0xFF, 0xFF, 0x7F});
    // Here the size is honest, as three bytes are announced and three follow, but they do not
    // decode as a message.
    ExpectCutOff({3, 0, 0, 0, 0, 9, 9});
    // Larger or deeper than a client may send, though no larger than what the server sends.
    for (const MatchMessage& request :
         {Padded("sendTransform", {}, MatchMessage::kFromClient.bodySize + 1),
          Padded("sendTransform", Nested(MatchMessage::kFromClient.depth), MatchMessage::kFromClient.bodySize)}) {
        // A valid login goes first, so that the size or the depth of the request is the only
        // reason left to hang up. The first request is one byte over the limit, the second one
        // level over it at a size that is still allowed.
        NetBytes loggedIn;
        MatchMessage{Kind::Login, NetParams().Put("zone", RelayOptions().zone)}.AppendFrameTo(loggedIn);
        request.AppendFrameTo(loggedIn);
        ExpectCutOff(loggedIn);
    }
    Rider& vandal = Seek("host_game");
    vandal.Request("no such command", {});
    EXPECT_TRUE(Await([&] { return vandal.lost; }));

    host.Request("sendTransform", {});
    EXPECT_TRUE(Await([&] { return !guest.heard.empty(); }));
}

TEST_F(MatchRelayTest, NothingThatFollowsAFaultIsActedOn) {
    Rider& guest = Seek("join_game");

    // All four messages go out in one send, so the last can already be in the server's hands when
    // it finds the fault in the third. If it were acted on, it would host exactly the match that
    // the waiting guest asked for.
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
    // A real host with the same wish shows that the guest was still waiting, and had not merely
    // been dropped from the queue.
    Seek("host_game");
    EXPECT_TRUE(Await([&] { return guest.InGame(); }));
}

TEST_F(MatchRelayTest, AClientHearsOfAServerThatDiesOrIsNotThere) {
    Rider& rider = Seek("host_game");
    m_relay.reset();
    EXPECT_TRUE(Await([&] { return rider.lost; }));
    // Nothing listens on the port any more, so the attempt itself fails and is reported through
    // the same flag as a broken connection.
    EXPECT_TRUE(Connected().lost);
}

TEST_F(MatchRelayTest, AClientThatIsLetGoTakesItsThreadAlong) {
    // Linux lists one entry here for each thread of the process. The relay runs in this process
    // too, so the first count is taken while it is already up and includes its threads.
    const auto threads = [] {
        return std::ranges::distance(std::filesystem::directory_iterator("/proc/self/task"),
                                     std::filesystem::directory_iterator());
    };
    const auto before = threads();
    Seek("host_game");
    // Nobody waits for this connection, so that the rider is destroyed while it may still be being
    // made.
    m_riders.emplace_back().Connect("127.0.0.1", m_port);
    EXPECT_GT(threads(), before);
    // The count is compared right after this without a wait, so a rider's destructor must not
    // return before its thread has ended.
    m_riders.clear();
    EXPECT_EQ(threads(), before) << "in a match, and still connecting";
}

TEST_F(MatchRelayTest, AFrameLeftUnfinishedKeepsNoConnection) {
    constexpr auto kSilenceLimit = 4s;
    Restart({.port = 0, .silenceLimit = kSilenceLimit});
    Rider& waiting = Seek("host_game", {true, 0, "Waiting"});
    Rider& host = Seek("host_game", {true, 0, "Host"});
    // Logged in, hosting, and in a match.
    Trickle(LogIn("127.0.0.1"));
    Trickle(Enter("127.0.0.1", "host_game", {true, 0, "Trickler"}));
    // Becomes the opponent of the rider "Host", so this one trickles from within a running match.
    // Together with the two before it makes the three hang-ups expected below.
    Intruder& guest = Enter("127.0.0.1", "join_game", {true, 0, "Host"});
    ASSERT_TRUE(AwaitMatch(guest));
    Trickle(guest);
    Repeat([&host] { host.Request("sendTransform", {}); });

    // 12 s allow the limit of 4 s to strike with time to spare, yet end long before a trickled
    // frame would be complete. A hang-up can thus only come from the limit.
    m_patience = 3 * kSilenceLimit;
    EXPECT_TRUE(Await([&] { return HungUp() == 3; }));
    EXPECT_FALSE(waiting.lost) << "a player who pings is not silent";
    EXPECT_FALSE(host.lost) << "nor is one who rides";
}

TEST_F(MatchRelayTest, APlayerHasAShortTimeToHostOrJoinHoweverItPings) {
    constexpr auto kSeekTime = 3s;
    Restart({.port = 0, .seekTime = kSeekTime});
    // Taken before anybody connects, so a time measured from here is never longer than what a
    // player has really had.
    const Clock::time_point start = Clock::now();
    Rider& lingering = Connected();
    Rider& hesitant = Connected();
    for (Rider* rider : {&lingering, &hesitant}) {
        rider->Login(RelayOptions().zone);
        rider->JoinRoom("The Lobby");
    }
    Intruder& trickler = LogIn("127.0.0.1");
    // One whole ping before the unfinished frame shows that neither buys more time than the seek
    // time allows.
    Say(trickler, Ping());
    Trickle(trickler);
    ASSERT_TRUE(Await([&] { return !lingering.IsJoining() && !hesitant.IsJoining(); }));

    // The game asks for a match as soon as it is in the lobby. This one lets a third of its time go by first.
    m_patience = 3 * kSeekTime;
    EXPECT_TRUE(Await([&] { return Clock::now() > start + kSeekTime / 3; }));
    // The same fields as a default `Wish`, so that the guest at the end of the test, which asks
    // with the defaults, finds this host.
    hesitant.Request("host_game", NetParams().Put("private", false).Put("game_mode", 0).Put("host_id", std::string()));
    EXPECT_TRUE(Await([&] { return lingering.lost && HungUp() == 1; }));
    EXPECT_THAT(lingering.refusal, Not(IsEmpty()));

    // A host waits for its guest as long as it likes.
    EXPECT_TRUE(Await([&] { return Clock::now() > start + 2 * kSeekTime; }));
    EXPECT_FALSE(hesitant.lost);
    // At least twice the seek time has passed since the start. A guest that meets this host proves
    // that it is still on offer, not merely connected.
    EXPECT_TRUE(Seek("join_game").InGame());
}

TEST_F(MatchRelayTest, AMatchThatPassesOnlyHeartbeatsOrHasLostItsOpponentEndsAtTheSilenceLimit) {
    constexpr auto kSilenceLimit = 3s;
    Restart({.port = 0, .silenceLimit = kSilenceLimit});
    // Each pair plays under a private name of its own, so that no guest ends up with the host of
    // another pair.
    const auto pair = [this](const char* name) {
        Rider& host = Seek("host_game", {true, 0, name});
        Rider& guest = Seek("join_game", {true, 0, name});
        EXPECT_TRUE(guest.InGame()) << name;
        return std::array{&host, &guest};
    };
    // Riders ping by themselves, once a second.
    const std::array pinging = pair("Pinging");
    const std::array beating = pair("Beating");
    const std::array riding = pair("Riding");
    const auto [leftAlone, leaving] = pair("Leaving");
    // Once a guest has sent this, its leaving does not put the host back to waiting. The one left
    // alone is therefore held to the silence limit, although it goes on sending transforms that
    // nobody receives.
    leaving->Request("sendUserInfo", {});
    Settle(*leaving);
    Quit(*leaving);
    Repeat([&] {
        for (Rider* rider : beating)
            rider->Request("heartbeat", {});
        for (Rider* rider : riding)
            rider->Request("sendTransform", {});
        leftAlone->Request("sendTransform", {});
    });

    const Clock::time_point start = Clock::now();
    m_patience = 4 * kSilenceLimit;
    const std::array ended{pinging[0], pinging[1], beating[0], beating[1], leftAlone};
    // Waits for twice the limit even if the others have ended sooner. Only then does the check on
    // the riding pair mean that passing records kept their match alive.
    EXPECT_TRUE(Await([&] {
        return Clock::now() > start + 2 * kSilenceLimit && std::ranges::all_of(ended, &Rider::lost);
    })) << std::ranges::count(ended, false, &Rider::lost)
        << " of them still there";
    EXPECT_FALSE(riding[0]->lost || riding[1]->lost);
}

/// Connections of our own making, from many addresses, against a real server that may open only so many files.
class RelayFloodTest : public MatchRelayTest {
protected:
    static constexpr int kServerFiles = 256;
    /// A pair meets in milliseconds; one that waits for a place that the silent are cut from after 5 s does not. How
    /// fast it meets is a benchmark's figure.
    static constexpr auto kPairMeets = 3s;

    // A single test holds more than 600 sockets, so the process first raises its own limit. The
    // relay that the base class started is dropped, and `m_port` points to the server process
    // instead, which lets the inherited helpers work unchanged.
    RelayFloodTest() {
        AllowManySockets();
        m_relay.reset();
        m_port = m_server.MatchPort();
        // A pair that meets at all meets at once; one that does not, never does.
        m_patience = 3s;
    }

    /// Leaves it silent, or in the middle of a frame, or only pinging.
    void Intrude(const std::string& address, int count) {
        // The three kinds take turns: of 600 connections, 200 stay silent, 200 announce a body of
        // 200 bytes but send only its first, and 200 send one ping. None of them logs in.
        for (int number = 0; number < count; ++number) {
            const Intruder& intruder = Open(address, m_port);
            NetBytes bytes;
            if (number % 3 == 1)
                bytes = {200, 0, 0, 0, static_cast<std::uint8_t>(Kind::Login)};
            if (number % 3 == 2)
                MatchMessage{Kind::Ping, NetParams().Put("sent", 0)}.AppendFrameTo(bytes);
            send(intruder.socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        }
    }

    /// Idle connections to the web service in the same process: more than it holds, from a few addresses, and 600 from
    /// one address, which may hold only a few.
    void FloodTheWebService() {
        // Four addresses with 8 connections each give 32, and the loop below adds 600 from a
        // fifth, 632 in all. They go into `m_intruders` too, so counts of that list include them.
        for (int address = 40; address < 44; ++address) {
            for (int number = 0; number < 8; ++number)
                Open(fmt::format("127.0.0.{}", address), m_server.WebPort());
        }
        for (int number = 0; number < 600; ++number)
            Open("127.0.0.3", m_server.WebPort());
    }

    // The second argument is how many files the server may open. As a member of the derived class
    // it is destroyed before the base closes the sockets of the intruders.
    ServerProcess m_server{TempFolder() + "/server", kServerFiles};
};

TEST_F(RelayFloodTest, OneAddressCannotShutOthersOut) {
    constexpr int kFlood = 600;
    Intrude("127.0.0.2", kFlood);
    ASSERT_EQ(std::ssize(m_intruders), kFlood);

    Rider& host = Seek("host_game");
    Rider& guest = Seek("join_game");
    EXPECT_TRUE(Await([&] { return guest.InGame(); }));
    EXPECT_GT(HungUp(), kFlood - kServerFiles) << "turned away at once";

    // None of them ever logs in, and pings do not make up for that.
    m_patience = 30s;
    EXPECT_TRUE(Await([&] { return HungUp() == kFlood; }));
    EXPECT_EQ(
        std::ranges::count_if(m_intruders, [](const Intruder& intruder) { return LastRefusal(intruder).empty(); }), 0)
        << "hung up on without a reason";
    EXPECT_FALSE(host.lost || guest.lost);

    // With the flood gone, its address has its whole share again.
    Forget([](const Intruder&) { return true; });
    constexpr int kPerAddress = 32;
    for (int number = 0; number < kPerAddress; ++number)
        LogIn("127.0.0.2");
    m_patience = 3s;
    // Each one that was refused is replaced by exactly one new login, so there are still 32 when
    // all count as logged in. A replacement counts only from a later round, after `HungUp` has
    // read its answer.
    EXPECT_TRUE(Await([&] {
        HungUp();
        // Whoever came before the server had counted the last of the flood out tries again.
        for (std::size_t refused = Forget(&Intruder::isHungUp); refused > 0; --refused)
            LogIn("127.0.0.2");
        return std::ranges::all_of(m_intruders, IsLoggedIn);
    }));
}

TEST_F(RelayFloodTest, APairMeetsAtOnceWhileIdlePlayersTakeEveryPlace) {
    // Who come back whenever they are cut off: a few dozen at a time, so that the test's own pace does not decide how
    // fast the server must answer.
    constexpr int kFlood = 640;
    constexpr std::size_t kComebacksPerRound = 32;
    // As many as each may have, from twenty addresses in as many networks or in the pair's own, or one from each of
    // the addresses of three networks.
    const auto twentyAddresses = [](int number) {
        const int address = number % 20;
        return fmt::format("127.{}.{}.{}", 1 + address % 2, address, 1 + address % 3);
    };
    const auto twentyNeighbours = [](int number) { return fmt::format("127.0.0.{}", 2 + number % 20); };
    // Number 7 gives 127.3.1.3. The last part goes no higher than 1 + 639 / 3 = 214, so all 640
    // addresses are valid and different.
    const auto threeNetworks = [](int number) { return fmt::format("127.3.{}.{}", number % 3, 1 + number / 3); };
    // Counts on through all floods, so that each host has a fresh name. A repeated one would be
    // refused as already hosted, and no guest asks for these.
    int hosts = 0;
    const auto hostAndPing = [this, &hosts](const std::string& address) {
        Say(Enter(address, "host_game", {true, 0, fmt::format("Nobody{}", ++hosts)}), Ping());
    };
    // `addressOf` is used once to spread the flood. `idle` takes the address alone, so that one
    // who was cut off can come back from the same place.
    const struct {
        const char* kind;
        std::function<std::string(int)> addressOf;
        std::function<void(const std::string&)> idle;
    } floods[] = {
        {"log in and ping", twentyAddresses, [this](const std::string& address) { Say(LogIn(address), Ping()); }},
        {"host and ping", twentyAddresses, hostAndPing},
        {"enter the lobby and leave a frame unfinished", twentyAddresses,
         [this](const std::string& address) {
             const Intruder& idler = LogIn(address);
             Say(idler, {Kind::JoinRoom, NetParams().Put("room", std::string("The Lobby"))});
             Say(idler, NetBytes{200, 0});
         }},
        {"host and ping, from the pair's network", twentyNeighbours, hostAndPing},
        {"host and ping, one from each address", threeNetworks, hostAndPing},
    };
    for (const auto& [kind, addressOf, idle] : floods) {
        SCOPED_TRACE(kind);
        for (int number = 0; number < kFlood; ++number)
            idle(addressOf(number));
        // Waits until the server has decided on each of them, so that the pair arrives at a server
        // that is full and not still filling up.
        ASSERT_TRUE(Await([&] {
            HungUp();
            return std::ranges::all_of(m_intruders,
                                       [](const Intruder& idler) { return idler.isHungUp || IsLoggedIn(idler); });
        }));
        EXPECT_GT(HungUp(), 0) << "more than the server has places for";
        EXPECT_TRUE(std::ranges::all_of(m_intruders, [](const Intruder& idler) {
            return !idler.isHungUp || !LastRefusal(idler).empty();
        })) << "whoever finds no room, or loses it, is told why";

        m_meanwhile = [&] {
            HungUp();
            // The addresses are only collected while the list is being erased from. The new
            // connections are opened after that, as `idle` adds to the same list.
            std::vector<std::string> back;
            Forget([&](const Intruder& idler) {
                const bool comesBack = idler.isHungUp && back.size() < kComebacksPerRound;
                if (comesBack)
                    back.push_back(idler.address);
                return comesBack;
            });
            std::ranges::for_each(back, idle);
        };
        const Clock::time_point start = Clock::now();
        Rider& host = Seek("host_game");
        Rider& guest = Seek("join_game");
        EXPECT_TRUE(Await([&] { return guest.InGame(); }));
        EXPECT_LT(Clock::now() - start, kPairMeets);

        // The hook refers to variables of this round of the loop, so it has to go before they do.
        // It also has to go before the flood is closed and the pair quits, or the idlers would
        // keep coming back.
        m_meanwhile = nullptr;
        Forget([](const Intruder&) { return true; });
        Quit(guest);
        Quit(host);
    }
}

TEST_F(RelayFloodTest, FairlySharedMatchesFillTheServerAndAFullOneStillAnswersThroughAWebFlood) {
    FloodTheWebService();
    const auto webFlood = std::ssize(m_intruders);
    for (int address = 10; address < 30; ++address)
        Intrude(fmt::format("127.0.0.{}", address), 32);
    // Pointers stay valid while the list grows, and leave out the web flood, which came first. The
    // idlers can then be removed while the web connections stay for the rest of the test.
    std::set<const Intruder*> idlers;
    for (auto idler = std::next(m_intruders.begin(), webFlood); idler != m_intruders.end(); ++idler)
        idlers.insert(&*idler);

    // Connections that do nothing give way to players who mean to ride...
    Seek("host_game");
    EXPECT_TRUE(Seek("join_game").InGame());
    // ... and once they have gone, matches from networks that hold no more than their share fill every place.
    Forget([&](const Intruder& intruder) { return idlers.contains(&intruder); });
    std::vector<std::pair<const Intruder*, const Intruder*>> matches;
    // Each pair shares an address, and 16 pairs share a network, which makes 32 connections there:
    // pair 17 comes from 127.5.1.2. The bound on the number of matches only ends the loop if the
    // server never runs out of room.
    for (bool hasRoom = true; hasRoom && std::ssize(matches) < kServerFiles;) {
        const std::string address = fmt::format("127.5.{}.{}", matches.size() / 16, 1 + matches.size() % 16);
        const Wish wish{true, 0, fmt::format("Host{}", matches.size())};
        const Intruder& host = Enter(address, "host_game", wish);
        hasRoom = AwaitMatch(host);
        const Intruder& guest = Enter(address, "join_game", wish);
        hasRoom = hasRoom && AwaitMatch(guest);
        if (hasRoom)
            matches.emplace_back(&host, &guest);
    }
    EXPECT_LT(std::ssize(matches), kServerFiles);

    Rider& newcomer = Connected();
    newcomer.Login(RelayOptions().zone);
    EXPECT_TRUE(Await([&] { return newcomer.lost; }));
    EXPECT_THAT(newcomer.refusal, Not(IsEmpty()));

    // A host whose guest has gone is in a match no more. The server counts the guest out a moment after it has gone,
    // and until then a newcomer finds no room.
    const auto [host, guest] = matches.front();
    // Sent so that the host does not return to waiting when its guest goes. What is left is a
    // match without an opponent, whose place the server may give away.
    Say(*guest, {Kind::Request, NetParams().Put("cmd", std::string("sendUserInfo")).Put("params", NetParams())});
    Forget([guest](const Intruder& intruder) { return &intruder == guest; });
    const Intruder* first = &LogIn("127.0.3.1");
    EXPECT_TRUE(Await([&] {
        // `HungUp` comes first because it is what updates `isHungUp`. Each refused attempt is
        // forgotten and replaced, so there is only one newcomer at a time.
        if (HungUp() > 0 && first->isHungUp) {
            Forget([first](const Intruder& intruder) { return &intruder == first; });
            first = &LogIn("127.0.3.1");
        }
        return IsLoggedIn(*first);
    }));
    const Wish wish{true, 0, "Latecomer"};
    // Two more places are needed, though only one guest has gone and the newcomer has come in
    // since. The server has to make room, and the last check shows that the host without an
    // opponent was cut off.
    EXPECT_TRUE(AwaitMatch(Enter("127.0.2.1", "host_game", wish)));
    EXPECT_TRUE(AwaitMatch(Enter("127.0.2.1", "join_game", wish)));
    EXPECT_TRUE(Await([this, host] { return HungUp() > 0 && host->isHungUp; }));
}

TEST_F(RelayFloodTest, AFewNetworksInMatchesOfTheirOwnCannotHoldEveryPlace) {
    // Private pairs from three networks, from as many addresses as they need there, who come back whenever they are
    // cut off and pass their opponent nothing, only heartbeats, or a record at every round of waiting.
    const auto squatterAddress = [](int number) { return fmt::format("127.4.{}.{}", number % 3, 1 + number / 48); };
    const struct {
        const char* kind;
        const char* command; ///< passed on at every round of waiting, unless null
    } passes[] = {{"nothing", nullptr}, {"heartbeats", "heartbeat"}, {"records", "sendTransform"}};
    for (const auto& [kind, command] : passes) {
        SCOPED_TRACE(kind);
        int pairs = 0;
        // Even numbers host and odd ones join, both under half the number: 6 and 7 meet as
        // "Squat3".
        const auto squat = [&](int number) {
            const Wish wish{true, 0, fmt::format("Squat{}", number / 2)};
            return &Enter(squatterAddress(number), number % 2 == 0 ? "host_game" : "join_game", wish);
        };
        // The count also goes up for the pair that found no room, so more than 32 means that at
        // least 32 matches were made.
        for (bool hasRoom = true; hasRoom; ++pairs)
            hasRoom = AwaitMatch(*squat(2 * pairs)) && AwaitMatch(*squat(2 * pairs + 1));
        ASSERT_GT(pairs, 32) << "they fill the server";

        // Starts above the numbers already used and at an even one, so those who come back form
        // new pairs under new names, host first.
        int comebacks = 2 * pairs;
        m_meanwhile = [&] {
            HungUp();
            const std::size_t back = Forget(&Intruder::isHungUp);
            for (std::size_t number = 0; number < back; ++number)
                squat(comebacks++);
            if (command) {
                for (const Intruder& squatter : m_intruders)
                    Say(squatter,
                        {Kind::Request, NetParams().Put("cmd", std::string(command)).Put("params", NetParams())});
            }
        };
        const Clock::time_point start = Clock::now();
        Rider& host = Seek("host_game", {true, 0, "Honest"});
        Rider& guest = Seek("join_game", {true, 0, "Honest"});
        // A guest that is turned away ends the wait as well, and the next check then prints the
        // reason it was given.
        EXPECT_TRUE(Await([&] { return guest.InGame() || guest.lost; }));
        EXPECT_TRUE(guest.InGame()) << guest.refusal;
        EXPECT_LT(Clock::now() - start, kPairMeets);

        m_meanwhile = nullptr;
        Forget([](const Intruder&) { return true; });
        Quit(guest);
        Quit(host);
    }
}

TEST_F(RelayFloodTest, AFloodOnTheWebPortLeavesTheRelayRoomToAnswer) {
    // The web service shares the limit on open files with the relay, so these connections could
    // use up what the relay needs if they were not held back.
    FloodTheWebService();
    Seek("host_game");
    Rider& guest = Seek("join_game");
    EXPECT_TRUE(Await([&] { return guest.InGame(); }));
    EXPECT_TRUE(m_server.IsRunning());
}

TEST_F(MatchRelayTest, AServerThatMayOpenTooFewFilesDoesNotStart) {
    // The flood tests run the same server with 256 files. With half of that, the failure must
    // already come out of the constructor.
    EXPECT_THROW(ServerProcess(TempFolder() + "/server", 128), std::runtime_error);
}

TEST(MatchMessage, DamagedBytesNeverCrashTheDecoder) {
    NetBytes frame;
    const NetParams inner = NetParams().Put("payload", NetBytes{1, 2, 3}).Put("isReliable", true).Put("id", -5);
    MatchMessage{MatchMessage::Kind::Response, NetParams().Put("cmd", std::string("data")).Put("params", inner)}
        .AppendFrameTo(frame);
    // `Decode` takes a body without the header that states its size, so the header is cut off
    // here.
    const NetBytes body(frame.begin() + MatchMessage::kHeaderSize, frame.end());
    const MatchMessage::Limits& limits = MatchMessage::kFromServer;
    // The undamaged body must decode first, otherwise the checks below would pass on a decoder
    // that refuses everything.
    EXPECT_EQ(MatchMessage::Decode(body, limits)->values.Get<NetParams>("params").Get<std::int32_t>("id"), -5);

    // Covers each length from 0 up to one byte short of the whole, so a cut at any place must be
    // noticed, even between two complete values.
    for (std::size_t size = 0; size < body.size(); ++size)
        EXPECT_FALSE(MatchMessage::Decode(std::span(body).first(size), limits)) << size;
    // A fixed seed gives the same damage in each run, so a failure can be repeated.
    Random random(1);
    for (int round = 0; round < 20000; ++round) {
        NetBytes damaged = body;
        damaged[random.Range(0, static_cast<int>(body.size()))] = static_cast<std::uint8_t>(random.Next());
        // The result is ignored on purpose. A changed byte may still give a valid message, for
        // instance within the payload, or may even have kept its value; what counts is that the
        // call returns.
        MatchMessage::Decode(damaged, limits);
    }
}

} // namespace
