#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/net/match/MatchLink.h"

struct MatchUser {
    int id = 0;
    std::string name;
};

struct MatchRoom {
    std::string name;
    bool isGame = false;
    int userCount = 0;
};

/// A session with the match server. Its state changes and its events are raised only inside Pump. A handler may let go
/// of the client, as long as whoever calls Pump holds it until that returns.
class MatchClient {
public:
    void Connect(const std::string& host, int port);
    /// The server names the user.
    void Login(const std::string& zone);
    /// Unreliable messages travel over the same connection, so this only reports, at the next pump, that they can.
    void InitUdp() { m_udpRequested = true; }
    void JoinRoom(const std::string& name);
    /// To the zone's rules: the commands that make matches and pass messages between their players.
    void Request(std::string_view command, NetParams params);

    void Pump();
    void RemoveListeners(const Object* owner);

    bool IsConnected() const { return m_connected; }
    bool IsConnecting() const { return m_link && !m_connected; }
    bool IsJoining() const { return m_joining; }
    const std::string& SessionToken() const { return m_session; }
    /// Empty before login.
    const std::string& CurrentZone() const { return m_zone; }
    const std::optional<MatchUser>& MySelf() const { return m_self; }
    const std::optional<MatchRoom>& LastJoinedRoom() const { return m_room; }

    Event<bool, const std::string&> connection; ///< whether it was made, and if not, why
    Event<> connectionLost;
    Event<> loggedIn;
    Event<const std::string&> loginFailed;
    Event<> udpReady;
    Event<const MatchRoom&> roomJoined;
    Event<const std::string&> joinFailed;
    Event<const std::string&, const NetParams&> response; ///< its command and parameters
    Event<int> pingPong;                                  ///< the round trip, in milliseconds

private:
    void Send(MatchMessage::Kind kind, NetParams values);
    void Hear(const MatchLink::Opened&);
    void Hear(const MatchLink::Failed& failure);
    void Hear(const MatchLink::Closed&);
    void Hear(const MatchLink::Measured& measured);
    void Hear(const MatchMessage& message);

    std::unique_ptr<MatchLink> m_link;
    std::string m_session;
    std::string m_zone;
    std::optional<MatchUser> m_self;
    std::optional<MatchRoom> m_room;
    bool m_connected = false;
    bool m_joining = false;
    bool m_udpRequested = false;
};
