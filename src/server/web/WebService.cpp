#include "server/web/WebService.h"

#include <sys/resource.h>
#include <unistd.h>

#include <thread>
#include <vector>

#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>

#include "common/Encription.h"
#include "common/WebPaths.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "server/web/NetworkTurns.h"
#include "server/web/WebConnection.h"

namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using ErrorCode = boost::system::error_code;

/// Each connection holds a file and about 90 KiB, up to twice that while a flood makes them come and go. The match
/// relay in the same process leaves an eighth of the open files to the rest of it; unless told otherwise, the web
/// service takes at most half of that, and never more than this. A flood fills it all the same, and then the places go
/// to the addresses that hold few.
constexpr std::size_t kMostConnections = 1024;
/// Enough for a few players behind one router, who are served side by side, and few enough that it takes hundreds of
/// addresses to fill the service.
constexpr std::size_t kConnectionsPerAddress = 8;
/// After a failed accept, most likely for want of files, trying again at once would only spin.
constexpr auto kAcceptRetryDelay = std::chrono::milliseconds(100);
constexpr int kNotFound = 404;
constexpr int kTooMany = 429;
constexpr int kInternalError = 500;
/// Enough to keep the store busy between two batches, and few enough that the last of them is answered in well under a
/// second; each holds a connection, which is counted against its address.
constexpr std::size_t kMostWaitingForStore = 256;

// What each kind of request that reaches the store may cost, from an address and from its /24 (or /48), set to what
// games send with room for a few players behind one router and many behind one network. Beyond it, a request is
// refused at once and costs the store nothing. The rate of a network bounds how many rows it adds to a table in a day.
using std::chrono::milliseconds;
using std::chrono::seconds;
/// A game posts once a finished run, and a run with its results takes over half a minute.
constexpr RequestAllowance::Kind kBoardPost{.name = "board post",
                                            .perAddress = {20, seconds(6)},
                                            .perNetwork = {120, seconds(1)},
                                            .refusal =
                                                "Too many scores came from your network. Try again in a minute."};
/// The leaderboard screen asks for a board each time that it shows one, as a player leafs through tracks and boards.
constexpr RequestAllowance::Kind kBoardRead{
    .name = "board read",
    .perAddress = {60, seconds(1)},
    .perNetwork = {200, milliseconds(250)},
    .refusal = "Too many leaderboard requests came from your network. Try again in a minute."};
/// A player gives an e-mail address on the profile page now and then.
constexpr RequestAllowance::Kind kEmail{
    .name = "e-mail",
    .perAddress = {10, seconds(60)},
    .perNetwork = {60, seconds(30)},
    .refusal = "Too many e-mail addresses came from your network. Try again in a few minutes."};
/// A game registers its push token at a start, once its last registration is ten days old or was refused.
constexpr RequestAllowance::Kind kPush{
    .name = "push",
    .perAddress = {10, seconds(60)},
    .perNetwork = {120, seconds(10)},
    .refusal = "Too many push registrations came from your network. Try again in a few minutes."};
/// No game asks for it now; a device would, once a start.
constexpr RequestAllowance::Kind kDeviceCount{
    .name = "device count",
    .perAddress = {10, seconds(60)},
    .perNetwork = {120, seconds(10)},
    .refusal = "Too many device counts came from your network. Try again in a few minutes."};

WebServiceSettings WithConnectionLimit(WebServiceSettings settings) {
    if (settings.maxConnections == 0) {
        rlimit files{};
        getrlimit(RLIMIT_NOFILE, &files);
        settings.maxConnections = std::min<std::size_t>(kMostConnections, files.rlim_cur / 16);
    }
    return settings;
}

asio::ssl::context MakeTls(const WebServiceSettings& settings) {
    asio::ssl::context tls(asio::ssl::context::tls_server);
    tls.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                    asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 | asio::ssl::context::no_tlsv1_1 |
                    asio::ssl::context::no_compression);
    SSL_CTX_set_options(tls.native_handle(), SSL_OP_NO_RENEGOTIATION);
    // A connection that waits holds no buffers of its own for the records to come.
    SSL_CTX_set_mode(tls.native_handle(), SSL_MODE_RELEASE_BUFFERS);
    ErrorCode error;
    tls.use_certificate_chain(asio::buffer(settings.certificate), error);
    if (!error)
        tls.use_private_key(asio::buffer(settings.privateKey), asio::ssl::context::pem, error);
    if (error || SSL_CTX_check_private_key(tls.native_handle()) != 1)
        throw std::runtime_error("The certificate and the private key of the web service make no pair.");
    return tls;
}

