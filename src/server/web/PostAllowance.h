#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>

/// How many posts an address, and the network around it, may make: a burst of so many, then one each so often, as a
/// bucket that fills again at that pace. Safe to use from several threads.
class PostAllowance {
public:
    using Clock = std::chrono::steady_clock;

    struct Rate {
        int burst = 1;
        Clock::duration every{};
    };

    PostAllowance(Rate perAddress, Rate perNetwork) : m_address(perAddress), m_network(perNetwork) {}

    /// True, and the post is counted against both, when neither the address nor the network has used its allowance up.
    /// An empty group has none of its own.
    bool Take(const std::string& address, const std::string& network, Clock::time_point now);

private:
    /// By group, the time at which its bucket is full again; one that is full is left out.
    class Buckets {
    public:
        explicit Buckets(Rate rate) : m_rate(rate) {}

        bool HasRoom(const std::string& group, Clock::time_point now) const;
        void Take(const std::string& group, Clock::time_point now);

    private:
        Rate m_rate;
        std::map<std::string, Clock::time_point> m_fullAt;
        std::size_t m_pruneAt = 1024; ///< so many groups, twice as many as the last pruning kept
    };

    std::mutex m_mutex;
    Buckets m_address; ///< under the mutex, as are the networks
    Buckets m_network;
};
