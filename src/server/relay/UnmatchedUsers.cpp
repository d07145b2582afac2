/*
 * Chooses in two levels with the same Groups type: one groups all users by network, and one for
 * each network groups its users by address. Next and NextOutside pick a network from the first
 * level, then NextIn picks the user from that network's addresses. Add and Remove must change both
 * levels together.
 */
#include "server/relay/UnmatchedUsers.h"

void UnmatchedUsers::Add(int userId, const std::string& network, const std::string& address) {
    m_networks.Add(userId, network);
    m_addresses[network].Add(userId, address);
}

void UnmatchedUsers::Remove(int userId) {
    if (!m_networks.Has(userId))
        return;
    // The first level tells which network the user belongs to, so the user leaves it only after
    // the second.
    const auto there = m_addresses.find(m_networks.GroupOf(userId));
    there->second.Remove(userId);
    if (there->second.IsEmpty())
        m_addresses.erase(there);
    m_networks.Remove(userId);
}

std::optional<int> UnmatchedUsers::Next() const {
    const std::optional<int> first = m_networks.Next();
    if (!first)
        return std::nullopt;
    return NextIn(m_networks.GroupOf(*first));
}

std::optional<int> UnmatchedUsers::NextOutside(const std::string& network) const {
    const std::optional<int> first = m_networks.Next(&network);
    if (!first)
        return std::nullopt;
    return NextIn(m_networks.GroupOf(*first));
}

std::optional<int> UnmatchedUsers::NextIn(const std::string& network) const {
    const auto there = m_addresses.find(network);
    return there == m_addresses.end() ? std::nullopt : there->second.Next();
}

void UnmatchedUsers::Groups::Add(int userId, const std::string& group) {
    // Unrank works out the rank from the group's present members, so it must run before they
    // change, and ReRank after.
    Unrank(group);
    std::list<int>& members = m_groups[group];
    m_entries.emplace(userId, Entry{group, ++m_added, members.insert(members.end(), userId)});
    ReRank(group);
}

void UnmatchedUsers::Groups::Remove(int userId) {
    const auto entry = m_entries.find(userId);
    if (entry == m_entries.end())
        return;
    // A copy, since the entry that holds the name is erased before its last use.
    const std::string group = entry->second.group;
    Unrank(group);
    const auto members = m_groups.find(group);
    members->second.erase(entry->second.place);
    m_entries.erase(entry);
    if (members->second.empty())
        m_groups.erase(members);
    else
        ReRank(group);
}

std::optional<int> UnmatchedUsers::Groups::Next(const std::string* skipped) const {
    // At most one group is skipped, so this looks at two ranks at the most.
    for (auto rank = m_ranks.rbegin(); rank != m_ranks.rend(); ++rank) {
        const std::string& group = std::get<std::string>(*rank);
        if (!skipped || group != *skipped)
            return m_groups.at(group).front();
    }
    return std::nullopt;
}

std::optional<UnmatchedUsers::Groups::Rank> UnmatchedUsers::Groups::RankOf(const std::string& group) const {
    const auto members = m_groups.find(group);
    if (members == m_groups.end())
        return std::nullopt;
    // The negated number makes the earlier arrival the greater: of two groups of 3 whose first
    // users were added as 5 and 9, -5 beats -9. Empty groups are erased, so there is a front.
    return Rank{members->second.size(), -m_entries.at(members->second.front()).added, group};
}

void UnmatchedUsers::Groups::Unrank(const std::string& group) {
    if (const std::optional<Rank> rank = RankOf(group))
        m_ranks.erase(*rank);
}

void UnmatchedUsers::Groups::ReRank(const std::string& group) {
    m_ranks.insert(*RankOf(group));
}
