#pragma once

#include <string>

#include "engine/core/Statics.h"
#include "framework/network/MatchConnection.h"
#include "framework/replication/TQNetworkHashDispatcherInterface.h"

namespace TQ_GameplayFramework {

/// A multiplayer connection, as the session and the menus see it. Every event is raised on the main thread.
class TQMultiplayerInterface : public TQNetworkHashDispatcherInterface, public MatchConnection {
public:
    static inline Event<> mmConnectedEvent;
    static inline Event<> mmDisconnectedEvent;
    /// With the level's scene name.
    static inline Event<const std::string&, eNetworkMode> mmReadyToLoadEvent;
    /// Any message from the match: its command and its table.
    static inline Event<const std::string&, const Table&> mmExtensionResponseEevent;

    // Each of the first three comes just before its counterpart above.
    static inline Event<> EventNetworkConnected;
    static inline Event<> EventNetworkDisconnected;
    static inline Event<> EventLoadingMultiplayerLevel;
    static inline Event<const std::string&> EventCommandReceived;
    static inline Event<const std::string&> EventFrameworkEventReceived;
    /// The server would not have this game host its private match: one is hosted under that name already.
    static inline Event<> EventHostRefused;

    /// The game time at which the other player was last heard from.
    static inline float timeSinceLastNetworkUpdate = 0.0f;
    static inline const bool s_restoredOnReset = Statics::RestoreOnReset(timeSinceLastNetworkUpdate);

    static void OnNetworkConnected() { EventNetworkConnected.Raise(); }
    static void OnNetworkDisconnected() { EventNetworkDisconnected.Raise(); }
    static void OnLoadMultiplayerLevel() { EventLoadingMultiplayerLevel.Raise(); }
    static void OnCommandReceived(const std::string& command) { EventCommandReceived.Raise(command); }
    static void OnFrameworkEventReceived(const std::string& command) { EventFrameworkEventReceived.Raise(command); }
    static void OnHostRefused() { EventHostRefused.Raise(); }

    void CallConnectedEvent() const { mmConnectedEvent.Raise(); }
    void CallDisconnectedEvent() const { mmDisconnectedEvent.Raise(); }
    void CallReadyToLoadEvent(const std::string& level) const { mmReadyToLoadEvent.Raise(level, m_netMode); }
    void CallExtensionResponseEvent(const std::string& command, const Table& table) const {
        mmExtensionResponseEevent.Raise(command, table);
    }

    /// A client repeats the host's "OnGameStart" and "OnGameEnd" locally. Any other name is refused.
    virtual void FrameworkEventReceived(const std::string& command);
};

} // namespace TQ_GameplayFramework
