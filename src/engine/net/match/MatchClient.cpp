#include "engine/net/match/MatchClient.h"

#include <utility>

using Kind = MatchMessage::Kind;

void MatchClient::Connect(const std::string& host, int port) {
    if (!m_link)
        m_link = std::make_unique<MatchLink>(host, port);
}

void MatchClient::Login(const std::string& zone) {
    Send(Kind::Login, NetParams().Put("zone", zone));
}

void MatchClient::JoinRoom(const std::string& name) {
    m_joining = true;
    Send(Kind::JoinRoom, NetParams().Put("room", name));
}

void MatchClient::Request(std::string_view command, NetParams params) {
    // The server drops whoever asks before logging in, and a heartbeat may well fall due that early.
    if (m_self)
        Send(Kind::Request, NetParams().Put("cmd", std::string(command)).Put("params", std::move(params)));
}

void MatchClient::Send(Kind kind, NetParams values) {
    if (m_connected)
        m_link->Send({kind, std::move(values)});
}

void MatchClient::Pump() {
    if (!m_link)
        return;
    if (std::exchange(m_udpRequested, false))
        udpReady.Raise();
    for (const MatchLink::News& news : m_link->TakeNews())
        std::visit([this](const auto& item) { Hear(item); }, news);
}

void MatchClient::RemoveListeners(const Object* owner) {
    const std::initializer_list<EventBase*> events = {&connection, &connectionLost, &loggedIn, &loginFailed, &udpReady,
                                                      &roomJoined, &joinFailed,     &response, &pingPong};
    for (EventBase* event : events)
        event->Unsubscribe(owner);
}

void MatchClient::Hear(const MatchLink::Opened&) {
    m_connected = true;
    connection.Raise(true, "");
}

void MatchClient::Hear(const MatchLink::Failed& failure) {
    m_link.reset();
    connection.Raise(false, failure.cause);
}

void MatchClient::Hear(const MatchLink::Closed&) {
    m_link.reset();
    m_connected = m_joining = m_udpRequested = false;
    m_zone.clear();
    m_self.reset();
    m_room.reset();
    connectionLost.Raise();
}

void MatchClient::Hear(const MatchLink::Measured& measured) {
    if (m_room)
        m_room->userCount = measured.usersInRoom;
    pingPong.Raise(measured.roundTripMilliseconds);
}

void MatchClient::Hear(const MatchMessage& message) {
    const NetParams& values = message.values;
    const auto text = [&values](std::string_view key) { return values.Get<std::string>(key); };
    switch (message.kind) {
    case Kind::LoggedIn:
        m_self = {values.Get<std::int32_t>("id"), text("name")};
        m_zone = text("zone");
        m_session = text("session");
        loggedIn.Raise();
        break;
    case Kind::LoginFailed: loginFailed.Raise(text("errorMessage")); break;
    case Kind::RoomJoined:
        m_joining = false;
        m_room = {text("room"), values.Get<bool>("isGame"), values.Get<std::int32_t>("users")};
        roomJoined.Raise(*m_room);
        break;
    case Kind::JoinFailed:
        m_joining = false;
        joinFailed.Raise(text("errorMessage"));
        break;
    case Kind::Response: response.Raise(text("cmd"), values.Get<NetParams>("params")); break;
    default: break;
    }
}