/// Only SO_REUSEADDR: letting the port be shared would let a second server take it unnoticed.
tcp::acceptor Listen(const asio::any_io_executor& executor, const std::string& address, int port) {
    ErrorCode error;
    const tcp::endpoint endpoint(asio::ip::make_address(address, error), static_cast<std::uint16_t>(port));
    tcp::acceptor acceptor(executor);
    if (!error)
        acceptor.open(endpoint.protocol(), error);
    if (!error)
        acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error)
        acceptor.bind(endpoint, error);
    // As many as the system lets wait: under a burst of connects, the kernel would drop an honest client's attempt,
    // which it repeats only a second later.
    if (!error)
        acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (error == asio::error::address_in_use)
        throw std::runtime_error(fmt::format("Cannot listen on {} port {}. Is another server running?", address, port));
    if (error)
        throw std::runtime_error(fmt::format("Cannot listen on {} port {}: {}.", address, port, error.message()));
    return acceptor;
}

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

} // namespace

/// Takes connections and serves them, each on the turns of its network. What it holds of each connection is freed
/// before the guard and the answer, which the connections use.
class WebService::Listener {
public:
    Listener(const WebServiceSettings& settings, WebConnection::Answer answer)
        : m_guard({.total = settings.maxConnections, .perAddress = kConnectionsPerAddress}),
          m_answer(std::move(answer)), m_tls(MakeTls(settings)),
          m_acceptor(Listen(asio::make_strand(m_context), settings.address, settings.port)),
          m_retry(m_acceptor.get_executor()) {
        Accept();
        // Their work is all computing, mostly handshakes, and each network is served by one of them at a time: as many
        // as there are cores serve as many networks at once as the machine can, and more would take turns on them.
        for (unsigned thread = 0; thread < std::max(1U, std::thread::hardware_concurrency()); ++thread)
            m_threads.emplace_back([this] { Run(); });
    }

    /// Lets the work under way finish, and drops every connection.
    ~Listener() { Stop(); }

    /// Lets the work under way finish, and runs nothing more.
    void Stop() {
        m_context.stop();
        for (std::thread& thread : m_threads)
            if (thread.joinable())
                thread.join();
    }

    int Port() const { return m_acceptor.local_endpoint().port(); }

private:
    void Run() {
        for (;;) {
            bool isStopped = false;
            Log::Guard([&] {
                m_context.run();
                isStopped = true;
            });
            if (isStopped)
                return;
        }
    }

    void Accept() {
        m_acceptor.async_accept([this](ErrorCode error, tcp::socket accepted) {
            if (error) {
                m_retry.expires_after(kAcceptRetryDelay);
                m_retry.async_wait([this](ErrorCode) { Accept(); });
                return;
            }
            Log::Guard([&] {
                ErrorCode gone;
                const tcp::endpoint peer = accepted.remote_endpoint(gone);
                if (gone)
                    return;
                const NetworkExecutor network = m_turns.For(*peer.data());
                if (std::optional<tcp::socket> socket = OnExecutor(std::move(accepted), peer, network))
                    WebConnection::Start(std::move(*socket), m_tls, m_guard, m_answer, !network.IsBehind());
            });
            Accept();
        });
    }

    /// Empty when the peer has gone already.
    static std::optional<tcp::socket> OnExecutor(tcp::socket accepted, const tcp::endpoint& peer,
                                                 const NetworkExecutor& executor) {
        ErrorCode gone;
        const tcp::socket::native_handle_type descriptor = accepted.release(gone);
        if (gone)
            return std::nullopt;
        tcp::socket socket(executor);
        socket.assign(peer.protocol(), descriptor, gone);
        if (gone) {
            close(descriptor);
            return std::nullopt;
        }
        return socket;
    }

    ConnectionGuard m_guard;
    WebConnection::Answer m_answer;
    asio::ssl::context m_tls;
    asio::io_context m_context;
    NetworkTurns m_turns{m_context}; ///< after the context, since what waits for a turn may hold it
    tcp::acceptor m_acceptor;
    asio::steady_timer m_retry;
    std::vector<std::thread> m_threads;
};

WebService::WebService(WebServiceSettings settings)
    : m_settings(WithConnectionLimit(std::move(settings))),
      m_store(std::make_unique<StoreQueue>(m_settings.databaseFile, kMostWaitingForStore, m_settings.isStopping,
                                           m_settings.onStoreReplaced, m_settings.databaseFolder)),
      m_listener(std::make_unique<Listener>(m_settings, std::bind_front(&WebService::Answer, this))) {
    m_settings.port = m_listener->Port();
}

WebService::~WebService() {
    m_listener->Stop();
    m_store.reset();
}

