// Plays many matches at once through a relay of its own on loopback, for a fixed time, and reports what was lost, how
// long messages took and how much memory the relay needed. With --flood-networks, measures instead whether honest
// players still meet while a flood from that many networks holds every place of a smaller relay.

#include "Flood.h"
#include "engine/net/match/MessageSocket.h"

#include <deque>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <asio/io_context.hpp>
#include <fmt/core.h>

#include "server/relay/MatchRelay.h"

namespace {

using namespace std::chrono_literals;
using asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using Kind = MatchMessage::Kind;

// A player's pawn, controller, player state and game state each send up to four times a second.
constexpr auto kSendInterval = 1000000us / 16;
constexpr std::size_t kPayloadSize = 400;
constexpr auto kSettleTime = 2s;
// What the relay must stay within, on an otherwise idle machine.
constexpr float kMaxRelayMilliseconds = 5.0f;
constexpr long kMaxRelayMiB = 100;
/// For the flood: the relay keeps an eighth, at least 128, for itself, and leaves 896 places to players.
constexpr rlim_t kFloodRelayFiles = 1024;
constexpr int kFloodPlaces = 896;

struct Tally {
    long sent = 0;
    std::vector<float> milliseconds; ///< one for each message that arrived
};

std::uint32_t Microseconds() {
    return static_cast<std::uint32_t>(Clock::now().time_since_epoch() / 1us);
}

class Player {
public:
    Player(asio::io_context& context, int port, int number, Tally& tally) : m_timer(context), m_tally(tally) {
        // Each from an address of its own, as players are: the relay takes only a few connections from one address.
        tcp::socket socket(context, {asio::ip::address_v4((127u << 24) + 0x10000u + number), 0});
        socket.connect({asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(port)});
        m_socket = std::make_shared<MessageSocket>(std::move(socket), 1h, MatchMessage::kFromServer);
        m_socket->Start(std::bind_front(&Player::OnMessage, this), [] {});
        m_socket->Send({Kind::Login, NetParams().Put("zone", RelayOptions().zone)});
        m_socket->Send({Kind::JoinRoom, NetParams().Put("room", std::string("The Lobby"))});
        Request(number % 2 == 0 ? "host_game" : "join_game", {});
    }

    void Ride(Clock::time_point next, Clock::time_point end) {
        m_timer.expires_at(next);
        m_timer.async_wait([=, this](asio::error_code) {
            Request("sendTransform", NetParams()
                                         .Put("payload", NetBytes(kPayloadSize))
                                         .Put("at", static_cast<std::int32_t>(Microseconds())));
            ++m_tally.sent;
            if (next + kSendInterval < end)
                Ride(next + kSendInterval, end);
        });
    }

private:
    void Request(std::string command, NetParams params) {
        m_socket->Send({Kind::Request, NetParams().Put("cmd", std::move(command)).Put("params", std::move(params))});
    }

    bool OnMessage(const MatchMessage& message) {
        if (message.kind != Kind::Response)
            return true;
        const std::uint32_t sentAt =
            message.values.Get<NetParams>("params").Get<NetParams>("data").Get<std::int32_t>("at");
        m_tally.milliseconds.push_back(static_cast<float>(Microseconds() - sentAt) / 1000.0f);
        return true;
    }

    std::shared_ptr<MessageSocket> m_socket;
    asio::steady_timer m_timer;
    Tally& m_tally;
};

/// In a process of its own, so that its memory can be told from the players'. It ends when `lifeline` closes. With
/// `files`, it may open no more than that many.
int StartRelay(int& lifeline, rlim_t files = 0) {
    int ends[2];
    int port = 0;
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0)
        throw std::runtime_error("cannot talk to the relay's process");
    if (fork() == 0) {
        close(ends[0]);
        if (files != 0) {
            const rlimit limit{files, files};
            setrlimit(RLIMIT_NOFILE, &limit);
        }
        const MatchRelay relay({.port = 0});
        port = relay.Port();
        _exit(write(ends[1], &port, sizeof port) < 0 || read(ends[1], &port, 1) < 0);
    }
    close(ends[1]);
    lifeline = ends[0];
    if (read(lifeline, &port, sizeof port) != sizeof port)
        throw std::runtime_error("the relay did not start");
    return port;
}

Tally Play(int port, int matches, std::chrono::seconds length) {
    // Spread over a few threads, so that the players' own delays hardly count in the relay's time.
    constexpr int kThreads = 4;
    std::deque<asio::io_context> contexts;
    std::deque<Tally> tallies(kThreads);
    std::deque<Player> players;
    for (int number = 0; number < 2 * matches; ++number) {
        if (number < kThreads)
            contexts.emplace_back(1);
        players.emplace_back(contexts[number % kThreads], port, number, tallies[number % kThreads]);
    }

    const Clock::time_point start = Clock::now() + kSettleTime;
    for (int number = 0; number < 2 * matches; ++number)
        players[number].Ride(start + kSendInterval * number / (2 * matches), start + length);
    {
        std::vector<std::jthread> threads;
        for (asio::io_context& context : contexts)
            threads.emplace_back([&context, end = start + length + kSettleTime] { context.run_until(end); });
    }

    Tally tally;
    for (const Tally& part : tallies) {
        tally.sent += part.sent;
        tally.milliseconds.insert(tally.milliseconds.end(), part.milliseconds.begin(), part.milliseconds.end());
    }
    return tally;
}

} // namespace

int main(int argc, char** argv) {
    int matches = 1000;
    int seconds = 10;
    CLI::App commandLine("Measures the match relay on loopback.", "zemikon-relay-load");
    commandLine.add_option("--matches", matches)->check(CLI::Range(1, 5000))->capture_default_str();
    commandLine.add_option("--seconds", seconds)->check(CLI::Range(1, 120))->capture_default_str();
    int floodNetworks = 0;
    commandLine.add_option("--flood-networks", floodNetworks)->check(CLI::Range(1, kFloodPlaces / 2));
    CLI11_PARSE(commandLine, argc, argv);

    AllowManySockets();
    int lifeline = -1;
    if (floodNetworks > 0) {
        const bool allMet = MeasureFlood(StartRelay(lifeline, kFloodRelayFiles), kFloodPlaces, floodNetworks);
        close(lifeline);
        wait(nullptr);
        return allMet ? 0 : 1;
    }
    Tally tally = Play(StartRelay(lifeline), matches, std::chrono::seconds(seconds));
    close(lifeline);
    rusage relay{};
    wait4(-1, nullptr, 0, &relay);

    std::vector<float>& times = tally.milliseconds;
    const long lost = tally.sent - std::ssize(times);
    fmt::print("{} matches, {} messages, {} lost, relay peak {} MiB\n", matches, tally.sent, lost,
               relay.ru_maxrss / 1024);
    if (lost != 0)
        return 1;
    std::ranges::sort(times);
    const float p99 = times[times.size() * 99 / 100];
    fmt::print("relay time: median {:.2f} ms, 99th percentile {:.2f} ms\n", times[times.size() / 2], p99);
    if (p99 >= kMaxRelayMilliseconds || relay.ru_maxrss / 1024 >= kMaxRelayMiB) {
        fmt::print("over the bounds of {} ms and {} MiB\n", kMaxRelayMilliseconds, kMaxRelayMiB);
        return 1;
    }
}
