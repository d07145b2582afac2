#pragma once

#include "engine/scene/Component.h"
#include "framework/replication/ReplicationChannel.h"
#include "framework/replication/eNetworkAuthority.h"

namespace TQ_GameplayFramework {

/// What makes a component replicated, whichever world it belongs to: it sends the marked fields that have changed
/// while it is their owner, and takes the records that name it while it is a proxy.
class Replication {
public:
    eNetworkAuthority NetAuthority() const { return m_netAuthority; }
    void SetNetAuthority(eNetworkAuthority authority) { m_netAuthority = authority; }
    bool IsOwner() const { return m_netAuthority == eNetworkAuthority::Owner; }
    bool IsSimulatedProxy() const { return m_netAuthority == eNetworkAuthority::SimulatedProxy; }

    float NetUpdateRate() const { return m_netUpdateRate; }
    float ReplayUpdateRate() const { return m_replayUpdateRate; }
    ReplicatedFieldInfo* GetNetReplicatedFieldInfo(std::string_view name) { return m_netChannel.Find(name); }
    ReplicatedFieldInfo* GetReplayReplicatedFieldInfo(std::string_view name) { return m_replayChannel.Find(name); }
    /// On the network only. A name that is not replicated is ignored.
    void SetFieldAlwaysSendEnabled(std::string_view name, bool isEnabled);

    /// The label of this component's records, fixed by the object's name when it is first needed.
    const std::string& GetUpdateCommand();
    /// Only on a proxy. Throws TableError when a value does not fit its field.
    void ApplyReplicationData(const Table& table, float travelTime);
    /// The game time at which a proxy last took a record; 0 before the first.
    float LastReceivedTime() const { return m_lastReceivedTime; }

    /// With the travel time in seconds and the whole table, after it has been applied.
    Event<float, const Table&> OnReplicationDataUpdated;

protected:
    /// Which of the sends LogNetUpdates writes down.
    enum class eLoggedSends { All, NetworkOnly };

    explicit Replication(const Component& self, eLoggedSends loggedSends = eLoggedSends::All)
        : m_self(self), m_loggedSends(loggedSends) {}
    ~Replication() = default;

    /// On a proxy, once a record is written into the fields and before anyone hears of it: the one place to take what
    /// the peer said as a value that it can have.
    virtual void TakeInPeerValues() {}

    template <class Behaviour>
    static void DescribeRates(TypeBuilder<Behaviour>& type) {
        type.Field("netUpdateRate", &Replication::m_netUpdateRate);
        type.Field("replayUpdateRate", &Replication::m_replayUpdateRate);
        type.Field("LogNetUpdates", &Replication::m_logNetUpdates);
    }

    void BuildReplicatedVarInfos();
    void StartReplicating(NetworkHashEvent& received);
    void StopReplicating(NetworkHashEvent& received) { received.Unsubscribe(&m_self); }

    /// For each physics step.
    template <class World>
    void SendChangesThrough(World& world) {
        const auto send = [&](ReplicationChannel& channel, float rate, bool forReplay) {
            if (const Update update = TakeUpdate(channel, rate, World::GlobalFixedFrameCount(), forReplay);
                update.record)
                world.SendHash(update.record, update.isReliable, forReplay);
        };
        send(m_replayChannel, m_replayUpdateRate, true);
        if (world.HasNetworkConnected())
            send(m_netChannel, m_netUpdateRate, false);
    }

private:
    struct Update {
        NetworkHashPtr record; ///< null when there is nothing to send
        bool isReliable = false;
    };

    Update TakeUpdate(ReplicationChannel& channel, float rate, int frameNumber, bool forReplay);

    const Component& m_self;
    float m_netUpdateRate = 4.0f;    ///< sends a second
    float m_replayUpdateRate = 4.0f; ///< sends a second
    bool m_logNetUpdates = false;
    eLoggedSends m_loggedSends;
    eNetworkAuthority m_netAuthority = eNetworkAuthority::None;
    ReplicationChannel m_netChannel;
    ReplicationChannel m_replayChannel;
    std::string m_updateCommand;
    float m_lastReceivedTime = 0.0f;
};

} // namespace TQ_GameplayFramework
