#include "server/relay/UnmatchedUsers.h"

void UnmatchedUsers::Add(int userId, const std::string& from) {
    Unrank(from);
    std::list<int>& there = m_from[from];
    m_entries.emplace(userId, Entry{from, ++m_added, there.insert(there.end(), userId)});
    ReRank(from);
}

void UnmatchedUsers::Remove(int userId) {
    const auto entry = m_entries.find(userId);
    if (entry == m_entries.end())
        return;
    const std::string from = entry->second.from;
    Unrank(from);
    const auto there = m_from.find(from);
    there->second.erase(entry->second.place);
    m_entries.erase(entry);
    if (there->second.empty())
        m_from.erase(there);
    else
        ReRank(from);
}

std::optional<int> UnmatchedUsers::Next() const {
    if (m_ranks.empty())
        return std::nullopt;
    return m_from.at(std::get<std::string>(*m_ranks.rbegin())).front();
}

std::optional<UnmatchedUsers::Rank> UnmatchedUsers::RankOf(const std::string& from) const {
    const auto there = m_from.find(from);
    if (there == m_from.end())
        return std::nullopt;
    return Rank{there->second.size(), -m_entries.at(there->second.front()).added, from};
}

void UnmatchedUsers::Unrank(const std::string& from) {
    if (const std::optional<Rank> rank = RankOf(from))
        m_ranks.erase(*rank);
}

void UnmatchedUsers::ReRank(const std::string& from) {
    m_ranks.insert(*RankOf(from));
}
