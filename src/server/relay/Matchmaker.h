#pragma once

#include <functional>
#include <list>
#include <unordered_map>

#include "engine/net/match/MatchMessage.h"
#include "server/relay/PlaceShares.h"
#include "server/relay/UnmatchedUsers.h"

/// The rules of the match server: who is logged in, who rides with whom, and what is passed on. It knows nothing of
/// sockets. A match is a room for two, named after the user who hosts it.
class Matchmaker {
public:
    static constexpr std::string_view kLobby = "The Lobby";

    /// The way to one client.
    struct Line {
        std::function<void(const MatchMessage&)> send;
        std::function<void()> close; ///< must lead to Leave, but only after it has returned
    };

    /// Shares `places` between networks, giving none less than `leastShare` (see PlaceShares).
    Matchmaker(std::string zone, int places, int leastShare) : m_zone(std::move(zone)), m_shares(places, leastShare) {}

    /// Gives the new user's id. `network` names the network that it connects from, and `address` its address there.
    int Enter(Line line, std::string network, std::string address);
    /// A user who breaks the protocol is cut off. Answers whether the message is news, which is what puts off the
    /// silence limit: in a match only what is passed on to the opponent, other than heartbeats, since a match that
    /// carries nothing else, or has lost its opponent, is over or was never meant.
    bool Receive(int userId, const MatchMessage& message);
    void Leave(int userId);
    /// Cuts the user off unless it has logged in by now. Users who have left already are let be.
    void EndLoginTime(int userId);
    /// Cuts the user off unless it hosts, seeks or rides by now. Users who have left already are let be.
    void EndSeekTime(int userId);
    /// Makes room for a newcomer from that network and address by cutting off a user, telling it why. First, when the
    /// newcomer's network holds less than its share and another more, a user of the network that holds the most,
    /// matched or not: one in no match there if there is any, else the one that has held its place longest. Failing
    /// that, a user in no match: of those from the network with the most such users, and from the address there with
    /// the most, the one that has been so longest, but only when its network holds as many places as the newcomer's
    /// or more, or, in the newcomer's own network, its address more than the newcomer's. A flood from a few networks
    /// then displaces only itself, whatever its users do and however often, as does one from a few addresses in the
    /// network of others. False when there is nobody to cut off.
    bool MakeRoom(std::string_view reason, const std::string& network, const std::string& address);

private:
    /// What a host offers, or what a guest asks for.
    struct Wish {
        bool isPrivate = false;
        int gameMode = 0;
        std::string hostName;

        bool IsMetBy(const Wish& offer) const;
    };

    enum class Stage { Connected, LoggedIn, InLobby, Searching, Hosting, Matched };

    struct User {
        int id;
        Line line;
        std::string network;
        std::string address;
        Stage stage = Stage::Connected;
        Wish wish;
        User* opponent = nullptr;
        bool isHost = false;
        bool hasSpoken = false;               ///< has had more than heartbeats passed on
        bool levelChosen = false;             ///< the host has told this guest what to load
        std::optional<MatchMessage> greeting; ///< the user info that a host sent into its empty room
        bool isCutOff = false;                ///< and about to leave
    };

    // Each answers false when the user had no business sending it.
    bool Login(User& user, const NetParams& values);
    bool JoinRoom(User& user, const NetParams& values);
    bool Request(User& user, const std::string& command, const NetParams& params);
    bool Seek(User& user, bool asHost, const NetParams& params);

    void Pass(User& user, std::string_view response, const NetParams& params);
    void FindOpponent(User& user);
    void EnterRoom(User& user, const User& host);
    void Abandon(User& left, const User& leaver);
    int UsersInRoomOf(const User& user) const;
    void CutOff(User& user);
    void ForgetHost(const User& user);
    std::optional<int> ToDisplace(const std::string& network, const std::string& address) const;

    std::string m_zone;
    std::unordered_map<int, User> m_users;
    /// Each name under which a private match is hosted, with its host, from hosting until the host leaves.
    std::unordered_map<std::string, int> m_privateHosts;
    std::list<User*> m_waiting; ///< hosts without a guest and guests without a host, the longest waiting first
    UnmatchedUsers m_unmatched; ///< but not those cut off already
    PlaceShares m_shares;       ///< all users but those cut off already
    int m_lastId = 0;
    int m_loggedIn = 0;
};
