#pragma once

#include <memory>

#include "framework/network/eNetworkMode.h"
#include "framework/replay/TQReplayDispatcher.h"

namespace TQ_GameplayFramework {

/// The two places that a world's replicated data goes to and comes from: its connection, if it has one, and its replay.
template <class Connection>
class WorldLinks {
public:
    /// Physics steps so far: the clock of replay records.
    static int GlobalFixedFrameCount() { return s_globalFixedFrameCount; }

    TQReplayDispatcher& ReplayDispatcher() { return m_replayDispatcher; }
    void StopReplay() { m_replayDispatcher.StopPlayback(); }

    void SetNetworkInterface(std::shared_ptr<Connection> newInterface) { m_networkInterface = std::move(newInterface); }
    /// Lets go of the interface without shutting it down.
    void ClearNetworkInterface() { m_networkInterface.reset(); }
    bool HasNetworkInterface() const { return m_networkInterface != nullptr; }
    bool HasNetworkConnected() const { return m_networkInterface && m_networkInterface->HasNetworkAgent(); }
    bool IsConnectedClient() const { return HasNetworkConnected() && NetMode() == eNetworkMode::Client; }
    eNetworkMode NetMode() const { return m_networkInterface ? m_networkInterface->NetMode() : eNetworkMode::None; }

    void SetNetMode(eNetworkMode mode) {
        if (m_networkInterface)
            m_networkInterface->SetNetMode(mode);
    }

    /// Logs an error and gives null when there is none.
    Connection* MultiplayerInterface() const {
        if (!m_networkInterface)
            Log::Error("Error: A network interface has not been created");
        return m_networkInterface.get();
    }

    /// The one way out for replicated data. A network record is dropped while there is no connection.
    void SendHash(const NetworkHashPtr& record, bool isReliable, bool forReplay) {
        if (forReplay)
            m_replayDispatcher.DispatchHash(record, isReliable);
        else if (HasNetworkConnected())
            m_networkInterface->DispatchHash(record, isReliable);
    }

protected:
    // These work on a copy of the pointer, because a handler of the interface's events may drop it.

    void StepLinks() {
        ++s_globalFixedFrameCount;
        m_replayDispatcher.PhysicsTick();
        if (const std::shared_ptr<Connection> network = m_networkInterface)
            network->NetUpdate();
    }

    void ShutDownNetwork() {
        if (const std::shared_ptr<Connection> network = m_networkInterface)
            network->ShutDown();
    }

private:
    static inline int s_globalFixedFrameCount = 0;

    std::shared_ptr<Connection> m_networkInterface;
    TQReplayDispatcher m_replayDispatcher{Connection::EventHashtableReceived};
};

} // namespace TQ_GameplayFramework
