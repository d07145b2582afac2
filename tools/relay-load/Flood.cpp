#include "Flood.h"

#include "engine/net/match/MessageSocket.h"

#include <atomic>
#include <deque>
#include <thread>

#include <asio/io_context.hpp>
#include <asio/post.hpp>
#include <fmt/core.h>

#include "server/relay/MatchRelay.h"

namespace {

using namespace std::chrono_literals;
using asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using Kind = MatchMessage::Kind;

constexpr int kHonestPairs = 10;
constexpr auto kHonestPatience = 3s;
constexpr auto kRecordInterval = 2s;
constexpr auto kSettleTime = 3s;
/// Pairs from one address: the relay takes 32 connections from one.
constexpr int kPairsPerAddress = 16;
/// More pairs than there are places for, so that some are always coming back.
constexpr int kSpareFloodPairs = 8;

MatchMessage Request(std::string command, NetParams params) {
    return {Kind::Request, NetParams().Put("cmd", std::move(command)).Put("params", std::move(params))};
}

MatchMessage Seek(bool hosts, const std::string& name) {
    return Request(hosts ? "host_game" : "join_game",
                   NetParams().Put("private", true).Put("game_mode", 0).Put("host_id", name));
}

/// Logs in, hosts or joins a private match by that name, and has `onMessage` hear what comes back.
std::shared_ptr<MessageSocket> Enter(asio::io_context& context, int port, const asio::ip::address_v4& from, bool hosts,
                                     const std::string& name, std::function<void(const MatchMessage&)> onMessage,
                                     std::function<void()> onClosed) {
    tcp::socket socket(context, {from, 0});
    socket.connect({asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(port)});
    auto messages = std::make_shared<MessageSocket>(std::move(socket), 1h, MatchMessage::kFromServer);
    messages->Start(
        [onMessage = std::move(onMessage)](MatchMessage message) {
            onMessage(message);
            return true;
        },
        std::move(onClosed));
    messages->Send({Kind::Login, NetParams().Put("zone", RelayOptions().zone)});
    messages->Send({Kind::JoinRoom, NetParams().Put("room", std::string("The Lobby"))});
    messages->Send(Seek(hosts, name));
    return messages;
}

bool IsMatched(const MatchMessage& message) {
    return message.kind == Kind::RoomJoined && message.values.Get<bool>("isGame") &&
           message.values.Get<std::int32_t>("users") == 2;
}

struct FloodTally {
    std::atomic<int> matched = 0; ///< connections in a match of the flood's own now
    std::atomic<int> comebacks = 0;
};

/// One of a pair that holds its place with a match of its own.
class Squatter {
public:
    Squatter(asio::io_context& context, int port, asio::ip::address_v4 from, bool hosts, std::string name,
             FloodTally& tally)
        : m_context(context), m_timer(context), m_port(port), m_from(from), m_hosts(hosts), m_name(std::move(name)),
          m_tally(tally) {}

    void Start() {
        try {
            m_socket = Enter(
                m_context, m_port, m_from, m_hosts, m_name, [this](const MatchMessage& message) { OnMessage(message); },
                [this] { OnClosed(); });
        } catch (const std::exception&) {
            ComeBack();
            return;
        }
        PassRecords();
    }

    void Stop() {
        m_stopped = true;
        m_timer.cancel();
        if (m_socket)
            m_socket->Close();
    }

private:
    void OnMessage(const MatchMessage& message) {
        if (IsMatched(message) && !m_isMatched) {
            m_isMatched = true;
            ++m_tally.matched;
        }
    }

    void OnClosed() {
        if (std::exchange(m_isMatched, false))
            --m_tally.matched;
        m_socket.reset();
        ComeBack();
    }

    void ComeBack() {
        if (m_stopped)
            return;
        ++m_tally.comebacks;
        asio::post(m_context, [this] {
            if (!m_stopped)
                Start();
        });
    }

    void PassRecords() {
        m_timer.expires_after(kRecordInterval);
        m_timer.async_wait([this](asio::error_code error) {
            if (error || m_stopped)
                return;
            if (m_socket && m_isMatched)
                m_socket->Send(Request("sendTransform", NetParams().Put("payload", NetBytes(12))));
            PassRecords();
        });
    }

