#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>

/// How many requests of each kind an address, and the network around it, may make: a burst of so many, then one each
/// so often, as a bucket that fills again at that pace. Each kind has buckets of its own. It remembers only so many
/// groups at once, in bounded memory. Beyond so many addresses, while none of theirs is full again, an address that
/// has no bucket is held back by its network's alone, so that a flood from many addresses of a few networks, each
/// within its allowance, leaves a newcomer from another network its own. Beyond so many networks, every other network
/// shares one bucket of each kind, so that a flood from countless networks is limited as one. Safe to use from several
/// threads.
class RequestAllowance {
public:
    using Clock = std::chrono::steady_clock;

    /// Made only from constants, and never without a limit: a kind whose rate is left out does not compile.
    struct Rate {
        consteval Rate(int burst, Clock::duration every) : burst(burst), every(every) {
            if (burst < 1 || every <= Clock::duration::zero())
                throw std::invalid_argument("A rate takes a burst of at least one and a time between two requests.");
        }

        int burst;
        Clock::duration every;
    };

    /// What one kind of request may cost, and what a client is told beyond it. Kinds are told apart by name.
    struct Kind {
        std::string_view name;
        Rate perAddress;
        Rate perNetwork;
        std::string_view refusal;
    };

    /// Enough for the groups of every player that an honest crowd brings within a few minutes, at about 110 bytes
    /// each: some 30 MB for the addresses and as much for the networks.
    static constexpr std::size_t kMostRemembered = 1 << 18;

    /// `mostRemembered` groups of addresses, and as many of networks, of all kinds together.
    explicit RequestAllowance(std::size_t mostRemembered = kMostRemembered)
        : m_address(mostRemembered, Buckets::Beyond::NoBucket), m_network(mostRemembered, Buckets::Beyond::Shared) {}

    /// True, and the request is counted against both, when neither the address nor the network has used its allowance
    /// of that kind up. An empty group has none of its own.
    bool Take(const Kind& kind, const std::string& address, const std::string& network, Clock::time_point now);

    /// How many buckets it holds, of addresses and networks: at most twice `mostRemembered`, and one shared bucket of
    /// networks for each kind.
    std::size_t Remembered();

private:
    /// By kind and group, the time at which its bucket is full again; one that is full is left out.
    class Buckets {
    public:
        /// What a group that finds no room is charged to.
        enum class Beyond { NoBucket, Shared };

        Buckets(std::size_t most, Beyond beyond) : m_most(most), m_beyond(beyond) {}

        /// Of the bucket that the group's requests of that kind are charged to: its own, or the one that the groups
        /// share that find no room. Empty for a group that has no bucket, as an empty one.
        std::string KeyOf(std::string_view kind, const std::string& group, Clock::time_point now);
        bool HasRoom(const std::string& key, Rate rate, Clock::time_point now) const;
        void Take(const std::string& key, Rate rate, Clock::time_point now);
        std::size_t Size() const { return m_fullAt.size(); }

    private:
        /// Forgets the buckets that are full again.
        void Prune(Clock::time_point now);

        std::map<std::string, Clock::time_point, std::less<>> m_fullAt;
        std::size_t m_most;
        Beyond m_beyond;
        std::size_t m_pruneAt = 1024;   ///< so many buckets, twice as many as the last pruning kept
        Clock::time_point m_pruneAgain; ///< while there is no room, no pruning before this, since each takes them all
    };

    std::mutex m_mutex;
    Buckets m_address; ///< under the mutex, as are the networks
    Buckets m_network;
};
