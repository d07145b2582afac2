// What TQGameServerInterface sends and receives once it is in a room.

#include "engine/net/match/MatchClient.h"
#include "framework/network/TQGameServerInterface.h"
#include "framework/quality/LowResScenes.h"
#include "framework/session/LoadingScreen.h"
#include "framework/session/TQFrameworkConst.h"
#include "framework/session/TQGame.h"
#include "framework/session/TQWorldInfo.h"
#include "framework/table/TQHashSerialization.h"
#include "framework/table/TQNetworkSerialization.h"

namespace TQ_GameplayFramework {

namespace {

// The result points into the table, so it must not outlive that entry. For an incoming message the
// TableError ends in OnExtensionResponse, which logs it and drops the message.
template <class T>
const T& Required(const Table& table, std::string_view key) {
    const T* value = table.Get<T>(key);
    if (!value)
        throw TableError(fmt::format("\"{}\" is missing or of the wrong kind", key));
    return *value;
}

std::string AsText(const NetBytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

} // namespace

// The bytes travel under "payload", the same key that HandleResponse reads inside "data".
void TQGameServerInterface::SendPayload(std::string_view command, const Table& table) {
    if (m_serverClient)
        m_serverClient->Request(command, NetParams().Put("payload", toBytes(table)));
}

void TQGameServerInterface::SendPlayerInfos() {
    Table players;
    for (const auto& player : TQWorldInfo::Instance()->GetLocalPlayers()) {
        // A table cannot hold an empty key, and a career need not have a name yet.
        const std::string name = player->GetName();
        // ReceivePlayerInfos on the other side accepts a table of exactly one entry, so a match
        // needs one local player on each side.
        players.Set(name.empty() ? TQPlayerInfo::DEFAULT_PLAYERNAME : name,
                    TQHashSerialization::ToHash(player->Record()));
    }
    SendPayload(SERVER_COMMAND_SENDINFO, players);
}

void TQGameServerInterface::SendLevelLoadingRequest() {
    Table request;
    // A pending game has to be set by now, because HandleLevelLoading on the client requires
    // "StartInfo" and throws without it.
    if (const TQGameStartInfo* pending = TQWorldInfo::Instance()->GetPendingGame())
        request.Set("StartInfo", TQHashSerialization::ToHash(RecordOf(*pending)));
    request.Set("Scene", m_pendingLevel);
    SendPayload(SERVER_COMMAND_LOADLEVEL, request);
}

void TQGameServerInterface::SendRemoteMessage(eMessageTag tag, const Table& table, bool isReliable) {
    // DispatchHash has tested both already through CarriesRecords; SendFrameworkEvent has not, and
    // relies on this check.
    if (!m_serverClient || m_mmState == eConnectionState::Disconnected)
        return;
    Bytes payload = toBytes(table);
    // Logs only the first message of a frame, since each send stores the frame number below. It
    // must stay ahead of the request, which moves the payload away.
    if (logNetworkTraffic && m_lastFrameCount != Time::FrameCount()) {
        Log::Info("SendRemoteMessage -> {} bytesData: {} LastFrameNumber: {} CurrentFrame: {} Time: {}", CommandOf(tag),
                  AsText(payload), m_lastFrameCount, Time::FrameCount(), Time::Now() - m_frameCountTime);
        m_frameCountTime = Time::Now();
    }
    m_serverClient->Request(CommandOf(tag),
                            NetParams().Put("payload", std::move(payload)).Put("isReliable", isReliable));
    m_lastFrameCount = Time::FrameCount();
}

// Guards both directions: DispatchHash sends no record and CheckForHashReceived accepts none while
// this is false.
bool TQGameServerInterface::CarriesRecords() const {
    const TQGame* game = TQWorldInfo::Instance()->ActiveGame();
    return m_serverClient && m_mmState != eConnectionState::Disconnected && !(game && game->IsReplay());
}

void TQGameServerInterface::DispatchHash(const NetworkHashPtr& record, bool isReliable) {
    if (!CarriesRecords())
        return;
    // The two transport keys go into a copy, so the caller's record stays as it was. The receiver
    // takes them out again.
    Table table = record->Data;
    table.Set("COMMAND", record->Label);
    table.Set("SENDERPING", m_masterServerPing);
    SendRemoteMessage(eMessageTag::transform_update, table, isReliable);
}

// The name travels under "COMMAND", where CheckForHashReceived looks for it. Any other command
// sends nothing.
void TQGameServerInterface::SendFrameworkEvent(const std::string& command) {
    if (command == TQFrameworkConst::EVENT_GAMEEND)
        SendRemoteMessage(eMessageTag::end_game, {{"COMMAND", command}}, true);
    else if (command == TQFrameworkConst::EVENT_GAMESTART)
        SendRemoteMessage(eMessageTag::start_game, {{"COMMAND", command}}, true);
}

void TQGameServerInterface::SendCommand(const std::string&) {
    throw std::logic_error("SendCommand is not implemented");
}

void TQGameServerInterface::OnExtensionResponse(const std::string& command, const NetParams& params) {
    if (m_mmState == eConnectionState::Disconnected || command.empty()) {
        Log::Info("There shouldn't be any data as I'm disconnected!");
        return;
    }
    const std::optional<MatchUser>& self = m_serverClient->MySelf();
    // Skips messages that bear this player's own id, and everything that comes before the player
    // is known.
    if (!self || params.Get<std::int32_t>("id") == self->id)
        return;
    // One bad message costs only itself: the error is logged and the connection stays. Whatever
    // the handler changed before the throw remains changed.
    try {
        HandleResponse(command, params);
    } catch (const std::exception& error) {
        Log::Warning("Exception handling response: {} >>> {}", error.what(), command);
    }
}

void TQGameServerInterface::HandleResponse(const std::string& command, const NetParams& params) {
    // Set before the payload is examined, so a message that fails to decode still counts as
    // hearing from the other player.
    timeSinceLastNetworkUpdate = Time::Now();
    const auto payload = params.Get<NetParams>("data").Get<NetBytes>("payload");
    if (logNetworkTraffic) {
        Log::Info("OnExtensionResponse: {}", command);
        Log::Info("Data Received\n{}", AsText(payload));
    }
    std::optional<Table> table = hashtableFromBytes(payload);
    if (!table)
        throw TableError("there is no payload");

    if (command == SERVER_RESPONSE_INFO)
        ReceivePlayerInfos(*table);
    else if (command == SERVER_RESPONSE_LEVEL)
        HandleLevelLoading(*table);
    if (logNetworkTraffic)
        Log::Info("Received command: {}", command);
    // Runs before the event, so subscribers see the table after any transport keys have been
    // removed. If it throws, the event is not raised.
    CheckForHashReceived(command, *table);
    CallExtensionResponseEvent(command, *table);
}

void TQGameServerInterface::ReceivePlayerInfos(const Table& table) {
    TQWorldInfo& world = *TQWorldInfo::Instance();
    // With one local and one remote player this is 2 - 1 = 1, so a repeated info message is
    // refused instead of adding a second opponent.
    const std::size_t opponents = world.GetPlayers().size() - world.GetLocalPlayers().size();
    if (opponents > 0 || std::ranges::distance(table) != 1)
        throw TableError("a match has exactly one opponent");

    for (const TableEntry& entry : table) {
        const std::shared_ptr<Object> made =
            TQHashSerialization::FromHash(Required<Table>(table, entry.key), TQWorldInfo::DefaultPlayerInfoType());
        const auto player = std::static_pointer_cast<TQPlayerInfo>(made);
        Log::Info("{}", player->IsRemote() ? "True" : "False");
        // Marked as remote and corrected by the referee before AddPlayer, so the world never
        // receives the player as it was sent.
        player->SetRemote();
        m_referee->Correct(*player);
        world.AddPlayer(player);
    }
    // Only the host goes on from here: the opponent's data is its cue to order the level on the
    // client and then load it itself.
    if (m_netMode == eNetworkMode::Server) {
        SendLevelLoadingRequest();
        OnLoadMultiplayerLevel();
        CallReadyToLoadEvent(m_pendingLevel);
    }
}

void TQGameServerInterface::HandleLevelLoading(const Table& table) {
    // The state doubles as the duplicate check: the first message moves it to Connected, and a
    // repeat finds it there and stops. It changes before the other checks, so a message rejected
    // further down has still used up the turn.
    if (std::exchange(m_mmState, eConnectionState::Connected) == eConnectionState::Connected) {
        Log::Info("Loading Bug due to dupe message token!");
        return;
    }
    if (m_netMode != eNetworkMode::Client) {
        Log::Info("It should get call only for Client not for Server!");
        return;
    }

    const std::string& scene = Required<std::string>(table, "Scene");
    auto startInfo = TQHashSerialization::FromHash<TQGameStartInfo>(Required<Table>(table, "StartInfo"));
    startInfo.IsMultiplayer = true;
    // Nothing from the host reaches the world or the loading screen until the referee agrees. A
    // refusal is handled like a lost connection.
    if (!m_referee->AllowsGame(startInfo, scene)) {
        Log::Warning("The host asked for a game that does not exist here");
        OnConnectionLost();
        return;
    }
    TQWorldInfo::Instance()->SetPendingGame(std::move(startInfo));
    LoadingScreen::LevelToLoad = scene;
    OnLoadMultiplayerLevel();
    CallReadyToLoadEvent(SceneForThisDevice(scene));
}

void TQGameServerInterface::CheckForHashReceived(const std::string& command, Table& table) {
    const std::string* found = table.Get<std::string>("COMMAND");
    // A copy, because removing "COMMAND" below destroys the string that found points to. After
    // that, found serves only as a flag.
    const std::string label = found ? *found : "";

    if (command == SERVER_RESPONSE_DATA) {
        const float senderPing = static_cast<float>(Required<std::int32_t>(table, "SENDERPING")) / 1000.0f;
        if (!found || !CarriesRecords())
            return;
        table.Remove("COMMAND");
        table.Remove("SENDERPING");
        auto record = std::make_shared<TQNetworkHash>();
        record->Time = Time::Now();
        record->Label = label;
        record->Data = table;
        // Half the sum of both pings, in seconds: 80 ms at the sender and 40 ms here give (0.08 +
        // 0.04) * 0.5 = 0.06. Time and FrameNumber are likewise this side's values at arrival, not
        // the sender's.
        record->TravelTime = (senderPing + GetMasterServerPingSeconds()) * 0.5f;
        record->FrameNumber = TQWorldInfo::GlobalFixedFrameCount();
        OnHashtableReceived(record);
    } else if (command == SERVER_RESPONSE_END_GAME || command == SERVER_RESPONSE_START_GAME) {
        Log::Info("Framework Event Received with Command: {}", label);
        if (!found)
            return;
        table.Remove("COMMAND");
        OnFrameworkEventReceived(label);
    }
}

} // namespace TQ_GameplayFramework
