#include "server/relay/MatchRelay.h"

#include "engine/net/match/MessageSocket.h"

#include <algorithm>
#include <deque>
#include <map>
#include <mutex>
#include <sys/resource.h>
#include <vector>

#include <asio/post.hpp>
#include <fmt/core.h>

#include "engine/core/Log.h"
#include "server/PeerAddress.h"
#include "server/relay/Matchmaker.h"
#include "server/relay/RelayLane.h"

namespace {

using namespace std::chrono_literals;
using asio::ip::tcp;

/// Enough for a household or a school behind one address, but far too few to take up the server. When the server is
/// full, no network's share of the places falls below this, so that such a club keeps its places.
constexpr int kConnectionsPerAddress = 32;
/// Files kept free of players' connections, so that the server can always at least answer a newcomer with a refusal,
/// and the web service in the same process can go on: the process's own and the lanes' take about 25, the web service
/// holds connections on at most half of these files, and its requests open a file or two each for a moment.
constexpr rlim_t kMinReservedFiles = 128;

constexpr std::string_view kServerFull = "The server is full. Try again in a minute.";
constexpr std::string_view kTooManyFromAddress = "There are too many connections from your address.";
/// After a failed accept, most likely for want of file descriptors, trying again at once would only spin.
constexpr auto kAcceptRetryDelay = 100ms;
/// Threads that share the connections. Passing a message on is mostly the kernel's work in the write, which on loopback
/// also does the receiver's side of TCP: a thousand matches need most of a core, and a single thread that near its
/// limit falls tens of milliseconds behind at any hiccup of the machine.
constexpr int kLanes = 4;

} // namespace

void AllowManySockets() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

namespace {

rlim_t OpenFileLimit() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    return std::min<rlim_t>(files.rlim_cur, std::numeric_limits<int>::max());
}

rlim_t ReservedFiles(const RelayOptions& options) {
    return std::max({kMinReservedFiles, OpenFileLimit() / 8, static_cast<rlim_t>(options.reservedFiles)});
}

/// How many players the open-file limit leaves room for.
int MaxConnections(const RelayOptions& options) {
    const rlim_t limit = OpenFileLimit();
    const rlim_t reserve = ReservedFiles(options);
    return limit > reserve ? static_cast<int>(limit - reserve) : 0;
}

} // namespace

/// Each connection lives on one lane, and the matchmaker is used under a lock. What it sends is handed to the
/// receiver's lane while the lock is held, so that every socket gets its messages in the order in which they were
/// decided, and the writes happen outside the lock.
class MatchRelay::Listener {
public:
    explicit Listener(const RelayOptions& options)
        : m_lanes(kLanes),
          m_acceptor(m_lanes.front().Context(), tcp::endpoint(asio::ip::make_address(options.address), options.port)),
          m_port(m_acceptor.local_endpoint().port()), m_options(options), m_maxConnections(MaxConnections(options)),
          m_matchmaker(options.zone, m_maxConnections, kConnectionsPerAddress) {
        asio::post(m_acceptor.get_executor(), [this] { Accept(); });
    }

    ~Listener() {
        for (RelayLane& lane : m_lanes)
            lane.Stop();
    }

    int Port() const { return m_port; }

private:
    /// Runs `use` under the lock, then wakes the lanes that it handed messages to.
    template <class Use>
    void WithMatchmaker(const Use& use) {
        std::vector<RelayLane*> lanes;
        {
            const std::scoped_lock lock(m_mutex);
            use();
            lanes.swap(m_lanesToWake);
        }
        for (RelayLane* lane : lanes)
            lane->Wake();
    }

    /// Whatever fails, the relay goes on accepting a moment later.
    void Accept() {
        try {
            AcceptOnNextLane();
        } catch (const std::exception& error) {
            Log::Error("The match server cannot take connections: {}", error.what());
            AcceptLater();
        }
    }

    void AcceptLater() {
        m_retry.expires_after(kAcceptRetryDelay);
        m_retry.async_wait([this](asio::error_code) { Accept(); });
    }

    void AcceptOnNextLane() {
        RelayLane& lane = m_lanes[m_nextLane++ % m_lanes.size()];
        m_acceptor.async_accept(lane.Context(), [this, &lane](asio::error_code error, tcp::socket socket) {
            if (error)
                return AcceptLater();
            Log::Guard([&] { Take(lane, std::move(socket)); });
            Accept();
        });
    }

    void Take(RelayLane& lane, tcp::socket socket) {
        asio::error_code gone;
        const tcp::endpoint peer = socket.remote_endpoint(gone);
        if (gone)
            return;
        std::string from = AddressGroup(*peer.data());
        std::string network = NetworkGroup(*peer.data());
        auto messages =
            std::make_shared<MessageSocket>(std::move(socket), m_options.silenceLimit, MatchMessage::kFromClient);
        std::optional<std::string_view> refusal;
        WithMatchmaker([&] { refusal = CountIn(from, network); });
        if (refusal)
            Refuse(lane, messages, *refusal);
        else
            Admit(lane, messages, std::move(from), std::move(network));
    }

