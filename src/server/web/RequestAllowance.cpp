#include "server/web/RequestAllowance.h"

#include <algorithm>

namespace {

/// Empty for an empty group, which has no bucket.
std::string KeyOf(std::string_view kind, const std::string& group) {
    return group.empty() ? std::string() : std::string(kind) + '\n' + group;
}

} // namespace

bool RequestAllowance::Take(const Kind& kind, const std::string& address, const std::string& network,
                            Clock::time_point now) {
    const std::string addressKey = KeyOf(kind.name, address);
    const std::string networkKey = KeyOf(kind.name, network);
    const std::scoped_lock lock(m_mutex);
    if (!m_address.HasRoom(addressKey, kind.perAddress, now) || !m_network.HasRoom(networkKey, kind.perNetwork, now))
        return false;
    m_address.Take(addressKey, kind.perAddress, now);
    m_network.Take(networkKey, kind.perNetwork, now);
    return true;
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
    if (m_fullAt.size() >= m_pruneAt) {
        std::erase_if(m_fullAt, [&](const auto& bucket) { return bucket.second <= now; });
        m_pruneAt = std::max<std::size_t>(1024, 2 * m_fullAt.size());
    }
}
