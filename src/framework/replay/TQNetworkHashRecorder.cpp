/*
 * Collects our own records through AddNetworkHash and the other player's through the event, and
 * puts both through Keep, which checks the recording window and the label filter. Records stay in
 * the order they came, and the player walks them by index.
 */
#include "framework/replay/TQNetworkHashRecorder.h"

#include "engine/core/Text.h"
#include "engine/core/Time.h"

namespace TQ_GameplayFramework {

TQNetworkHashRecorder::TQNetworkHashRecorder(NetworkHashEvent& received) {
    received.Subscribe(this, &TQNetworkHashRecorder::AddReceivedHash);
}

void TQNetworkHashRecorder::AddNetworkHash(const NetworkHashPtr& record) {
    // Noted before Keep, so the label counts even if the record is refused.
    m_ownLabels.insert(record->Label);
    Keep(record);
}

void TQNetworkHashRecorder::AddReceivedHash(const NetworkHashPtr& record) {
    if (m_ownLabels.contains(record->Label))
        return;
    // For a record ten seconds past the start frame the limit is 64 + 8 * 10 = 144.
    const float seconds = static_cast<float>(record->FrameNumber - ReplayStartFrame) * Time::kPhysicsStep;
    if (static_cast<float>(m_receivedCount) < kReceivedBurst + kReceivedPerSecond * seconds && Keep(record))
        ++m_receivedCount;
}

bool TQNetworkHashRecorder::Keep(const NetworkHashPtr& record) {
    // Setting the end frame also shuts out the records that a playback raises on the same event.
    const bool isRecording = ReplayStartFrame != kNoFrame && ReplayEndFrame == kNoFrame;
    if (!isRecording || !Contains(record->Label, HashLabelFilter))
        return false;
    record->TravelTime = 0.0f;
    m_records.push_back(record);
    return true;
}

void TQNetworkHashRecorder::Clear() {
    m_records.clear();
    m_ownLabels.clear();
    m_receivedCount = 0;
    ReplayEndFrame = kNoFrame;
    HashLabelFilter.clear();
}

NetworkHashPtr TQNetworkHashRecorder::GetNextNetworkHash(int baseIndex) const {
    const auto index = static_cast<std::size_t>(baseIndex + 1);
    return index < m_records.size() ? m_records[index] : nullptr;
}

} // namespace TQ_GameplayFramework