    asio::io_context& m_context;
    asio::steady_timer m_timer;
    int m_port;
    asio::ip::address_v4 m_from;
    bool m_hosts;
    std::string m_name;
    FloodTally& m_tally;
    std::shared_ptr<MessageSocket> m_socket;
    bool m_isMatched = false;
    bool m_stopped = false;
};

/// 127.n.n.a for network n, so that no network of the flood is the honest pairs' 127.255.0.
asio::ip::address_v4 FloodAddress(int network, int address) {
    return asio::ip::address_v4((127u << 24) + ((64u + network / 256) << 16) + ((network % 256) << 8) + 1 + address);
}

/// How long an honest pair took to meet, or nothing when it did not within the patience.
std::optional<Clock::duration> TimeToMeet(int port, int pair) {
    asio::io_context context(1);
    const std::string name = fmt::format("Honest{}", pair);
    const asio::ip::address_v4 from((127u << 24) + (255u << 16) + 1 + pair % 200);
    bool met = false;
    bool gone = false;
    const Clock::time_point start = Clock::now();
    const auto onGone = [&gone] { gone = true; };
    auto host = Enter(
        context, port, from, true, name, [](const MatchMessage&) {}, onGone);
    auto guest = Enter(
        context, port, from, false, name, [&met](const MatchMessage& message) { met |= IsMatched(message); }, onGone);
    while (!met && !gone && Clock::now() - start < kHonestPatience)
        context.run_for(1ms);
    const Clock::duration took = Clock::now() - start;
    host->Close();
    guest->Close();
    context.run_for(50ms);
    return met ? std::optional(took) : std::nullopt;
}

} // namespace

bool MeasureFlood(int port, int places, int networks) {
    constexpr int kThreads = 4;
    std::deque<asio::io_context> contexts;
    for (int thread = 0; thread < kThreads; ++thread)
        contexts.emplace_back(1);
    FloodTally tally;
    std::deque<Squatter> squatters;
    const int pairs = places / 2 + kSpareFloodPairs;
    for (int pair = 0; pair < pairs; ++pair) {
        const asio::ip::address_v4 from = FloodAddress(pair % networks, pair / networks / kPairsPerAddress);
        const std::string name = fmt::format("Squat{}", pair);
        asio::io_context& context = contexts[pair % kThreads];
        squatters.emplace_back(context, port, from, true, name, tally);
        squatters.emplace_back(context, port, from, false, name, tally);
    }
    std::vector<std::jthread> threads;
    std::vector<asio::executor_work_guard<asio::io_context::executor_type>> work;
    for (int thread = 0; thread < kThreads; ++thread) {
        asio::io_context& context = contexts[thread];
        work.emplace_back(context.get_executor());
        for (std::size_t number = 2 * thread; number < squatters.size(); number += 2 * kThreads) {
            asio::post(context, [&squatter = squatters[number]] { squatter.Start(); });
            asio::post(context, [&squatter = squatters[number + 1]] { squatter.Start(); });
        }
        threads.emplace_back([&context] { context.run(); });
    }
    std::this_thread::sleep_for(kSettleTime);
    const int held = tally.matched;

    std::vector<double> milliseconds;
    for (int pair = 0; pair < kHonestPairs; ++pair) {
        if (const std::optional<Clock::duration> took = TimeToMeet(port, pair))
            milliseconds.push_back(std::chrono::duration<double, std::milli>(*took).count());
    }
    const int comebacks = tally.comebacks;

    for (int thread = 0; thread < kThreads; ++thread) {
        asio::post(contexts[thread], [&, thread] {
            for (std::size_t number = thread * 2; number < squatters.size(); number += 2 * kThreads) {
                squatters[number].Stop();
                squatters[number + 1].Stop();
            }
        });
    }
    work.clear();
    std::this_thread::sleep_for(200ms);
    for (asio::io_context& context : contexts)
        context.stop();
    threads.clear();

    std::ranges::sort(milliseconds);
    const bool allMet = std::ssize(milliseconds) == kHonestPairs && milliseconds.back() < 1000.0;
    fmt::print("{} places, flood of {} networks: its matches held {}, {} came back; honest pairs from another network "
               "met: {} of {}",
               places, networks, held, comebacks, milliseconds.size(), kHonestPairs);
    if (!milliseconds.empty())
        fmt::print(", in {:.1f} to {:.1f} ms", milliseconds.front(), milliseconds.back());
    fmt::print("\n");
    return allMet;
}