    /// Under the mutex. Gives the reason when there is no room for another connection from there.
    ///
    /// When the server is full, a newcomer takes the place of another, whom the matchmaker picks by how the places are
    /// shared between networks and what their users do. Refusing newcomers instead would let a few networks, or players
    /// who log in, or host, and then only ping, keep everyone else out. The one cut off leaves a moment later, as a
    /// refused connection would, so the server goes no further over its count than it would with refusals.
    std::optional<std::string_view> CountIn(const std::string& from, const std::string& network) {
        const auto fromThere = m_connectionsFrom.find(from);
        if (fromThere != m_connectionsFrom.end() && fromThere->second >= kConnectionsPerAddress)
            return kTooManyFromAddress;
        if (m_connections >= m_maxConnections && !m_matchmaker.MakeRoom(kServerFull, network, from))
            return kServerFull;
        ++m_connectionsFrom[from];
        ++m_connections;
        return std::nullopt;
    }

    /// Under the mutex.
    void CountOut(const std::string& from) {
        --m_connections;
        if (const auto there = m_connectionsFrom.find(from); --there->second == 0)
            m_connectionsFrom.erase(there);
    }

    /// Answers as the server would answer a login, so that the game can tell why.
    static void Refuse(RelayLane& lane, const std::shared_ptr<MessageSocket>& socket, std::string_view reason) {
        asio::post(lane.Context(), [socket, reason] {
            socket->Start([](const MatchMessage&) { return false; }, [] {});
            socket->Send({MatchMessage::Kind::LoginFailed, NetParams().Put("errorMessage", std::string(reason))});
            socket->Close();
        });
    }

    /// `from` is the address group, which the connection is counted under, and `network` the network around it.
    void Admit(RelayLane& lane, const std::shared_ptr<MessageSocket>& socket, std::string from, std::string network) {
        // Set when the matchmaker cuts the user off. The socket closes on its lane a moment later, and what it reads
        // until then is not acted on.
        auto cutOff = std::make_shared<bool>(false);
        Matchmaker::Line line{
            .send =
                [this, &lane, socket](const MatchMessage& message) {
                    if (lane.HandOver(socket, message))
                        m_lanesToWake.push_back(&lane);
                },
            .close =
                [this, &lane, socket, cutOff] {
                    *cutOff = true;
                    if (lane.HandOverClose(socket))
                        m_lanesToWake.push_back(&lane);
                },
        };
        int id = 0;
        WithMatchmaker([&] { id = m_matchmaker.Enter(std::move(line), std::move(network), from); });
        auto loginTime = std::make_shared<asio::steady_timer>(lane.Context(), m_options.loginTime);
        auto seekTime = std::make_shared<asio::steady_timer>(lane.Context(), m_options.seekTime);
        asio::post(lane.Context(), [this, id, socket, cutOff, from, loginTime, seekTime] {
            socket->Start(
                [this, id, cutOff](const MatchMessage& message) {
                    bool isNews = false;
                    WithMatchmaker([&] {
                        if (!*cutOff)
                            isNews = m_matchmaker.Receive(id, message);
                    });
                    return isNews;
                },
                [this, id, from, loginTime, seekTime] {
                    loginTime->cancel();
                    seekTime->cancel();
                    WithMatchmaker([&] {
                        m_matchmaker.Leave(id);
                        CountOut(from);
                    });
                });
            loginTime->async_wait([this, id](asio::error_code cancelled) {
                if (!cancelled)
                    WithMatchmaker([&] { m_matchmaker.EndLoginTime(id); });
            });
            seekTime->async_wait([this, id](asio::error_code cancelled) {
                if (!cancelled)
                    WithMatchmaker([&] { m_matchmaker.EndSeekTime(id); });
            });
        });
    }

    std::deque<RelayLane> m_lanes;
    tcp::acceptor m_acceptor; ///< on the first lane, like its retry timer
    asio::steady_timer m_retry{m_lanes.front().Context()};
    std::size_t m_nextLane = 0; ///< on the first lane
    int m_port;
    RelayOptions m_options;
    int m_maxConnections;
    std::mutex m_mutex;
    int m_connections = 0;                        ///< under the mutex
    std::map<std::string, int> m_connectionsFrom; ///< by address group, under the mutex
    Matchmaker m_matchmaker; ///< under the mutex; goes before the lanes, since its lines hold their sockets
    std::vector<RelayLane*> m_lanesToWake; ///< under the mutex
};

MatchRelay::MatchRelay(const RelayOptions& options) {
    AllowManySockets();
    if (MaxConnections(options) == 0)
        throw std::runtime_error(fmt::format("cannot serve matches with {} open files: the server needs more than {}",
                                             OpenFileLimit(), ReservedFiles(options)));
    try {
        m_listener = std::make_unique<Listener>(options);
    } catch (const asio::system_error& error) {
        throw std::runtime_error(fmt::format("cannot serve matches on {} port {}: {}", options.address, options.port,
                                             error.code().message()));
    }
}

MatchRelay::~MatchRelay() = default;

int MatchRelay::Port() const {
    return m_listener->Port();
}
