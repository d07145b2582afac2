#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Type.h"
#include "framework/replication/TQNetworkHash.h"

namespace TQ_GameplayFramework {

/// Marks a described field as replicated: `type.Field("Score", &State::Score, kReliable);`
struct TQNetworkReplicated {
    bool isReliable = false;
    float updateRateMultiplier = 1.0f;
};

inline constexpr TQNetworkReplicated kReliable{.isReliable = true};
inline constexpr TQNetworkReplicated kUnreliable{.isReliable = false};

struct ReplicatedFieldInfo {
    /// Floats, vectors and rotations have to move by more than a small tolerance.
    bool HasChanged(const TableValue& current) const;
    bool NeedsUpdate(const TableValue& current) const { return alwaysSend || HasChanged(current); }

    std::string_view variableName;
    ValueRef field;
    bool reliable = false;
    bool alwaysSend = false;
    TableValue lastReplicatedValue; ///< none until the field is first queued or applied
};

/// The replicated fields of one object as one audience has last been told them.
class ReplicationChannel {
public:
    /// Follows the marked fields of an object, which must outlive the channel.
    void Watch(RecordRef record);
    ReplicatedFieldInfo* Find(std::string_view name);

    bool IsDue(float now, float sendsPerSecond) const { return now - m_lastSendTime > 1.0f / sendsPerSecond; }
    void QueueChanges();
    bool HasPending() const { return !m_pending.empty(); }
    bool IsPendingReliable() const;
    /// Empties the queue into a record and starts the next interval.
    NetworkHashPtr TakeRecord(std::string label, float now, int frameNumber);

    /// Writes the fields that the table names. Throws TableError at the first value that does not fit.
    void Apply(const Table& table);

private:
    std::vector<ReplicatedFieldInfo> m_fields;
    std::vector<const ReplicatedFieldInfo*> m_pending;
    float m_lastSendTime = 0.0f;
};

} // namespace TQ_GameplayFramework
