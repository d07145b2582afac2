/*
 * Owns the recorder and the player and joins them over one event, on which network records arrive
 * and played ones are raised. ClearReplayRecorder comes before a game; CreateReplayPlayer then
 * shares the recorder with a new player.
 */
#include "framework/replay/TQReplayDispatcher.h"

namespace TQ_GameplayFramework {

void TQReplayDispatcher::DispatchHash(const NetworkHashPtr& record, bool) {
    if (m_networkHashRecorder)
        m_networkHashRecorder->AddNetworkHash(record);
}

void TQReplayDispatcher::PhysicsTick() {
    // The local copy keeps the player alive if its stop callback clears or replaces the member.
    if (const std::shared_ptr<TQNetworkHashPlayer> player = m_networkHashPlayer)
        player->PhysicsTick(m_received);
}

void TQReplayDispatcher::StopPlayback() {
    if (m_networkHashPlayer)
        m_networkHashPlayer->Stop();
}

void TQReplayDispatcher::ClearReplayRecorder() {
    if (m_networkHashRecorder)
        m_networkHashRecorder->Clear();
    else
        m_networkHashRecorder = std::make_shared<TQNetworkHashRecorder>(m_received);
}

void TQReplayDispatcher::CreateReplayPlayer(std::function<void()> onPlaybackStop) {
    // Without a recorder the first tick stops the player, which still calls the callback.
    m_networkHashPlayer = std::make_shared<TQNetworkHashPlayer>(m_networkHashRecorder);
    m_networkHashPlayer->OnPlaybackStop = std::move(onPlaybackStop);
    m_networkHashPlayer->Play();
}

void TQReplayDispatcher::Clear() {
    if (m_networkHashRecorder)
        m_networkHashRecorder->Clear();
    // Dropped without Stop, so the callback does not run.
    m_networkHashPlayer.reset();
}

} // namespace TQ_GameplayFramework
