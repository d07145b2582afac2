#include "framework/replication/TQReplicatedBehaviour.h"

#include "framework/session/TQWorldInfo.h"

namespace TQ_GameplayFramework {

namespace {

void LogSent(const Table& data) {
    std::string text = "Sent\n";
    for (const TableEntry& entry : data)
        text += entry.key + ": " + entry.value.ToString() + "\n";
    Log::Info("{}", text);
}

} // namespace

void TQReplicatedBehaviour::Describe(TypeBuilder<TQReplicatedBehaviour>& type) {
    type.Name("TQ_GameplayFramework.TQReplicatedBehaviour").Base<TQFrameworkBehaviour>();
    type.Field("netUpdateRate", &TQReplicatedBehaviour::m_netUpdateRate);
    type.Field("replayUpdateRate", &TQReplicatedBehaviour::m_replayUpdateRate);
    type.Field("LogNetUpdates", &TQReplicatedBehaviour::m_logNetUpdates);
}

void TQReplicatedBehaviour::BuildReplicatedVarInfos() {
    m_netChannel.Watch(Record());
    m_replayChannel.Watch(Record());
}

void TQReplicatedBehaviour::OnActivate() {
    TQFrameworkBehaviour::OnActivate();
    m_replayChannel.QueueChanges();
    TQNetworkHashDispatcherInterface::EventHashtableReceived.Subscribe(this, &TQReplicatedBehaviour::HashTableReceived);
}

void TQReplicatedBehaviour::OnDeactivate() {
    TQFrameworkBehaviour::OnDeactivate();
    TQNetworkHashDispatcherInterface::EventHashtableReceived.Unsubscribe(this);
}

void TQReplicatedBehaviour::PhysicsTick() {
    if (!IsOwner())
        return;
    if (m_replayChannel.IsDue(Time::Now(), m_replayUpdateRate))
        SendChanges(m_replayChannel, true);
    if (WorldInfo()->HasNetworkConnected() && m_netChannel.IsDue(Time::Now(), m_netUpdateRate))
        SendChanges(m_netChannel, false);
}

void TQReplicatedBehaviour::SendChanges(ReplicationChannel& channel, bool forReplay) {
    channel.QueueChanges();
    if (!channel.HasPending())
        return;

    const bool isReliable = channel.IsPendingReliable();
    const NetworkHashPtr record =
        channel.TakeRecord(GetUpdateCommand(), Time::Now(), TQWorldInfo::GlobalFixedFrameCount());
    if (m_logNetUpdates)
        LogSent(record->Data);
    WorldInfo()->SendHash(record, isReliable, forReplay);
}

const std::string& TQReplicatedBehaviour::GetUpdateCommand() {
    if (m_updateCommand.empty())
        m_updateCommand = "NetUpdate_" + Name() + "_" + GetType().Name();
    return m_updateCommand;
}

void TQReplicatedBehaviour::HashTableReceived(const NetworkHashPtr& record) {
    if (IsSimulatedProxy() && record->Label == GetUpdateCommand())
        ApplyReplicationData(record->Data, record->TravelTime);
}

void TQReplicatedBehaviour::ApplyReplicationData(const Table& table, float travelTime) {
    if (!IsSimulatedProxy())
        return;
    m_replayChannel.Apply(table);
    OnReplicationDataUpdated.Raise(travelTime, table);
}

} // namespace TQ_GameplayFramework
