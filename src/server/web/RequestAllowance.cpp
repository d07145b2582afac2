#include "server/web/RequestAllowance.h"

#include <algorithm>

namespace {

/// While no group more can be remembered, how long newcomers share a bucket before the buckets are looked at again.
constexpr std::chrono::seconds kPruneWhenFullEvery{1};

} // namespace

bool RequestAllowance::Take(const Kind& kind, const std::string& address, const std::string& network,
                            Clock::time_point now) {
    const std::scoped_lock lock(m_mutex);
    const std::string addressKey = m_address.KeyOf(kind.name, address, now);
    const std::string networkKey = m_network.KeyOf(kind.name, network, now);
    if (!m_address.HasRoom(addressKey, kind.perAddress, now) || !m_network.HasRoom(networkKey, kind.perNetwork, now))
        return false;
    m_address.Take(addressKey, kind.perAddress, now);
    m_network.Take(networkKey, kind.perNetwork, now);
    return true;
}

std::size_t RequestAllowance::Remembered() {
    const std::scoped_lock lock(m_mutex);
    return m_address.Size() + m_network.Size();
}

std::string RequestAllowance::Buckets::KeyOf(std::string_view kind, const std::string& group, Clock::time_point now) {
    if (group.empty())
        return {};
    // No group is empty, so the shared key is no group's.
    std::string key = std::string(kind) + '\n';
    const std::size_t shared = key.size();
    key += group;
    if (m_fullAt.size() < m_most || m_fullAt.contains(key))
        return key;
    if (now >= m_pruneAgain) {
        Prune(now);
        m_pruneAgain = now + kPruneWhenFullEvery;
    }
    if (m_fullAt.size() < m_most)
        return key;
    if (m_beyond == Beyond::NoBucket)
        return {};
    key.resize(shared);
    return key;
}

bool RequestAllowance::Buckets::HasRoom(const std::string& key, Rate rate, Clock::time_point now) const {
    const auto found = m_fullAt.find(key);
    // Each request moves the time at which the bucket is full one step later; a burst of them, burst steps.
    return found == m_fullAt.end() || found->second - now <= (rate.burst - 1) * rate.every;
}

void RequestAllowance::Buckets::Take(const std::string& key, Rate rate, Clock::time_point now) {
    if (key.empty())
        return;
    Clock::time_point& fullAt = m_fullAt.try_emplace(key, now).first->second;
    fullAt = std::max(fullAt, now) + rate.every;
    if (m_fullAt.size() >= m_pruneAt)
        Prune(now);
}

void RequestAllowance::Buckets::Prune(Clock::time_point now) {
    std::erase_if(m_fullAt, [&](const auto& bucket) { return bucket.second <= now; });
    m_pruneAt = std::max<std::size_t>(1024, 2 * m_fullAt.size());
}
