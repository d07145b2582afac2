#include "engine/net/match/MatchLink.h"

#include "engine/core/Log.h"
#include "engine/net/match/MessageSocket.h"

#include <deque>
#include <mutex>
#include <thread>

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/post.hpp>

namespace {

using namespace std::chrono_literals;
using asio::ip::tcp;

constexpr auto kConnectLimit = 10s;
constexpr auto kPingInterval = 1s;
constexpr auto kSilenceLimit = 30s;

/// Wraps round; only differences mean anything.
std::uint32_t ClockMilliseconds() {
    return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch() / 1ms);
}

} // namespace

class MatchLink::Worker {
public:
    Worker(const std::string& host, int port) {
        m_resolver.async_resolve(host, std::to_string(port), std::bind_front(&Worker::OnResolved, this));
        m_timer.expires_after(kConnectLimit);
        m_timer.async_wait([this](asio::error_code cancelled) {
            if (!cancelled && !m_socket)
                Fail(asio::error::timed_out);
        });
        m_thread = std::jthread([this] { m_context.run(); });
    }

    ~Worker() {
        asio::post(m_context, [this] { Stop(); });
    }

    void Send(MatchMessage message) {
        asio::post(m_context, [this, message = std::move(message)] {
            if (m_socket)
                m_socket->Send(message);
        });
    }

    std::vector<News> TakeNews() {
        const std::scoped_lock lock(m_mutex);
        std::vector<News> taken;
        std::size_t bytes = 0;
        while (!m_news.empty() && (taken.empty() || bytes + m_news.front().bytes <= kMaxBytesATake)) {
            bytes += m_news.front().bytes;
            taken.push_back(std::move(m_news.front().news));
            m_news.pop_front();
        }
        m_waitingBytes -= bytes;
        return taken;
    }

private:
    struct Waiting {
        News news;
        std::size_t bytes; ///< what it counts for, if it is a message
    };

    void Report(News news) {
        const std::scoped_lock lock(m_mutex);
        m_news.push_back({std::move(news), 0});
    }

    /// False, with nothing queued, when there is no room for something that counts for that much.
    bool Queue(News news, std::size_t bytes) {
        const std::scoped_lock lock(m_mutex);
        if (m_waitingBytes + bytes > kMaxWaitingBytes)
            return false;
        m_waitingBytes += bytes;
        m_news.push_back({std::move(news), bytes});
        return true;
    }

    void OnResolved(asio::error_code error, const tcp::resolver::results_type& addresses) {
        if (error || m_stopped)
            Fail(error);
        else
            asio::async_connect(m_connecting, addresses, std::bind_front(&Worker::OnConnected, this));
    }

    void OnConnected(asio::error_code error, const tcp::endpoint&) {
        if (error || m_stopped) {
            Fail(error);
            return;
        }
        Report(Opened{});
        m_socket = std::make_shared<MessageSocket>(std::move(m_connecting), kSilenceLimit, MatchMessage::kFromServer);
        m_socket->Start(std::bind_front(&Worker::OnMessage, this), [this] {
            Report(Closed{});
            Stop();
        });
        Ping();
    }

    void Ping() {
        m_socket->Send(
            {MatchMessage::Kind::Ping, NetParams().Put("sent", static_cast<std::int32_t>(ClockMilliseconds()))});
        m_timer.expires_after(kPingInterval);
        m_timer.async_wait([this](asio::error_code cancelled) {
            if (!cancelled && !m_stopped)
                Ping();
        });
    }

    /// All that the server says shows that it is there.
    bool OnMessage(MatchMessage message) {
        m_frame.clear();
        message.AppendFrameTo(m_frame);
        if (!Queue(Hear(std::move(message)), m_frame.size() + kCostOfAMessage)) {
            Log::Warning("The match server sends more than the game takes, and is cut off");
            m_socket->Close();
        }
        return true;
    }

    static News Hear(MatchMessage message) {
        if (message.kind != MatchMessage::Kind::Pong)
            return message;
        const std::uint32_t sent = message.values.Get<std::int32_t>("sent");
        return Measured{static_cast<int>(ClockMilliseconds() - sent), message.values.Get<std::int32_t>("users")};
    }

    void Fail(asio::error_code error) {
        if (!m_stopped)
            Report(Failed{error.message()});
        Stop();
    }

    /// Leaves the context without work, which ends the thread.
    void Stop() {
        m_stopped = true;
        m_resolver.cancel();
        m_timer.cancel();
        asio::error_code ignored;
        m_connecting.close(ignored);
        if (m_socket)
            m_socket->Close();
    }

    asio::io_context m_context;
    tcp::resolver m_resolver{m_context};
    tcp::socket m_connecting{m_context};
    asio::steady_timer m_timer{m_context};
    std::shared_ptr<MessageSocket> m_socket;
    bool m_stopped = false;

    NetBytes m_frame; ///< of the last message, to measure it

    std::mutex m_mutex;
    std::deque<Waiting> m_news;
    std::size_t m_waitingBytes = 0; ///< what the messages in the news count for

    std::jthread m_thread; ///< last, so that it is joined before the rest goes
};

MatchLink::MatchLink(std::string host, int port) : m_worker(std::make_unique<Worker>(host, port)) {}

MatchLink::~MatchLink() = default;

void MatchLink::Send(MatchMessage message) {
    m_worker->Send(std::move(message));
}

std::vector<MatchLink::News> MatchLink::TakeNews() {
    return m_worker->TakeNews();
}
