// Making and ending the connection. TQGameServerMessages.cpp has what travels over it.

#include "framework/network/TQGameServerInterface.h"

#include "engine/core/Text.h"
#include "engine/net/match/MatchClient.h"
#include "framework/session/TQWorldInfo.h"

namespace TQ_GameplayFramework {

namespace {

constexpr std::string_view kClassName = "TQ_GameplayFramework.TQGameServerInterface";

const char* FlagText(bool flag) {
    return flag ? "True" : "False";
}

void RemoveRemotePlayers() {
    if (TQWorldInfo* world = TQWorldInfo::Instance())
        world->RemoveRemotePlayers();
}

} // namespace

// Only stores where to connect. The client is made by the first ServerConnect.
TQGameServerInterface::TQGameServerInterface(std::string serverIP, int serverPort, std::string zoneName,
                                             std::unique_ptr<MatchReferee> referee)
    : m_serverName(std::move(serverIP)), m_serverPort(serverPort), m_zone(std::move(zoneName)),
      m_referee(std::move(referee)) {
    s_hasServerInfo = true;
    Log::Info("FrameworkReceived Registration");
    EventFrameworkEventReceived.Subscribe(&m_subscriptions,
                                          [this](const std::string& command) { FrameworkEventReceived(command); });
}

TQGameServerInterface::~TQGameServerInterface() = default;

// The private host name is not needed here, because InitiateMatchMaking sends the main player's
// own name when hosting.
void TQGameServerInterface::HostGame(const std::string& level, int gameMode, bool isPrivate) {
    m_pendingLevel = level;
    ServerConnect(eNetworkMode::Server, isPrivate, gameMode);
}

void TQGameServerInterface::MatchmakeJoinGame(const std::string& level, int gameMode, bool isPrivate,
                                              const std::string& hostName) {
    m_pendingLevel = level;
    m_privateHostName = hostName;
    ServerConnect(eNetworkMode::Client, isPrivate, gameMode);
}

// Starts a chain that the client's callbacks carry on: OnConnection logs in, OnLogin starts UDP,
// OnUdpInit joins the lobby, and OnJoinRoom asks for a match. Joining the game room calls
// OnJoinRoom again, which then sends the player's details. A client that is already connected
// enters the chain further along, through ContinueConnected.
void TQGameServerInterface::ServerConnect(eNetworkMode mode, bool isPrivate, int gameMode) {
    // Stored before anything else, since the later callbacks read these fields. A call during a
    // running attempt therefore still changes what will be requested.
    m_netMode = mode;
    m_isPrivate = isPrivate;
    m_gameMode = gameMode;
    // After a goodbye the old connection is of no use, even if the server has not ended it yet.
    if (m_mmState == eConnectionState::Disconnected)
        ShutDown();
    InitializeServerClient();

    MatchClient& client = *m_serverClient;
    // The token stands for the user's session, so only its presence is logged.
    Log::Info("Session: {} IsConnected->{} IsConnecting->{} IsJoining->{} serverName: {} serverPort:{}",
              client.SessionToken().empty() ? "" : "(open)", FlagText(client.IsConnected()),
              FlagText(client.IsConnecting()), FlagText(client.IsJoining()), m_serverName, m_serverPort);
    Log::Info("IsPrivate {}", FlagText(isPrivate));

    if (client.IsConnected()) {
        ContinueConnected();
    } else if (client.IsConnecting()) {
        Log::Info("Already Connecting!");
    } else {
        try {
            client.Connect(m_serverName, m_serverPort);
            m_mmState = eConnectionState::Connecting;
        } catch (const std::exception& error) {
            Log::Error("Gameserver connection error:{}", error.what());
            // A throw ends like any lost connection. This drops the client, so the reference above
            // must not be used afterwards, and the next attempt starts with a new one.
            OnConnectionLost();
        }
    }
}

void TQGameServerInterface::InitializeServerClient() {
    // An existing client is kept along with its listeners, so repeated calls do not open a second
    // connection.
    if (m_serverClient)
        return;
    Log::Info("Instantiating GameServer!");
    m_serverClient = std::make_shared<MatchClient>();
    RegisterServerEvents();
}

void TQGameServerInterface::RegisterServerEvents() {
    // Guards against subscribing twice, which would run each handler twice. UnregisterServerEvents
    // resets the flag, or the next client would get no listeners at all.
    if (std::exchange(m_eventRegistered, true))
        return;
    using Self = TQGameServerInterface;
    MatchClient& client = *m_serverClient;
    // One owner for all subscriptions lets RemoveListeners take them off together.
    const Object* owner = &m_subscriptions;
    client.connection.Subscribe(owner, std::bind_front(&Self::OnConnection, this));
    client.connectionLost.Subscribe(owner, std::bind_front(&Self::OnConnectionLost, this));
    client.loggedIn.Subscribe(owner, std::bind_front(&Self::OnLogin, this));
    client.loginFailed.Subscribe(owner, [](const std::string& cause) { Log::Info("JOnLoginError: {}", cause); });
    client.udpReady.Subscribe(owner, std::bind_front(&Self::OnUdpInit, this));
    client.roomJoined.Subscribe(owner, std::bind_front(&Self::OnJoinRoom, this));
    client.joinFailed.Subscribe(owner, std::bind_front(&Self::OnJoinRoomError, this));
    client.response.Subscribe(owner, std::bind_front(&Self::OnExtensionResponse, this));
    client.pingPong.Subscribe(owner, [this](int milliseconds) { m_masterServerPing = milliseconds; });
    Log::Info("Registering Event!");
}

void TQGameServerInterface::UnregisterServerEvents() {
    m_eventRegistered = false;
    if (m_serverClient)
        m_serverClient->RemoveListeners(&m_subscriptions);
}

// Decides whether an open connection can ask for a match at once. Without a zone or a joined room
// it returns and leaves the next step to the login and room callbacks. In waiting mode it stays in
// the lobby.
void TQGameServerInterface::ContinueConnected() {
    Log::Info("GameServer Connected!");
    if (m_serverClient->CurrentZone().empty()) {
        Log::Info("Empty Zone!");
        return;
    }
    Log::Info("CurrentZone: {}", m_serverClient->CurrentZone());
    if (!m_serverClient->LastJoinedRoom() || isWaitingMode) {
        Log::Info("No Joind room!");
        return;
    }
    Log::Info("Last Joind room: {}", m_serverClient->LastJoinedRoom()->name);
    InitiateMatchMaking();
}

void TQGameServerInterface::InitiateMatchMaking() {
    if (m_netMode == eNetworkMode::None)
        return;
    const bool hosting = m_netMode == eNetworkMode::Server;
    const TQPlayerInfo* player = TQWorldInfo::Instance()->GetMainPlayer();
    // A host sends its own name, or an empty one without a main player. A joining player sends the
    // name of the host it was given.
    const std::string hostName = !hosting ? m_privateHostName : player ? player->GetName() : "";
    m_serverClient->Request(
        hosting ? SERVER_COMMAND_HOST : SERVER_COMMAND_JOIN,
        NetParams().Put("private", m_isPrivate).Put("game_mode", m_gameMode).Put("host_id", hostName));
}

void TQGameServerInterface::OnConnection(bool success, const std::string& error) {
    Log::Info("On Connection callback got: {} : <{}>", FlagText(success), error);
    // Told as a lost connection, the lobby gives the match up instead of waiting for a login that never comes.
    if (!success) {
        OnConnectionLost();
        return;
    }
    m_serverClient->Login(m_zone);
    OnNetworkConnected();
    CallConnectedEvent();
}

void TQGameServerInterface::OnLogin() {
    Log::Info("Logged in as {}", EnumToString(m_netMode));
    m_serverClient->InitUdp();
}

void TQGameServerInterface::OnUdpInit() {
    // A client that already has a room stays there. Otherwise joining the lobby leads on to
    // OnJoinRoom.
    if (const auto& room = m_serverClient->LastJoinedRoom()) {
        Log::Info("{}-> {}", kClassName, room->name);
    } else {
        Log::Info("{}-> Joining in The Lobby", kClassName);
        m_serverClient->JoinRoom("The Lobby");
    }
}

void TQGameServerInterface::OnJoinRoom(const MatchRoom& room) {
    if (!room.isGame) {
        // The lobby is only a stop on the way: unless the connection is waiting, the request for a
        // match goes out from here.
        if (!isWaitingMode)
            InitiateMatchMaking();
        Log::Info("Joined to The Lobby as {} room: {}", EnumToString(m_netMode), room.name);
        return;
    }
    // A game room that bears this user's name makes this side the host, even if it had asked to
    // join. With the user "rider7" and a room "rider7_game", the mode becomes Server.
    if (m_serverClient->MySelf() && Contains(room.name, m_serverClient->MySelf()->name))
        m_netMode = eNetworkMode::Server;
    Log::Info("Mode: {} room: {}", EnumToString(m_netMode), room.name);
    // Comes after the mode is settled, and only for a game room, where there is an opponent to
    // tell.
    SendPlayerInfos();
}

void TQGameServerInterface::OnJoinRoomError(const std::string& cause) {
    Log::Info("Join Room Failure: {}", cause);
    // In the lobby, the one request that the server answers so is the one to host.
    const auto& room = m_serverClient->LastJoinedRoom();
    // Failures in other situations, such as a public match or a room change during a game, are
    // only logged.
    if (m_netMode == eNetworkMode::Server && m_isPrivate && !isWaitingMode && room && !room->isGame)
        OnHostRefused();
}

void TQGameServerInterface::OnConnectionLost() {
    Log::Info("OnConnectionLost");
    ShutDown();
    // Set after the old client is gone but before the events. A handler that connects again then
    // starts from a settled state, and its Connecting is not overwritten.
    m_mmState = eConnectionState::Disconnected;
    OnNetworkDisconnected();
    CallDisconnectedEvent();
    // A match that is loading keeps its opponent, whom its results will name.
    const TQGameStartInfo* pending = TQWorldInfo::Instance()->GetPendingGame();
    if (!pending || !pending->IsMultiplayer)
        RemoveRemotePlayers();
}

// Says goodbye but, once logged in, keeps the client and its listeners, so the end of the
// connection can still arrive through OnConnectionLost.
void TQGameServerInterface::Disconnect() {
    if (m_serverClient) {
        SendRemoteMessage(eMessageTag::disconnect_user, {{"COMMAND", std::string("ShutDown")}}, true);
        // Marks the client as used up, which makes the next ServerConnect discard it.
        m_mmState = eConnectionState::Disconnected;
        // Before login there is nobody to say goodbye to, and the connection would go on to look for a match.
        if (!m_serverClient->MySelf())
            ShutDown();
    }
    RemoveRemotePlayers();
}

void TQGameServerInterface::ShutDown() {
    // The listeners have to go first, while the client is still there to remove them from. Both
    // steps tolerate a missing client, so ShutDown may be called repeatedly.
    UnregisterServerEvents();
    m_serverClient.reset();
}

void TQGameServerInterface::NetUpdate() {
    // At most one heartbeat goes out per call. The time is taken anew, so beats missed during a
    // long pause are not made up: with a delta of 2, a beat at 17 is followed by one at 19 or
    // later.
    if (Time::Now() >= m_lastHeartbeatTime + heartbeatTimeDelta) {
        m_lastHeartbeatTime = Time::Now();
        SendRemoteMessage(eMessageTag::heartbeat, {{"COMMAND", std::string("Heartbeat")}}, true);
    }
    // An exception from a handler is logged and ends this round of events, but does not reach the
    // physics step.
    try {
        // Held here, because a handler may drop the client.
        if (const std::shared_ptr<MatchClient> client = m_serverClient)
            client->Pump();
    } catch (const std::exception& error) {
        Log::Error("ProcessEventsException:{}", error.what());
    }
}

int TQGameServerInterface::UserCount() {
    // Counts the users of the room joined last, which may be the lobby, and gives 0 without a
    // client or room.
    return m_serverClient && m_serverClient->LastJoinedRoom() ? m_serverClient->LastJoinedRoom()->userCount : 0;
}

} // namespace TQ_GameplayFramework
