#include "server/web/WebService.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include <httplib.h>

#include "common/Encription.h"
#include "common/WebPaths.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace {

constexpr std::size_t kMaxRequestBytes = 8192;
constexpr std::uint64_t kMaxConnectionBytes = 64 * 1024; ///< with the handshake and the headers
constexpr int kPeerTimeoutSeconds = 5;                   ///< for each read and write
constexpr std::size_t kWorkerThreads = 32;
/// Connections accepted while every thread is busy. Each holds a file, which the match relay in the same process
/// must not run short of.
constexpr std::size_t kWaitingConnections = kWorkerThreads / 2;
/// For the handshake, the request and the reply together: as long as the game waits for an answer.
constexpr std::chrono::seconds kExchangeDeadline{10};
/// A quarter of the workers, so that a few players behind one router are served side by side.
constexpr std::size_t kConnectionsPerAddress = kWorkerThreads / 4;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kInternalError = 500;

void Refuse(httplib::Response& response) {
    response.status = kBadRequest;
    response.set_content("Bad request", "text/plain");
}

/// The library applies its size limit to a declared length only. A body that comes in chunks, compressed or with no
/// length at all it would read into memory to its end.
httplib::Server::HandlerResponse RefuseUnboundedBody(const httplib::Request& request, httplib::Response& response) {
    const bool isEncoded = request.has_header("Transfer-Encoding") || request.has_header("Content-Encoding");
    if (!isEncoded && (request.method == "GET" || request.has_header("Content-Length")))
        return httplib::Server::HandlerResponse::Unhandled;
    Refuse(response);
    return httplib::Server::HandlerResponse::Handled;
}

/// Called for each TLS record. Headers are read whole before anything can judge them, so only this bounds them.
void HangUpOnFlood(int /*isWrite*/, int /*version*/, int /*type*/, const void*, std::size_t, SSL* connection, void*) {
    if (BIO_number_read(SSL_get_rbio(connection)) > kMaxConnectionBytes)
        shutdown(SSL_get_fd(connection), SHUT_RDWR);
}

/// Runs each accepted connection on one of a few threads. The library's own pool keeps every connection that waits for
/// a thread, however many, each with its socket open; this one keeps only so many, and turns the rest away at once on
/// the thread that accepted them: the library then closes their sockets.
class BoundedPool final : public httplib::TaskQueue {
public:
    BoundedPool(std::size_t threads, std::size_t maxWaiting) : m_maxWaiting(maxWaiting) {
        for (std::size_t thread = 0; thread < threads; ++thread)
            m_threads.emplace_back([this] { Work(); });
    }

    void enqueue(std::function<void()> task) override {
        {
            const std::scoped_lock lock(m_mutex);
            if (!m_isStopping && m_waiting.size() < m_maxWaiting) {
                m_waiting.push_back(std::move(task));
                m_changed.notify_one();
                return;
            }
        }
        const ConnectionGuard::TurnAway turnAway;
        task();
    }

    /// Lets the connections under way finish, and turns away those that wait.
    void shutdown() override {
        {
            const std::scoped_lock lock(m_mutex);
            m_isStopping = true;
        }
        m_changed.notify_all();
        for (std::thread& thread : m_threads)
            thread.join();
        const ConnectionGuard::TurnAway turnAway;
        for (std::function<void()>& task : m_waiting)
            task();
        m_waiting.clear();
    }

private:
    void Work() {
        for (;;) {
            std::function<void()> task;
            {
                std::unique_lock lock(m_mutex);
                m_changed.wait(lock, [this] { return m_isStopping || !m_waiting.empty(); });
                if (m_isStopping)
                    return;
                task = std::move(m_waiting.front());
                m_waiting.pop_front();
            }
            task();
        }
    }

    std::size_t m_maxWaiting;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::function<void()>> m_waiting; ///< under the mutex
    bool m_isStopping = false;                   ///< under the mutex
    std::vector<std::thread> m_threads;
};

/// Numbers travel as texts: the game's reader accepts nothing else.
Json ToJson(const BoardView& board) {
    Json rows = Json::List();
    for (const BoardRow& row : board.rows) {
        rows.Append(Json::Map({{"name", row.playerName},
                               {"score", std::to_string(row.score)},
                               {"date", row.date},
                               {"char_name", row.rider}}));
    }
    return Json::Map({{"rank", std::to_string(board.rank)}, {"payload", rows}});
}

/// The library's default would let a second server share the port unnoticed.
void ReuseAddressOnly(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

} // namespace

