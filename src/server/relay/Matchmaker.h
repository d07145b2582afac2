#pragma once

#include <chrono>
#include <functional>
#include <list>
#include <unordered_map>

#include "engine/net/match/MatchMessage.h"
#include "engine/net/match/OpponentWait.h"
#include "server/relay/PlaceShares.h"
#include "server/relay/UnmatchedUsers.h"

/// The rules of the match server: who is logged in, who rides with whom, and what is passed on. It knows nothing of
/// sockets. A match is a room for two, named after the user who hosts it.
class Matchmaker {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr std::string_view kLobby = "The Lobby";
    /// How long a private host whom no guest meets keeps its name from others who host under it: from hosting, or from
    /// when its guest went, however it pings. Its own game has offered its player another try by then.
    static constexpr Clock::duration kNameHold = kOpponentWait + std::chrono::seconds(5);

    /// The way to one client.
    struct Line {
        std::function<void(const MatchMessage&)> send;
        std::function<void()> close; ///< must lead to Leave, but only after it has returned
    };

    /// Shares `places` between networks, giving none less than `leastShare` (see PlaceShares).
    /// `now` tells the time.
    Matchmaker(std::string zone, int places, int leastShare, std::function<Clock::time_point()> now = Clock::now)
        : m_zone(std::move(zone)), m_shares(places, leastShare), m_now(std::move(now)) {}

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
    /// Makes room for a newcomer from that network and address by cutting off a user, telling it why. Whoever is in no
    /// match is taken from the network with the most such users, from the address there with the most, and is the one
    /// that has been so longest; never one from the newcomer's own network whose address would then hold fewer than the
    /// newcomer's, but one from another network instead. First, when the newcomer's network holds less than its share
    /// and another more: one in no match from the network that holds the most, else one in no match from any network,
    /// and only when nobody in no match may be taken, the one of the network that holds the most who has held its
    /// place longest, which cuts a running match. Failing that, one in no match, but only from a network that holds as
    /// many places as the newcomer's or more. A flood from a few networks then displaces only itself, whatever its
    /// users do and however often, as does one from a few addresses in the network of others. False when there is
    /// nobody to cut off.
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
        Clock::time_point unmetSince;         ///< of a host: when it began to wait for a guest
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
    /// Whether the name is hosted by a game that a guest may still meet. One that nobody has met for too long is cut
    /// off, and the name is free again.
    bool IsNameHeld(const std::string& hostName);
    std::optional<int> ToDisplace(const std::string& network, const std::string& address) const;
    bool IsFromLargerAddress(int userId, const std::string& address) const;

    std::string m_zone;
    std::unordered_map<int, User> m_users;
    /// Each name under which a private match is hosted, with its host, from hosting until the host leaves.
    std::unordered_map<std::string, int> m_privateHosts;
    std::list<User*> m_waiting; ///< hosts without a guest and guests without a host, the longest waiting first
    UnmatchedUsers m_unmatched; ///< but not those cut off already
    PlaceShares m_shares;       ///< all users but those cut off already
    std::function<Clock::time_point()> m_now;
    int m_lastId = 0;
    int m_loggedIn = 0;
};
