#include "server/relay/Matchmaker.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/Guid.h"
#include "engine/core/Text.h"

namespace {

using Kind = MatchMessage::Kind;

constexpr int kAnyMode = 3;
constexpr std::string_view kNameHosted = "A private match is hosted under that name already";
constexpr std::string_view kNameTaken =
    "Nobody joined your private match in time, and another game hosts under its name";

/// Each command that is passed on, and the name under which the opponent gets it.
constexpr std::pair<std::string_view, std::string_view> kPassedOn[] = {
    {"sendTransform", "data"},
    {"heartbeat", "heartbeat"},
    {"sendUserInfo", "userinfo"},
    {"loadLevel", "loadlevel"},
    {"skipIntro", "skipintro"},
    {"pauseGame", "pausegame"},
    {"resumeGame", "resumegame"},
    {"quitGame", "quitgame"},
    {"getTime", "time"},
    {"startCountDown", "startcountdown"},
    {"sendEndGame", "endgame"},
    {"sendReplayDone", "replaydone"},
    {"sendStartGame", "startgame"},
};

/// The entry of a command that is passed on, or the end.
const auto* PassedOn(std::string_view command) {
    return std::ranges::find(kPassedOn, command, [](const auto& entry) { return entry.first; });
}

/// Whether passing the command on shows that a match is played: the game sends heartbeats whatever it does.
bool IsPlay(std::string_view command) {
    return command != "heartbeat" && PassedOn(command) != std::end(kPassedOn);
}

/// All of one width: a client takes itself for the host when the room's name contains its own.
std::string UserName(int id) {
    return fmt::format("Rider{:010}", id);
}

} // namespace

bool Matchmaker::Wish::IsMetBy(const Wish& offer) const {
    if (isPrivate != offer.isPrivate)
        return false;
    if (isPrivate)
        return hostName == offer.hostName;
    return gameMode == offer.gameMode || gameMode == kAnyMode || offer.gameMode == kAnyMode;
}

int Matchmaker::Enter(Line line, std::string network, std::string address) {
    do {
        m_lastId = m_lastId % std::numeric_limits<int>::max() + 1;
    } while (m_users.contains(m_lastId));
    User& user = m_users.emplace(m_lastId, User{m_lastId, std::move(line), std::move(network), std::move(address)})
                     .first->second;
    m_unmatched.Add(user.id, user.network, user.address);
    m_shares.Add(user.id, user.network, user.address);
    return user.id;
}

bool Matchmaker::Receive(int userId, const MatchMessage& message) {
    User& user = m_users.at(userId);
    const NetParams& values = message.values;
    const bool isNews = user.stage != Stage::Matched ||
                        (user.opponent && message.kind == Kind::Request && IsPlay(values.Get<std::string>("cmd")));
    bool allowed = false;
    if (message.kind == Kind::Ping) {
        user.line.send(
            {Kind::Pong, NetParams().Put("sent", values.Get<std::int32_t>("sent")).Put("users", UsersInRoomOf(user))});
        allowed = true;
    } else if (user.stage == Stage::Connected) {
        allowed = message.kind == Kind::Login && Login(user, values);
    } else if (message.kind == Kind::JoinRoom) {
        allowed = JoinRoom(user, values);
    } else if (const auto* params = values.Find<NetParams>("params"); params && message.kind == Kind::Request) {
        allowed = Request(user, values.Get<std::string>("cmd"), *params);
    }
    if (!allowed)
        CutOff(user);
    return isNews;
}

bool Matchmaker::Login(User& user, const NetParams& values) {
    if (values.Get<std::string>("zone") != m_zone) {
        user.line.send({Kind::LoginFailed, NetParams().Put("errorMessage", "There is no such zone on this server")});
        return false;
    }
    user.stage = Stage::LoggedIn;
    ++m_loggedIn;
    NetParams welcome;
    welcome.Put("id", user.id)
        .Put("name", UserName(user.id))
        .Put("zone", m_zone)
        .Put("session", Guid::New().ToString());
    user.line.send({Kind::LoggedIn, std::move(welcome)});
    return true;
}

