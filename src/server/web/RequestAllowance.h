#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

/// How many requests of each kind an address, and the network around it, may make: a burst of so many, then one each
/// so often, as a bucket that fills again at that pace. Each kind has buckets of its own. Safe to use from several
/// threads.
class RequestAllowance {
public:
    using Clock = std::chrono::steady_clock;

    struct Rate {
        int burst = 1;
        Clock::duration every{};
    };

    /// What one kind of request may cost, and what a client is told beyond it. Kinds are told apart by name.
    struct Kind {
        std::string_view name;
        Rate perAddress;
        Rate perNetwork;
        std::string_view refusal;
    };

    /// True, and the request is counted against both, when neither the address nor the network has used its allowance
    /// of that kind up. An empty group has none of its own.
    bool Take(const Kind& kind, const std::string& address, const std::string& network, Clock::time_point now);

private:
    /// By kind and group, the time at which its bucket is full again; one that is full is left out.
    class Buckets {
    public:
        bool HasRoom(const std::string& key, Rate rate, Clock::time_point now) const;
        void Take(const std::string& key, Rate rate, Clock::time_point now);

    private:
        std::map<std::string, Clock::time_point, std::less<>> m_fullAt;
        std::size_t m_pruneAt = 1024; ///< so many buckets, twice as many as the last pruning kept
    };

    std::mutex m_mutex;
    Buckets m_address; ///< under the mutex, as are the networks
    Buckets m_network;
};
