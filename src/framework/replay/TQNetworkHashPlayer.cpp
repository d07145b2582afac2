/*
 * Replays a recording by counting physics steps from the recorder's start frame and raising the
 * records of the frame just reached. Each step advances first, which may end the playback, and
 * delivers afterwards.
 */
#include "framework/replay/TQNetworkHashPlayer.h"

#include <utility>

namespace TQ_GameplayFramework {

void TQNetworkHashPlayer::Play() {
    m_state = eState::play;
    m_playbackFrame = 0;
}

void TQNetworkHashPlayer::Stop() {
    Log::Info("REPLAY Stop");
    // Only the call that ends a running playback goes on to the callback.
    if (std::exchange(m_state, eState::none) != eState::play)
        return;
    // Last, and from a local: the callback may be the end of this player.
    if (const std::function<void()> onStop = std::exchange(OnPlaybackStop, nullptr))
        onStop();
}

void TQNetworkHashPlayer::Restart() {
    Log::Info("REPLAY Restart");
    if (!m_recorder)
        return;
    Play();
    m_playbackIndex = -1;
    // The flags sit in the records shared with the recorder; left set, they would keep a second
    // run silent.
    for (const NetworkHashPtr& record : m_recorder->NetworkHashes())
        record->WasSent = false;
}

int TQNetworkHashPlayer::PlaybackFrame() const {
    return (m_recorder ? m_recorder->ReplayStartFrame : 0) + m_playbackFrame;
}

void TQNetworkHashPlayer::PhysicsTick(const NetworkHashEvent& received) {
    if (m_state == eState::play)
        UpdatePlay();
    // Checked again because UpdatePlay may have stopped. It stops when there is no recorder, which
    // DeliverCurrentRecords relies on.
    if (m_state == eState::play)
        DeliverCurrentRecords(received);
}

void TQNetworkHashPlayer::UpdatePlay() {
    ++m_playbackFrame;
    // With start 100 and end 103, two steps deliver frames 101 and 102 and the third stops.
    if (!m_recorder || PlaybackFrame() >= m_recorder->ReplayEndFrame)
        Stop();
}

void TQNetworkHashPlayer::DeliverCurrentRecords(const NetworkHashEvent& received) {
    const int frame = PlaybackFrame();
    while (const NetworkHashPtr record = m_recorder->GetNextNetworkHash(m_playbackIndex)) {
        if (record->FrameNumber > frame)
            break;
        // Records of earlier frames are passed without being raised.
        ++m_playbackIndex;
        if (record->FrameNumber == frame && !record->WasSent) {
            received.Raise(record);
            record->WasSent = true;
        }
    }
}

} // namespace TQ_GameplayFramework
