#include "framework2/network/TQReplicatedBehaviour.h"

#include "framework2/session/TQWorldInfo.h"

namespace TQGameplay {

void TQReplicatedBehaviour::Describe(TypeBuilder<TQReplicatedBehaviour>& type) {
    type.Name("TQGameplay.TQReplicatedBehaviour").Base<TQFrameworkBehaviour>();
    DescribeRates(type);
}

void TQReplicatedBehaviour::OnActivate() {
    TQFrameworkBehaviour::OnActivate();
    StartReplicating(TQNetworkHashDispatcherInterface::EventHashtableReceived);
}

void TQReplicatedBehaviour::OnDeactivate() {
    TQFrameworkBehaviour::OnDeactivate();
    StopReplicating(TQNetworkHashDispatcherInterface::EventHashtableReceived);
}

void TQReplicatedBehaviour::PhysicsTick() {
    SendChangesThrough(*WorldInfo());
}

} // namespace TQGameplay
