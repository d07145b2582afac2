#include "server/web/NetworkTurns.h"

#include <deque>
#include <vector>

#include <boost/asio/post.hpp>

#include "server/PeerAddress.h"

namespace {

/// Some hundreds of milliseconds of handshakes on one core, and far more than a household or a club has ready at once.
constexpr std::size_t kMostWaitingSteps = 128;

} // namespace

/// The steps of one network that wait, and whether its turn is in the context's queue; at most one turn is, and only
/// while there are steps.
class NetworkExecutor::Network : public std::enable_shared_from_this<Network> {
public:
    explicit Network(boost::asio::io_context& context) : m_context(context) {}

    boost::asio::io_context& Context() const { return m_context; }

    void Add(std::unique_ptr<NetworkStep> step) {
        {
            const std::scoped_lock lock(m_mutex);
            if (m_isClosed)
                return;
            m_steps.push_back(std::move(step));
            if (m_isQueued)
                return;
            m_isQueued = true;
        }
        QueueTurn();
    }

    bool IsBehind() {
        const std::scoped_lock lock(m_mutex);
        return m_steps.size() >= kMostWaitingSteps;
    }

    /// Drops the steps that wait, and any that come later. The caller must hold the network, since the steps may hold
    /// its other owners.
    void Close() {
        std::deque<std::unique_ptr<NetworkStep>> dropped;
        const std::scoped_lock lock(m_mutex);
        m_isClosed = true;
        dropped.swap(m_steps);
    }

private:
    void QueueTurn() {
        boost::asio::post(m_context, [self = shared_from_this()] { self->RunTurn(); });
    }

    /// One step. What it throws goes on to the thread's loop, after the turn has been handed on.
    void RunTurn() {
        std::unique_ptr<NetworkStep> step;
        {
            const std::scoped_lock lock(m_mutex);
            if (m_steps.empty()) {
                m_isQueued = false;
                return;
            }
            step = std::move(m_steps.front());
            m_steps.pop_front();
        }
        try {
            step->Run();
        } catch (...) {
            step.reset();
            HandOn();
            throw;
        }
        step.reset();
        HandOn();
    }

    void HandOn() {
        {
            const std::scoped_lock lock(m_mutex);
            if (m_steps.empty()) {
                m_isQueued = false;
                return;
            }
        }
        QueueTurn();
    }

    boost::asio::io_context& m_context;
    std::mutex m_mutex;
    std::deque<std::unique_ptr<NetworkStep>> m_steps; ///< under the mutex, as are the flags
    bool m_isQueued = false;
    bool m_isClosed = false;
};

boost::asio::execution_context& NetworkExecutor::query(boost::asio::execution::context_t) const noexcept {
    return m_network->Context();
}

bool NetworkExecutor::IsBehind() const {
    return m_network->IsBehind();
}

void NetworkExecutor::Add(std::unique_ptr<NetworkStep> step) const {
    m_network->Add(std::move(step));
}

NetworkTurns::~NetworkTurns() {
    std::vector<std::shared_ptr<NetworkExecutor::Network>> networks;
    {
        const std::scoped_lock lock(m_mutex);
        for (const auto& [group, network] : m_networks)
            if (std::shared_ptr<NetworkExecutor::Network> held = network.lock())
                networks.push_back(std::move(held));
    }
    for (const std::shared_ptr<NetworkExecutor::Network>& network : networks)
        network->Close();
}

NetworkExecutor NetworkTurns::For(const sockaddr& peer) {
    const std::scoped_lock lock(m_mutex);
    std::weak_ptr<NetworkExecutor::Network>& known = m_networks[NetworkGroup(peer)];
    std::shared_ptr<NetworkExecutor::Network> network = known.lock();
    if (!network) {
        network = std::make_shared<NetworkExecutor::Network>(m_context);
        known = network;
    }
    if (m_networks.size() >= m_sweepAt) {
        std::erase_if(m_networks, [](const auto& entry) { return entry.second.expired(); });
        m_sweepAt = std::max<std::size_t>(64, 2 * m_networks.size());
    }
    return NetworkExecutor(std::move(network));
}
