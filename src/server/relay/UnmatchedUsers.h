#pragma once

#include <cstdint>
#include <list>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>

/// The users of the match server who are in no match, by the address that each connects from, for choosing whom to cut
/// off when a newcomer needs a place: of those from the address with the most, the one that has been here longest.
class UnmatchedUsers {
public:
    /// As the last from its address. The user must not be here already.
    void Add(int userId, const std::string& from);
    /// A user who is not here is let be.
    void Remove(int userId);
    /// Nothing when there is nobody.
    std::optional<int> Next() const;

private:
    struct Entry {
        std::string from;
        std::int64_t added; ///< in the order of Add
        std::list<int>::iterator place;
    };

    /// How many are here from an address, how long the first of them has been, and the address: the greatest is next.
    using Rank = std::tuple<std::size_t, std::int64_t, std::string>;

    std::optional<Rank> RankOf(const std::string& from) const;
    void Unrank(const std::string& from);
    void ReRank(const std::string& from);

    std::unordered_map<int, Entry> m_entries;
    std::unordered_map<std::string, std::list<int>> m_from; ///< the longest here first
    std::set<Rank> m_ranks;
    std::int64_t m_added = 0;
};
