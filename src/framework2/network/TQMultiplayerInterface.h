#pragma once

#include "framework/network/MatchConnection.h"
#include "framework2/Shared.h"

namespace TQGameplay {

/// Somewhere to send records. Whatever comes back, from a peer or from a replay, is announced on the one event.
class TQNetworkHashDispatcherInterface : public Object {
public:
    static inline Shared::NetworkHashEvent EventHashtableReceived;
    static void OnHashtableReceived(const NetworkHashPtr& record) { EventHashtableReceived.Raise(record); }

    virtual void DispatchHash(const NetworkHashPtr& record, bool isReliable) = 0;
};

/// A multiplayer connection, for a game to implement. It must raise every event from NetUpdate, on the main thread.
class TQMultiplayerInterface : public TQNetworkHashDispatcherInterface, public Shared::MatchConnection {
public:
    using TextEvent = Event<const std::string&>;

    static inline Event<> mmConnectedEvent;
    static inline TextEvent mmDisconnectedEvent;                                     ///< with the reason
    static inline Event<const std::string&, eNetworkMode> mmReadyToLoadEvent;        ///< with the level's scene name
    static inline Event<const std::string&, const Table&> mmExtensionResponseEevent; ///< a command and its table

    void CallConnectedEvent() const { mmConnectedEvent.Raise(); }
    void CallDisconnectedEvent(const std::string& reason) const { mmDisconnectedEvent.Raise(reason); }
    void CallReadyToLoadEvent(const std::string& level) const { mmReadyToLoadEvent.Raise(level, NetMode()); }
    void CallExtensionResponseEvent(const std::string& command, const Table& table) const {
        mmExtensionResponseEevent.Raise(command, table);
    }

    static inline Event<> EventNetworkConnected;
    static inline Event<> EventNetworkDisconnected;
    static inline Event<> EventLoadingMultiplayerLevel;
    static inline TextEvent EventCommandReceived;
    static inline TextEvent EventFrameworkEventReceived;

    static void OnNetworkConnected() { EventNetworkConnected.Raise(); }
    static void OnNetworkDisconnected() { EventNetworkDisconnected.Raise(); }
    static void OnLoadMultiplayerLevel() { EventLoadingMultiplayerLevel.Raise(); }
    static void OnCommandReceived(const std::string& command) { EventCommandReceived.Raise(command); }
    static void OnFrameworkEventReceived(const std::string& command) { EventFrameworkEventReceived.Raise(command); }

    /// A client repeats the host's "OnGameStart" and "OnGameEnd" locally. Any other name is refused.
    virtual void FrameworkEventReceived(const std::string& command);
};

} // namespace TQGameplay
