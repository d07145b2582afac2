/*
 * Sends a component's changed fields while it is the owner and writes matching records into them
 * while it is a proxy. Two channels watch the same fields but remember separately what they last
 * sent, so network and replay keep their own pace. BuildReplicatedVarInfos must come before
 * StartReplicating, which already queues from the watched fields.
 */
#include "framework/replication/Replication.h"

namespace TQ_GameplayFramework {

namespace {

void LogSent(const Table& data) {
    std::string text = "Sent\n";
    for (const TableEntry& entry : data)
        text += entry.key + ": " + entry.value.ToString() + "\n";
    Log::Info("{}", text);
}

} // namespace

void Replication::BuildReplicatedVarInfos() {
    m_netChannel.Watch(m_self.Record());
    m_replayChannel.Watch(m_self.Record());
}

void Replication::SetFieldAlwaysSendEnabled(std::string_view name, bool isEnabled) {
    if (ReplicatedFieldInfo* field = m_netChannel.Find(name))
        field->alwaysSend = isEnabled;
}

void Replication::StartReplicating(NetworkHashEvent& received) {
    // A field never sent counts as changed, so the whole starting state waits for the first replay
    // record.
    m_replayChannel.QueueChanges();
    received.Subscribe(&m_self, [this](const NetworkHashPtr& record) {
        if (IsSimulatedProxy() && record->Label == GetUpdateCommand())
            ApplyReplicationData(record->Data, record->TravelTime);
    });
}

Replication::Update Replication::TakeUpdate(ReplicationChannel& channel, float rate, int frameNumber, bool forReplay) {
    // Until the interval is over the fields are not even read, so values in between are skipped.
    if (!IsOwner() || !channel.IsDue(Time::Now(), rate))
        return {};
    channel.QueueChanges();
    if (!channel.HasPending())
        return {};

    // Asked before TakeRecord, which empties the queue that this looks at.
    const bool isReliable = channel.IsPendingReliable();
    const NetworkHashPtr record = channel.TakeRecord(GetUpdateCommand(), Time::Now(), frameNumber);
    if (m_logNetUpdates && !(forReplay && m_loggedSends == eLoggedSends::NetworkOnly))
        LogSent(record->Data);
    return {record, isReliable};
}

const std::string& Replication::GetUpdateCommand() {
    if (m_updateCommand.empty())
        m_updateCommand = "NetUpdate_" + m_self.Name() + "_" + m_self.GetType().Name();
    return m_updateCommand;
}

void Replication::ApplyReplicationData(const Table& table, float travelTime) {
    if (!IsSimulatedProxy())
        return;
    // The replay channel writes the fields however the table came. If it throws, the time and the
    // event below are not reached.
    m_replayChannel.Apply(table);
    TakeInPeerValues();
    m_lastReceivedTime = Time::Now();
    OnReplicationDataUpdated.Raise(travelTime, table);
}

} // namespace TQ_GameplayFramework