bool Matchmaker::JoinRoom(User& user, const NetParams& values) {
    if (values.Get<std::string>("room") != kLobby || user.stage > Stage::InLobby) {
        user.line.send({Kind::JoinFailed, NetParams().Put("errorMessage", "That room cannot be joined")});
        return true;
    }
    user.stage = Stage::InLobby;
    user.line.send({Kind::RoomJoined, NetParams().Put("room", std::string(kLobby)).Put("users", UsersInRoomOf(user))});
    return true;
}

bool Matchmaker::Request(User& user, const std::string& command, const NetParams& params) {
    const auto* passed = PassedOn(command);
    if (passed != std::end(kPassedOn)) {
        Pass(user, passed->second, params);
        return true;
    }
    if (command == "host_game" || command == "join_game")
        return Seek(user, command == "host_game", params);
    if (command == "disconnect_user")
        CutOff(user);
    return command == "disconnect_user";
}

bool Matchmaker::Seek(User& user, bool asHost, const NetParams& params) {
    if (user.stage == Stage::LoggedIn)
        return false;
    if (user.stage > Stage::Searching)
        return true; // a second press of the button

    // Players type their friend's name by hand.
    const std::string hostName = ToUpper(Trim(params.Get<std::string>("host_id")));
    const Wish wish{params.Get<bool>("private"), params.Get<std::int32_t>("game_mode"), hostName};
    // Otherwise a stranger who hosts under a friend's name would get the friend's guest.
    if (asHost && wish.isPrivate && IsNameHeld(wish.hostName)) {
        user.line.send({Kind::JoinFailed, NetParams().Put("errorMessage", std::string(kNameHosted))});
        return true;
    }
    m_waiting.remove(&user);
    user.wish = wish;
    user.isHost = asHost;
    user.unmetSince = m_now();
    if (asHost && wish.isPrivate)
        m_privateHosts.emplace(wish.hostName, user.id);
    user.stage = asHost ? Stage::Hosting : Stage::Searching;
    if (asHost)
        EnterRoom(user, user);
    FindOpponent(user);
    return true;
}

void Matchmaker::FindOpponent(User& user) {
    const auto other = std::ranges::find_if(m_waiting, [&user](const User* waiting) {
        return waiting->isHost != user.isHost && !waiting->isCutOff && user.wish.IsMetBy(waiting->wish);
    });
    if (other == m_waiting.end()) {
        m_waiting.push_back(&user);
        return;
    }
    User& host = user.isHost ? user : **other;
    User& guest = user.isHost ? **other : user;
    m_waiting.erase(other);

    host.opponent = &guest;
    guest.opponent = &host;
    host.stage = guest.stage = Stage::Matched;
    m_unmatched.Remove(host.id);
    m_unmatched.Remove(guest.id);
    EnterRoom(guest, host);
    if (host.greeting)
        guest.line.send(*host.greeting);
}

void Matchmaker::EnterRoom(User& user, const User& host) {
    NetParams room;
    room.Put("room", "Match of " + UserName(host.id)).Put("isGame", true).Put("users", UsersInRoomOf(user));
    user.line.send({Kind::RoomJoined, std::move(room)});
}

void Matchmaker::Pass(User& user, std::string_view response, const NetParams& params) {
    MatchMessage message{Kind::Response};
    message.values.Put("cmd", std::string(response)).Put("params", NetParams().Put("id", user.id).Put("data", params));
    if (user.opponent) {
        user.hasSpoken |= response != "heartbeat";
        user.opponent->levelChosen |= response == "loadlevel";
        user.opponent->line.send(message);
    }
    if (user.isHost && response == "userinfo")
        user.greeting = std::move(message);
}

void Matchmaker::Leave(int userId) {
    User& user = m_users.at(userId);
    if (user.stage == Stage::Hosting || user.stage == Stage::Searching)
        m_waiting.remove(&user);
    if (user.opponent)
        Abandon(*user.opponent, user);
    m_loggedIn -= user.stage != Stage::Connected;
    m_unmatched.Remove(userId);
    m_shares.Remove(userId);
    ForgetHost(user);
    m_users.erase(userId);
}

