#pragma once

#include "framework/replication/ReplicationChannel.h"
#include "framework/replication/eNetworkAuthority.h"
#include "framework/session/TQFrameworkBehaviour.h"

namespace TQ_GameplayFramework {

/// A behaviour whose marked fields (see kReliable) go to the other player and into the replay when they change.
/// An override of OnCreate or PhysicsTick calls the version here.
class TQReplicatedBehaviour : public TQFrameworkBehaviour {
public:
    static void Describe(TypeBuilder<TQReplicatedBehaviour>& type);

    void OnCreate() override { BuildReplicatedVarInfos(); }
    void OnActivate() override;
    void OnDeactivate() override;
    void PhysicsTick() override;

    eNetworkAuthority NetAuthority() const { return m_netAuthority; }
    void SetNetAuthority(eNetworkAuthority authority) { m_netAuthority = authority; }
    bool IsOwner() const { return m_netAuthority == eNetworkAuthority::Owner; }
    bool IsSimulatedProxy() const { return m_netAuthority == eNetworkAuthority::SimulatedProxy; }

    float NetUpdateRate() const { return m_netUpdateRate; }
    float ReplayUpdateRate() const { return m_replayUpdateRate; }
    ReplicatedFieldInfo* GetNetReplicatedFieldInfo(std::string_view name) { return m_netChannel.Find(name); }
    ReplicatedFieldInfo* GetReplayReplicatedFieldInfo(std::string_view name) { return m_replayChannel.Find(name); }

    /// The label of this component's records, fixed by the object's name when it is first needed.
    const std::string& GetUpdateCommand();
    /// Only on a proxy. Throws TableError when a value does not fit its field.
    void ApplyReplicationData(const Table& table, float travelTime);

    /// With the travel time in seconds and the whole table, after it has been applied.
    Event<float, const Table&> OnReplicationDataUpdated;

private:
    void BuildReplicatedVarInfos();
    void SendChanges(ReplicationChannel& channel, bool forReplay);
    void HashTableReceived(const NetworkHashPtr& record);

    float m_netUpdateRate = 4.0f;    ///< sends a second
    float m_replayUpdateRate = 4.0f; ///< sends a second
    bool m_logNetUpdates = false;
    eNetworkAuthority m_netAuthority = eNetworkAuthority::None;
    ReplicationChannel m_netChannel;
    ReplicationChannel m_replayChannel;
    std::string m_updateCommand;
};

} // namespace TQ_GameplayFramework
