/*
 * Keeps for a group just the time at which its bucket is full again, so nothing has to refill it.
 * Both groups are looked at before either is charged, under one lock, so a refused post costs
 * neither.
 */
#include "server/web/PostAllowance.h"

#include <algorithm>

bool PostAllowance::Take(const std::string& address, const std::string& network, Clock::time_point now) {
    const std::scoped_lock lock(m_mutex);
    if (!m_address.HasRoom(address, now) || !m_network.HasRoom(network, now))
        return false;
    m_address.Take(address, now);
    m_network.Take(network, now);
    return true;
}

bool PostAllowance::Buckets::HasRoom(const std::string& group, Clock::time_point now) const {
    const auto found = m_fullAt.find(group);
    // Each post moves the time at which the bucket is full one step later; a burst of them, burst steps.
    return found == m_fullAt.end() || found->second - now <= (m_rate.burst - 1) * m_rate.every;
}

void PostAllowance::Buckets::Take(const std::string& group, Clock::time_point now) {
    if (group.empty())
        return;
    Clock::time_point& fullAt = m_fullAt.try_emplace(group, now).first->second;
    // With a burst of 3 and a step of 10 s, three posts at 0 s move this to 10, 20 and 30; a
    // fourth must wait until 10 s.
    fullAt = std::max(fullAt, now) + m_rate.every;
    if (m_fullAt.size() >= m_pruneAt) {
        std::erase_if(m_fullAt, [&](const auto& bucket) { return bucket.second <= now; });
        m_pruneAt = std::max<std::size_t>(1024, 2 * m_fullAt.size());
    }
}