void Matchmaker::EndLoginTime(int userId) {
    const auto found = m_users.find(userId);
    if (found == m_users.end() || found->second.stage != Stage::Connected)
        return;
    found->second.line.send({Kind::LoginFailed, NetParams().Put("errorMessage", "Log in as soon as you connect")});
    CutOff(found->second);
}

void Matchmaker::EndSeekTime(int userId) {
    const auto found = m_users.find(userId);
    if (found == m_users.end() || found->second.stage >= Stage::Searching || found->second.isCutOff)
        return;
    found->second.line.send(
        {Kind::LoginFailed, NetParams().Put("errorMessage", "Host or join a match as soon as you have logged in")});
    CutOff(found->second);
}

bool Matchmaker::MakeRoom(std::string_view reason, const std::string& network, const std::string& address) {
    const std::optional<int> next = ToDisplace(network, address);
    if (!next)
        return false;
    User& user = m_users.at(*next);
    user.line.send({Kind::LoginFailed, NetParams().Put("errorMessage", std::string(reason))});
    CutOff(user);
    return true;
}

std::optional<int> Matchmaker::ToDisplace(const std::string& network, const std::string& address) const {
    const std::optional<std::string> overShare = m_shares.OverShare(network);
    if (overShare) {
        if (const std::optional<int> there = m_unmatched.NextIn(*overShare))
            return there;
    }
    std::optional<int> idle = m_unmatched.Next();
    if (idle && m_users.at(*idle).network == network && !IsFromLargerAddress(*idle, address))
        idle = m_unmatched.NextOutside(network);
    // A running match is cut only when nobody in no match may be taken, from whichever network, even one smaller than
    // the newcomer's: or an idle flood from networks of its own would push out whoever rides in a larger one.
    if (overShare)
        return idle.value_or(m_shares.LongestIn(*overShare));
    if (!idle)
        return std::nullopt;
    // Never from a smaller network than the newcomer's own, or a flood would displace the few of others.
    const std::string& idleNetwork = m_users.at(*idle).network;
    if (idleNetwork != network && m_shares.HeldBy(idleNetwork) < m_shares.HeldBy(network))
        return std::nullopt;
    return idle;
}

/// In its own network a newcomer takes only from an address that would still hold as many as its own once it is in,
/// or a guest could displace the host that it has come for, at its own address or at another of its network.
bool Matchmaker::IsFromLargerAddress(int userId, const std::string& address) const {
    return m_shares.HeldAt(m_users.at(userId).address) > m_shares.HeldAt(address) + 1;
}

void Matchmaker::CutOff(User& user) {
    user.isCutOff = true;
    ForgetHost(user);
    m_unmatched.Remove(user.id);
    m_shares.Remove(user.id);
    user.line.close();
}

/// Once the level is loading, the game notices the silence by itself. Before that, it would wait for ever.
void Matchmaker::Abandon(User& left, const User& leaver) {
    left.opponent = nullptr;
    if (left.isCutOff)
        return;
    // Even one who stays for the end of a run alone is in a match no more.
    m_unmatched.Add(left.id, left.network, left.address);
    left.unmetSince = m_now();
    if (left.isHost && !leaver.hasSpoken) {
        left.stage = Stage::Hosting;
        FindOpponent(left);
    } else if (!left.isHost && !left.levelChosen) {
        CutOff(left);
    }
}

void Matchmaker::ForgetHost(const User& user) {
    if (const auto hosted = m_privateHosts.find(user.wish.hostName);
        hosted != m_privateHosts.end() && hosted->second == user.id)
        m_privateHosts.erase(hosted);
}

bool Matchmaker::IsNameHeld(const std::string& hostName) {
    const auto hosted = m_privateHosts.find(hostName);
    if (hosted == m_privateHosts.end())
        return false;
    User& host = m_users.at(hosted->second);
    if (host.opponent || m_now() - host.unmetSince < kNameHold)
        return true;
    host.line.send({Kind::LoginFailed, NetParams().Put("errorMessage", std::string(kNameTaken))});
    CutOff(host);
    return false;
}

int Matchmaker::UsersInRoomOf(const User& user) const {
    if (user.stage == Stage::Connected)
        return 0;
    // The lobby shows its count as the number of players online.
    return user.stage < Stage::Hosting ? m_loggedIn : user.opponent ? 2 : 1;
}
