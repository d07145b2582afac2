#include "framework/replay/TQNetworkHashRecorder.h"

#include "engine/core/Text.h"

namespace TQ_GameplayFramework {

TQNetworkHashRecorder::TQNetworkHashRecorder(NetworkHashEvent& received) {
    received.Subscribe(this, &TQNetworkHashRecorder::AddNetworkHash);
}

void TQNetworkHashRecorder::AddNetworkHash(const NetworkHashPtr& record) {
    const bool isRecording = ReplayStartFrame != kNoFrame && ReplayEndFrame == kNoFrame;
    if (!isRecording || !Contains(record->Label, HashLabelFilter))
        return;
    record->TravelTime = 0.0f;
    m_records.push_back(record);
}

void TQNetworkHashRecorder::Clear() {
    m_records.clear();
    ReplayEndFrame = kNoFrame;
    HashLabelFilter.clear();
}

NetworkHashPtr TQNetworkHashRecorder::GetNextNetworkHash(int baseIndex) const {
    const auto index = static_cast<std::size_t>(baseIndex + 1);
    return index < m_records.size() ? m_records[index] : nullptr;
}

} // namespace TQ_GameplayFramework
