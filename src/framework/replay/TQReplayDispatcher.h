#pragma once

#include "framework/replay/TQNetworkHashPlayer.h"
#include "framework/replication/TQNetworkHashDispatcherInterface.h"

namespace TQ_GameplayFramework {

/// Feeds the recorder during a game and drives the player during its replay.
class TQReplayDispatcher : public TQNetworkHashDispatcherInterface {
public:
    /// `received` is where records from the network arrive, and where those played back are announced.
    explicit TQReplayDispatcher(NetworkHashEvent& received = EventHashtableReceived) : m_received(received) {}

    void DispatchHash(const NetworkHashPtr& record, bool isReliable) override;
    void PhysicsTick();
    void StopPlayback();

    /// Readies the recorder for a new game, making it if need be.
    void ClearReplayRecorder();
    /// Starts to play the recording, in place of any earlier playback.
    void CreateReplayPlayer(std::function<void()> onPlaybackStop);
    /// Forgets the recording and the player.
    void Clear();

    /// Null before the first game.
    TQNetworkHashRecorder* NetworkHashRecorder() const { return m_networkHashRecorder.get(); }
    /// Null outside a replay.
    TQNetworkHashPlayer* NetworkHashPlayer() const { return m_networkHashPlayer.get(); }

private:
    NetworkHashEvent& m_received;
    std::shared_ptr<TQNetworkHashRecorder> m_networkHashRecorder;
    std::shared_ptr<TQNetworkHashPlayer> m_networkHashPlayer;
};

} // namespace TQ_GameplayFramework
