#pragma once

#include <functional>
#include <memory>

#include "framework/replay/TQNetworkHashRecorder.h"

namespace TQ_GameplayFramework {

/// Hands a recording out again, one physics step at a time. Its start and end frames themselves are left out.
class TQNetworkHashPlayer {
public:
    enum class eState { none, play };

    /// Without a recorder the playback ends in its first step.
    explicit TQNetworkHashPlayer(std::shared_ptr<TQNetworkHashRecorder> recorder) : m_recorder(std::move(recorder)) {}

    void Play();
    void Stop();
    /// Plays again from the first recorded frame.
    void Restart();
    /// Moves on by a frame and raises its records on `received`. The stop callback may drop this player, so hold on to
    /// it through the call.
    void PhysicsTick(const NetworkHashEvent& received);

    eState PlayState() const { return m_state; }
    /// In the recording's own numbering.
    int PlaybackFrame() const;

    std::function<void()> OnPlaybackStop; ///< called at most once

private:
    void UpdatePlay();
    void DeliverCurrentRecords(const NetworkHashEvent& received);

    std::shared_ptr<TQNetworkHashRecorder> m_recorder;
    eState m_state = eState::none;
    int m_playbackFrame = -1; ///< frames since the start
    int m_playbackIndex = -1; ///< the last record passed
};

} // namespace TQ_GameplayFramework
