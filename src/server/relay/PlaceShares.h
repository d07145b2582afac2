#pragma once

#include <list>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>

/// How the match server's places are held, by network and by address, for sharing them when the server is full,
/// whatever the users do with them. A network's share is an even part of the places among the networks that hold any,
/// a newcomer's own counted, but never less than what one address may hold: a club or a household behind one address
/// keeps its places however many networks come.
class PlaceShares {
public:
    /// `places` in all; `leastShare` is what no network's share falls below.
    PlaceShares(int places, int leastShare) : m_places(places), m_leastShare(leastShare) {}

    /// As the newest place of its network. The user must not be here already.
    void Add(int userId, const std::string& network, const std::string& address);
    /// A user who is not here is let be.
    void Remove(int userId);

    /// The network whose excess gives a newcomer from `network` a place, whatever its users do: the one that holds the
    /// most, once that holds more than its share and `network` less. Nothing otherwise.
    std::optional<std::string> OverShare(const std::string& network) const;
    /// The user of the network who has held a place longest; the network must hold one.
    int LongestIn(const std::string& network) const { return m_byNetwork.at(network).front(); }

    int HeldBy(const std::string& network) const { return Count(m_networkCounts, network); }
    int HeldAt(const std::string& address) const { return Count(m_addressCounts, address); }

private:
    struct Entry {
        std::string network;
        std::string address;
        std::list<int>::iterator place;
    };

    static int Count(const std::unordered_map<std::string, int>& counts, const std::string& group);

    int m_places;
    int m_leastShare;
    std::unordered_map<int, Entry> m_entries;
    std::unordered_map<std::string, std::list<int>> m_byNetwork; ///< the longest here first
    std::unordered_map<std::string, int> m_networkCounts;
    std::unordered_map<std::string, int> m_addressCounts;
    std::set<std::pair<int, std::string>> m_largest; ///< each network by what it holds, the most last
};
