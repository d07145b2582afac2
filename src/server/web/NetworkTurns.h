#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include <boost/asio/execution.hpp>
#include <boost/asio/io_context.hpp>

struct sockaddr;

/// One of the handlers that an executor runs, erased of its type.
class NetworkStep {
public:
    virtual ~NetworkStep() = default;
    virtual void Run() = 0;
};

/// Runs handlers on the turns of one network (see NetworkTurns). Never runs a handler within the call that hands it
/// over, so it may be given work under any lock.
class NetworkExecutor {
public:
    class Network;

    explicit NetworkExecutor(std::shared_ptr<Network> network) : m_network(std::move(network)) {}

    boost::asio::execution_context& query(boost::asio::execution::context_t) const noexcept;
    static constexpr boost::asio::execution::blocking_t query(boost::asio::execution::blocking_t) noexcept {
        return boost::asio::execution::blocking.never;
    }
    NetworkExecutor require(boost::asio::execution::blocking_t::never_t) const noexcept { return *this; }

    template <typename Function>
    void execute(Function&& function) const {
        struct Step final : NetworkStep {
            explicit Step(Function&& function) : function(std::forward<Function>(function)) {}
            void Run() override { function(); }
            std::decay_t<Function> function;
        };
        Add(std::make_unique<Step>(std::forward<Function>(function)));
    }

    bool operator==(const NetworkExecutor&) const noexcept = default;

    /// Whether the network has so many handlers waiting for their turns that its newcomers should take no one's place
    /// until it has caught up: it is served by one thread at a time, and a connection hung up to make room holds its
    /// file and memory until its network's turns reach it.
    bool IsBehind() const;

private:
    void Add(std::unique_ptr<NetworkStep> step) const;

    std::shared_ptr<Network> m_network;
};

/// Shares a context's threads fairly between the networks that its connections come from (NetworkGroup: an IPv4 /24, an
/// IPv6 /48). The handlers of one network run one at a time, in the order they came, each in a turn of its own at the
/// back of the context's queue. So a network that has a thousand steps ready holds one place in that queue, and the
/// next step of any other network waits behind at most one step of each network, however much they have ready; a
/// connection that waits for its peer holds no turn. The price is that one network is served by one thread at a time,
/// so at most one core's worth of handshakes.
/// Being one at a time, a network's executor serves as the strand of each of its connections. Safe to use from several
/// threads.
class NetworkTurns {
public:
    explicit NetworkTurns(boost::asio::io_context& context) : m_context(context) {}
    /// Drops what waits for its turn, which ends the handlers that hold the executor they wait on. Destroy it once the
    /// context has stopped running, and before the context.
    ~NetworkTurns();
    NetworkTurns(const NetworkTurns&) = delete;
    NetworkTurns& operator=(const NetworkTurns&) = delete;

    /// The executor of the peer's network.
    NetworkExecutor For(const sockaddr& peer);

private:
    boost::asio::io_context& m_context;
    std::mutex m_mutex;
    /// By network; those that nothing holds any more are swept out once the map has doubled.
    std::unordered_map<std::string, std::weak_ptr<NetworkExecutor::Network>> m_networks;
    std::size_t m_sweepAt = 64;
};
