/*
 * Keeps four views of the same places in step: a count per network, a count per address, each
 * network's users in order of arrival, and the networks sorted by count. OverShare then reads the
 * largest network straight from the end of that order.
 */
#include "server/relay/PlaceShares.h"

#include <algorithm>

void PlaceShares::Add(int userId, const std::string& network, const std::string& address) {
    int& held = m_networkCounts[network];
    // The set is keyed by the count, so the old pair must go before the count changes; for a new
    // network there is none to erase.
    m_largest.erase({held, network});
    m_largest.emplace(++held, network);
    ++m_addressCounts[address];
    std::list<int>& users = m_byNetwork[network];
    m_entries.emplace(userId, Entry{network, address, users.insert(users.end(), userId)});
}

void PlaceShares::Remove(int userId) {
    const auto entry = m_entries.find(userId);
    if (entry == m_entries.end())
        return;
    // These are references into the entry, which is why it is erased last.
    const auto& [network, address, place] = entry->second;
    const auto held = m_networkCounts.find(network);
    m_largest.erase({held->second, network});
    if (--held->second > 0) {
        m_largest.emplace(held->second, network);
        m_byNetwork.at(network).erase(place);
    } else {
        m_networkCounts.erase(held);
        m_byNetwork.erase(network);
    }
    if (const auto there = m_addressCounts.find(address); --there->second == 0)
        m_addressCounts.erase(there);
    m_entries.erase(entry);
}

std::optional<std::string> PlaceShares::OverShare(const std::string& network) const {
    if (m_largest.empty())
        return std::nullopt;
    const int held = HeldBy(network);
    // A newcomer's network that holds nothing is counted too, so this is never zero. With 100
    // places, a least share of 10 and networks holding 60 and 40, a third gets a share of 33, and
    // the one with 60 is named.
    const int networks = static_cast<int>(m_networkCounts.size()) + (held == 0);
    const int share = std::max(m_leastShare, m_places / networks);
    const auto& [most, largest] = *m_largest.rbegin();
    if (held >= share || most <= share)
        return std::nullopt;
    return largest;
}

int PlaceShares::Count(const std::unordered_map<std::string, int>& counts, const std::string& group) {
    const auto found = counts.find(group);
    return found == counts.end() ? 0 : found->second;
}