WebService::WebService(WebServiceSettings settings)
    : m_settings(std::move(settings)), m_store(m_settings.databaseFile),
      m_guard({.deadline = kExchangeDeadline, .perAddress = kConnectionsPerAddress}),
      m_server(
          std::make_unique<httplib::SSLServer>(m_settings.certificateFile.c_str(), m_settings.privateKeyFile.c_str())) {
    if (!m_server->is_valid())
        throw std::runtime_error(
            fmt::format("Cannot use {} with {}.", m_settings.certificateFile, m_settings.privateKeyFile));
    AddRoutes();
    Bind();

    m_listener = std::thread([this] { m_server->listen_after_bind(); });
    // Asking a server to stop before it runs has no effect, and the destructor would wait for ever.
    while (!m_server->is_running())
        std::this_thread::yield();
}

WebService::~WebService() {
    m_server->stop();
    m_listener.join();
}

void WebService::AddRoutes() {
    m_server->Post(WebPaths::kLeaderboard, std::bind_front(&WebService::OnLeaderboard, this));
    m_server->Post(WebPaths::kEmail, std::bind_front(&WebService::OnEmail, this));
    m_server->Post(WebPaths::kDeviceCount, std::bind_front(&WebService::OnDeviceCount, this));
    m_server->Post(WebPaths::kPush, std::bind_front(&WebService::OnPush, this));
    m_server->Get(WebPaths::kVersion, std::bind_front(&WebService::OnVersion, this));
    m_server->set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr error) {
        Log::Guard([&] { std::rethrow_exception(error); });
        response.status = kInternalError;
    });
}

void WebService::Bind() {
    // Each connection holds a thread, so none is kept open or waited on for long, and no client holds many.
    m_server->new_task_queue = [] { return new BoundedPool(kWorkerThreads, kWaitingConnections); };
    m_server->set_keep_alive_max_count(1);
    m_server->set_read_timeout(kPeerTimeoutSeconds);
    m_server->set_write_timeout(kPeerTimeoutSeconds);
    m_server->set_payload_max_length(kMaxRequestBytes);
    m_server->set_pre_routing_handler(RefuseUnboundedBody);
    SSL_CTX_set_msg_callback(m_server->ssl_context(), HangUpOnFlood);
    m_guard.Watch(m_server->ssl_context());
    m_server->set_tcp_nodelay(true);
    m_server->set_socket_options([this](socket_t socket) {
        ReuseAddressOnly(socket);
        m_listening = socket;
    });

    const int wantedPort = m_settings.port;
    if (wantedPort == 0)
        m_settings.port = m_server->bind_to_any_port(m_settings.address);
    else if (!m_server->bind_to_port(m_settings.address, wantedPort))
        m_settings.port = -1;
    if (m_settings.port <= 0)
        throw std::runtime_error(
            fmt::format("Cannot listen on {} port {}. Is another server running?", m_settings.address, wantedPort));
    // The library queues only five connections that wait to be taken. A burst of connects overflows that, and the
    // kernel then drops an honest client's attempt, which it only repeats a second later.
    ::listen(m_listening, SOMAXCONN);
}

void WebService::OnLeaderboard(const httplib::Request& request, httplib::Response& response) {
    const auto parsed = ParseLeaderboardRequest(ReadData(request, m_settings.keys.requestIv), m_settings.keys.hashKey);
    if (!parsed)
        return Refuse(response);
    if (parsed->isPost)
        m_store.PostScores(*parsed);
    response.set_content(ToJson(m_store.ReadBoard(*parsed)).Dump(), "application/json");
}

void WebService::OnEmail(const httplib::Request& request, httplib::Response& response) {
    const auto parsed = ParseEmailRequest(ReadData(request, m_settings.keys.requestIv), m_settings.keys.hashKey);
    if (!parsed)
        return Refuse(response);
    m_store.SaveEmail(*parsed);
    response.set_content("OK", "text/plain");
}

void WebService::OnDeviceCount(const httplib::Request& request, httplib::Response& response) {
    const auto deviceId = ParseDeviceCountRequest(ReadData(request, m_settings.keys.requestIv));
    if (!deviceId)
        return Refuse(response);
    response.set_content(std::to_string(m_store.CountDevice(*deviceId)), "text/plain");
}

void WebService::OnPush(const httplib::Request& request, httplib::Response& response) {
    const auto parsed = ParsePushRequest(ReadData(request, m_settings.keys.pushIv));
    const std::string appName = request.get_param_value("app_name");
    const std::string mode = request.get_param_value("push_mode");
    if (!parsed || !IsPlainField(appName) || (mode != "prod" && mode != "dev"))
        return Refuse(response);
    m_store.SavePushToken(appName, mode, *parsed);
    response.set_content("OK", "text/plain");
}

void WebService::OnVersion(const httplib::Request&, httplib::Response& response) {
    if (const std::optional<std::string> xml = Files::Read(m_settings.versionFile))
        response.set_content(*xml, "application/xml");
    else
        response.status = kNotFound;
}

std::string WebService::ReadData(const httplib::Request& request, std::string_view iv) const {
    return Encription::Decipher(request.get_param_value("data"), m_settings.keys.requestKey, iv).value_or("");
}
