#pragma once

#include <cstdint>
#include <list>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>

/// The users of the match server who are in no match, by the network and the address that each connects from, for
/// choosing whom to cut off when a newcomer needs a place: of those from the network with the most, those from the
/// address there with the most, and of them the one that has been here longest.
class UnmatchedUsers {
public:
    /// As the last from its address. The user must not be here already.
    void Add(int userId, const std::string& network, const std::string& address);
    /// A user who is not here is let be.
    void Remove(int userId);
    /// Nothing when there is nobody.
    std::optional<int> Next() const;
    /// The one who would go first of those from the network; nothing when there is none.
    std::optional<int> NextIn(const std::string& network) const;
    /// The one who would go first of those from every other network; nothing when there is none.
    std::optional<int> NextOutside(const std::string& network) const;

private:
    /// Users in groups. Of two groups, the one with more users goes first, and of two as large the one whose first has
    /// been here longer.
    class Groups {
    public:
        /// As the last of its group.
        void Add(int userId, const std::string& group);
        void Remove(int userId);
        /// The first of the group that goes first, of all or of all but `skipped`.
        std::optional<int> Next(const std::string* skipped = nullptr) const;
        bool Has(int userId) const { return m_entries.contains(userId); }
        const std::string& GroupOf(int userId) const { return m_entries.at(userId).group; }
        bool IsEmpty() const { return m_entries.empty(); }

    private:
        struct Entry {
            std::string group;
            std::int64_t added; ///< in the order of Add
            std::list<int>::iterator place;
        };

        /// How many are in a group, how long the first of them has been here, and the group: the greatest goes first.
        using Rank = std::tuple<std::size_t, std::int64_t, std::string>;

        std::optional<Rank> RankOf(const std::string& group) const;
        void Unrank(const std::string& group);
        void ReRank(const std::string& group);

        std::unordered_map<int, Entry> m_entries;
        std::unordered_map<std::string, std::list<int>> m_groups; ///< the longest here first
        std::set<Rank> m_ranks;
        std::int64_t m_added = 0;
    };

    Groups m_networks;
    std::unordered_map<std::string, Groups> m_addresses; ///< of each network
};
