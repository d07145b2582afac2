/*
 * Queues the watched fields that differ from what was last sent and turns the queue into a record;
 * Apply goes the other way and writes a table into the fields. The last value is both the basis
 * for comparison and what gets sent, so it is updated on queueing, not on sending. The queue
 * points into m_fields, so that vector must not change while anything is pending.
 */
#include "framework/replication/ReplicationChannel.h"

#include "framework/table/TQHashSerialization.h"

namespace TQ_GameplayFramework {

namespace {

constexpr float kDistanceTolerance = 0.001f;
constexpr float kAngleTolerance = 0.5f; ///< degrees

struct Differs {
    bool operator()(float a, float b) const { return std::abs(a - b) > kDistanceTolerance; }
    bool operator()(Vector2 a, Vector2 b) const { return Distance(a, b) > kDistanceTolerance; }
    bool operator()(Vector3 a, Vector3 b) const { return Distance(a, b) > kDistanceTolerance; }
    bool operator()(Quaternion a, Quaternion b) const { return Angle(a, b) > kAngleTolerance; }

    // The plain overloads win when the types match them exactly; everything else lands here and is
    // compared without tolerance.
    template <class T>
    bool operator()(const T& a, const T& b) const {
        return a != b;
    }
};

} // namespace

bool ReplicatedFieldInfo::HasChanged(const TableValue& current) const {
    const auto differsFromLast = [this]<class T>(const T& value) {
        const T* last = lastReplicatedValue.As<T>();
        // A missing last value counts as a change. The comparison is with the last value queued or
        // applied, not the last frame's, so slow drift adds up: a float creeping by 0.0004 is
        // noticed at the third step, at 0.0012.
        return !last || Differs{}(value, *last);
    };
    return std::visit(differsFromLast, current.Variant());
}

void ReplicationChannel::Watch(RecordRef record) {
    // Goes first, as its pointers lead into the fields cleared next.
    m_pending.clear();
    m_fields.clear();
    for (const Field& field : record.type->Fields()) {
        if (const auto* marker = field.Marker<TQNetworkReplicated>())
            m_fields.push_back(
                {.variableName = field.name, .field = field.Of(record.data), .reliable = marker->isReliable});
    }
}

ReplicatedFieldInfo* ReplicationChannel::Find(std::string_view name) {
    const auto found = std::ranges::find(m_fields, name, &ReplicatedFieldInfo::variableName);
    return found == m_fields.end() ? nullptr : &*found;
}

void ReplicationChannel::QueueChanges() {
    for (ReplicatedFieldInfo& entry : m_fields) {
        TableValue current = TQHashSerialization::ReadValue(entry.field);
        if (!entry.NeedsUpdate(current))
            continue;
        entry.lastReplicatedValue = std::move(current);
        // A field still waiting from before moves to the back, so it is queued once and goes out
        // with its newest value.
        std::erase(m_pending, &entry);
        m_pending.push_back(&entry);
    }
}

bool ReplicationChannel::IsPendingReliable() const {
    // The fields travel in one record, so a single reliable one makes it all reliable.
    return std::ranges::any_of(m_pending, &ReplicatedFieldInfo::reliable);
}

NetworkHashPtr ReplicationChannel::TakeRecord(std::string label, float now, int frameNumber) {
    // The travel time is the gap since this channel's previous send: after one at 2.0, a send at
    // 2.25 carries 0.25.
    auto record = std::make_shared<TQNetworkHash>(TQNetworkHash{
        .Time = now, .TravelTime = now - m_lastSendTime, .Label = std::move(label), .FrameNumber = frameNumber});
    for (const ReplicatedFieldInfo* entry : m_pending)
        record->Data.Set(entry->variableName, entry->lastReplicatedValue);
    m_pending.clear();
    m_lastSendTime = now;
    return record;
}

void ReplicationChannel::Apply(const Table& table) {
    // Going by the watched fields means that other names in the table are ignored.
    for (ReplicatedFieldInfo& entry : m_fields) {
        if (const TableValue* value = table.Find(entry.variableName)) {
            // Remembered as well as written, so this channel does not take the applied value for a
            // new change.
            entry.lastReplicatedValue = *value;
            TQHashSerialization::WriteValue(entry.field, *value);
        }
    }
}

} // namespace TQ_GameplayFramework