void WebService::Answer(const WebQuery& query, const Respond& respond) {
    bool isAnswered = false;
    Log::Guard([&] {
        try {
            Route(query, respond);
        } catch (const BadRequest& refusal) {
            respond(WebReply::Refusal(refusal.what()));
        }
        isAnswered = true;
    });
    if (!isAnswered)
        respond({.status = kInternalError});
}

void WebService::Route(const WebQuery& query, const Respond& respond) {
    struct Path {
        const char* method;
        const char* path;
        Routed (WebService::*answer)(const WebQuery&) const;
    };
    static constexpr Path kPaths[] = {
        {"POST", WebPaths::kLeaderboard, &WebService::OnLeaderboard}, {"POST", WebPaths::kEmail, &WebService::OnEmail},
        {"POST", WebPaths::kDeviceCount, &WebService::OnDeviceCount}, {"POST", WebPaths::kPush, &WebService::OnPush},
        {"GET", WebPaths::kVersion, &WebService::OnVersion},
    };
    for (const Path& path : kPaths) {
        if (query.method == path.method && query.path == path.path) {
            Routed routed = (this->*path.answer)(query);
            if (ForStore* forStore = std::get_if<ForStore>(&routed))
                return Admit(query, std::move(*forStore), respond);
            return respond(std::get<WebReply>(routed));
        }
    }
    respond({.status = kNotFound, .body = "Not found"});
}

void WebService::Admit(const WebQuery& query, ForStore forStore, const Respond& respond) {
    if (!m_allowance.Take(forStore.kind, query.peerAddress, query.peerNetwork, std::chrono::steady_clock::now()))
        return respond({.status = kTooMany, .body = std::string(forStore.kind.refusal)});
    if (!m_store->Submit(forStore.access, query.deadline, std::move(forStore.work), respond))
        respond(StoreQueue::Busy());
}

WebService::Routed WebService::OnLeaderboard(const WebQuery& query) const {
    LeaderboardRequest request =
        ParseLeaderboardRequest(ReadData(query, m_settings.keys.requestIv), m_settings.keys.hashKey);
    const RequestAllowance::Kind& kind = request.isPost ? kBoardPost : kBoardRead;
    const StoreQueue::Access access = request.isPost ? StoreQueue::Access::Writes : StoreQueue::Access::Reads;
    return ForStore{kind, access, [request = std::move(request)](WebStore& store) -> WebReply {
                        if (request.isPost)
                            store.PostScores(request);
                        return {.body = ToJson(store.ReadBoard(request)).Dump(), .contentType = "application/json"};
                    }};
}

WebService::Routed WebService::OnEmail(const WebQuery& query) const {
    return ForStore{kEmail, StoreQueue::Access::Writes,
                    [request = ParseEmailRequest(ReadData(query, m_settings.keys.requestIv), m_settings.keys.hashKey)](
                        WebStore& store) -> WebReply {
                        store.SaveEmail(request);
                        return {.body = "OK"};
                    }};
}

WebService::Routed WebService::OnDeviceCount(const WebQuery& query) const {
    return ForStore{kDeviceCount, StoreQueue::Access::Writes,
                    [deviceId = ParseDeviceCountRequest(ReadData(query, m_settings.keys.requestIv))](
                        WebStore& store) -> WebReply { return {.body = std::to_string(store.CountDevice(deviceId))}; }};
}

WebService::Routed WebService::OnPush(const WebQuery& query) const {
    const PushRequest request = ParsePushRequest(ReadData(query, m_settings.keys.pushIv));
    const std::string appName = query.Field("app_name");
    const std::string mode = query.Field("push_mode");
    if (!IsPlainField(appName) || (mode != "prod" && mode != "dev"))
        return WebReply::Refusal("The app_name must be plain text, and the push_mode prod or dev.");
    return ForStore{kPush, StoreQueue::Access::Writes, [=](WebStore& store) -> WebReply {
                        store.SavePushToken(appName, mode, request);
                        return {.body = "OK"};
                    }};
}

WebService::Routed WebService::OnVersion(const WebQuery&) const {
    if (const std::optional<std::string> xml = m_settings.readVersions())
        return WebReply{.body = *xml, .contentType = "application/xml"};
    return WebReply{.status = kNotFound, .body = "Not found"};
}

std::string WebService::ReadData(const WebQuery& query, std::string_view iv) const {
    std::optional<std::string> data = Encription::Decipher(query.Field("data"), m_settings.keys.requestKey, iv);
    if (!data)
        throw BadRequest("The form field \"data\" is missing, or not enciphered with the game's key.");
    return std::move(*data);
}
