#pragma once

#include <string>

#include "framework/network/eNetworkMode.h"

namespace TQ_GameplayFramework {

/// What can be asked of a multiplayer connection.
class MatchConnection {
public:
    virtual ~MatchConnection() = default;

    virtual void HostGame(const std::string& level, int /*gameMode*/, bool /*isPrivate*/) { m_pendingLevel = level; }
    virtual void MatchmakeJoinGame(const std::string& level, int gameMode, bool isPrivate,
                                   const std::string& hostName) = 0;
    virtual void Connect() = 0;
    virtual void Disconnect() = 0;
    virtual void ShutDown() = 0;
    virtual int UserCount() = 0;
    /// Each physics step: the place to raise whatever has arrived.
    virtual void NetUpdate() {}
    /// In milliseconds.
    virtual int GetMasterServerPing() const = 0;
    virtual void SendCommand(const std::string& command) = 0;
    virtual void SendFrameworkEvent(const std::string& command) = 0;
    virtual bool HasNetworkAgent() const = 0;

    float GetMasterServerPingSeconds() const { return static_cast<float>(GetMasterServerPing()) / 1000.0f; }
    eNetworkMode NetMode() const { return m_netMode; }
    void SetNetMode(eNetworkMode mode) { m_netMode = mode; }
    bool IsPrivate() const { return m_isPrivate; }

    bool isWaitingMode = true; ///< the connection stays in the lobby instead of looking for a match

protected:
    /// Whether a client may repeat that event of its host. The name would be called as a method on every object, so a
    /// peer may not choose it freely: all but "OnGameStart" and "OnGameEnd" are refused with a warning.
    static bool AcceptHostEvent(const std::string& command);

    std::string m_pendingLevel;
    std::string m_privateHostName;
    eNetworkMode m_netMode = eNetworkMode::None;
    bool m_isPrivate = false;
};

} // namespace TQ_GameplayFramework
