#include "server/relay/MatchRelay.h"

#include "engine/net/match/MessageSocket.h"

#include <deque>
#include <mutex>
#include <sys/resource.h>
#include <vector>

#include <asio/post.hpp>
#include <fmt/core.h>

#include "server/relay/Matchmaker.h"
#include "server/relay/RelayLane.h"

namespace {

using namespace std::chrono_literals;
using asio::ip::tcp;

/// Generous, since a game that is loading a level may be slow to speak.
constexpr auto kSilenceLimit = 120s;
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

/// Each connection lives on one lane, and the matchmaker is used under a lock. What it sends is handed to the
/// receiver's lane while the lock is held, so that every socket gets its messages in the order in which they were
/// decided, and the writes happen outside the lock.
class MatchRelay::Listener {
public:
    explicit Listener(const RelayOptions& options)
        : m_lanes(kLanes),
          m_acceptor(m_lanes.front().Context(), tcp::endpoint(asio::ip::make_address(options.address), options.port)),
          m_port(m_acceptor.local_endpoint().port()), m_matchmaker(options.zone) {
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

    void Accept() {
        RelayLane& lane = m_lanes[m_nextLane++ % m_lanes.size()];
        m_acceptor.async_accept(lane.Context(), [this, &lane](asio::error_code error, tcp::socket socket) {
            if (error) {
                m_retry.expires_after(kAcceptRetryDelay);
                m_retry.async_wait([this](asio::error_code) { Accept(); });
                return;
            }
            Admit(lane, std::make_shared<MessageSocket>(std::move(socket), kSilenceLimit, MatchMessage::kFromClient));
            Accept();
        });
    }

    void Admit(RelayLane& lane, const std::shared_ptr<MessageSocket>& socket) {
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
        WithMatchmaker([&] { id = m_matchmaker.Enter(std::move(line)); });
        asio::post(lane.Context(), [this, id, socket, cutOff] {
            socket->Start(
                [this, id, cutOff](const MatchMessage& message) {
                    WithMatchmaker([&] {
                        if (!*cutOff)
                            m_matchmaker.Receive(id, message);
                    });
                },
                [this, id] { WithMatchmaker([&] { m_matchmaker.Leave(id); }); });
        });
    }

    std::deque<RelayLane> m_lanes;
    tcp::acceptor m_acceptor; ///< on the first lane, like its retry timer
    asio::steady_timer m_retry{m_lanes.front().Context()};
    std::size_t m_nextLane = 0; ///< on the first lane
    int m_port;
    std::mutex m_mutex;
    Matchmaker m_matchmaker; ///< under the mutex; goes before the lanes, since its lines hold their sockets
    std::vector<RelayLane*> m_lanesToWake; ///< under the mutex
};

MatchRelay::MatchRelay(const RelayOptions& options) {
    AllowManySockets();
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
