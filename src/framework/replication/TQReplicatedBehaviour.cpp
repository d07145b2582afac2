/*
 * Ties replication to the component's active life: activation subscribes to the static event on
 * which records arrive, deactivation unsubscribes, and each physics step sends changes through the
 * world object.
 */
#include "framework/replication/TQReplicatedBehaviour.h"

#include "framework/session/TQWorldInfo.h"

namespace TQ_GameplayFramework {

void TQReplicatedBehaviour::Describe(TypeBuilder<TQReplicatedBehaviour>& type) {
    type.Name("TQ_GameplayFramework.TQReplicatedBehaviour").Base<TQFrameworkBehaviour>();
    DescribeRates(type);
}

void TQReplicatedBehaviour::OnActivate() {
    TQFrameworkBehaviour::OnActivate();
    StartReplicating(TQNetworkHashDispatcherInterface::EventHashtableReceived);
}

void TQReplicatedBehaviour::OnDeactivate() {
    TQFrameworkBehaviour::OnDeactivate();
    // This must be the event OnActivate used, or records would keep reaching an inactive
    // behaviour.
    StopReplicating(TQNetworkHashDispatcherInterface::EventHashtableReceived);
}

void TQReplicatedBehaviour::PhysicsTick() {
    SendChangesThrough(*WorldInfo());
}

} // namespace TQ_GameplayFramework
