#pragma once

#include <memory>

#include "engine/core/Statics.h"
#include "framework/network/GameServerCommands.h"
#include "framework/network/MatchReferee.h"
#include "framework/network/TQMultiplayerInterface.h"

class MatchClient;
class NetParams;
struct MatchRoom;

namespace TQ_GameplayFramework {

/// A match through the game server: it connects, logs in, enters the lobby, hosts or joins a room, has the host's level
/// loaded on both sides, and then carries the replicated fields.
class TQGameServerInterface : public TQMultiplayerInterface {
public:
    enum class eConnectionState { Undefine, Connecting, JoiningRoom, Connected, Disconnected, qty };

    static constexpr float heartbeatTimeDelta = 2.0f; ///< seconds

    TQGameServerInterface(std::string serverIP, int serverPort, std::string zoneName,
                          std::unique_ptr<MatchReferee> referee);
    ~TQGameServerInterface() override;

    static bool HasServerInfo() { return s_hasServerInfo; }

    void HostGame(const std::string& level, int gameMode, bool isPrivate) override;
    void MatchmakeJoinGame(const std::string& level, int gameMode, bool isPrivate,
                           const std::string& hostName) override;
    void Connect() override { ServerConnect(eNetworkMode::Client, false, 0); }
    /// Says goodbye; the server then ends the connection.
    void Disconnect() override;
    /// Closes the connection at once, and raises nothing more.
    void ShutDown() override;
    /// Raises nothing more, but keeps the connection.
    void UnregisterServerEvents();

    void NetUpdate() override;
    void DispatchHash(const NetworkHashPtr& record, bool isReliable) override;
    void SendFrameworkEvent(const std::string& command) override;
    /// Not supported: throws.
    void SendCommand(const std::string& command) override;

    /// In the lobby, the number of players online.
    int UserCount() override;
    int GetMasterServerPing() const override { return m_masterServerPing; }
    bool HasNetworkAgent() const override { return m_serverClient != nullptr; }
    /// Not in a replay: its objects have the names of the run's, and one player is still in the run when the other's
    /// replay begins.
    bool CarriesRecords() const;

    bool logNetworkTraffic = false;

private:
    void ServerConnect(eNetworkMode mode, bool isPrivate, int gameMode);
    void InitializeServerClient();
    void RegisterServerEvents();
    void ContinueConnected();
    void InitiateMatchMaking();

    void OnConnection(bool success, const std::string& error);
    void OnConnectionLost();
    void OnLogin();
    void OnUdpInit();
    void OnJoinRoom(const MatchRoom& room);
    void OnJoinRoomError(const std::string& cause);

    void SendPayload(std::string_view command, const Table& table);
    void SendPlayerInfos();
    void SendLevelLoadingRequest();
    void SendRemoteMessage(eMessageTag tag, const Table& table, bool isReliable);

    void OnExtensionResponse(const std::string& command, const NetParams& params);
    void HandleResponse(const std::string& command, const NetParams& params);
    void ReceivePlayerInfos(const Table& table);
    void HandleLevelLoading(const Table& table);
    void CheckForHashReceived(const std::string& command, Table& table);

    static inline bool s_hasServerInfo = false;
    static inline const bool s_restoredOnReset = Statics::RestoreOnReset(s_hasServerInfo);

    std::string m_serverName;
    int m_serverPort;
    std::string m_zone;
    std::unique_ptr<MatchReferee> m_referee;
    std::shared_ptr<MatchClient> m_serverClient;
    Object m_subscriptions;
    eConnectionState m_mmState = eConnectionState::Undefine;
    int m_gameMode = 0;
    int m_masterServerPing = 0; ///< milliseconds
    float m_lastHeartbeatTime = 0.0f;
    int m_lastFrameCount = 0;      ///< of the last send
    float m_frameCountTime = 0.0f; ///< of the last line of the traffic log
    bool m_eventRegistered = false;
};

} // namespace TQ_GameplayFramework
