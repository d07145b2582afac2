/*
 * Connects a behaviour's replication to the engine's callbacks: variables are set up on creation,
 * incoming records are heard only between activation and deactivation, and changes go out through
 * the world in the physics step.
 */
#include "framework2/network/TQReplicatedBehaviour.h"

#include "framework2/session/TQWorldInfo.h"

namespace TQGameplay {

void TQReplicatedBehaviour::Describe(TypeBuilder<TQReplicatedBehaviour>& type) {
    type.Name("TQGameplay.TQReplicatedBehaviour").Base<TQFrameworkBehaviour>();
    DescribeRates(type);
    type.Field("netAuthority", &TQReplicatedBehaviour::m_authoredAuthority);
}

void TQReplicatedBehaviour::OnCreate() {
    BuildReplicatedVarInfos();
    // None leaves the authority alone, so a class such as TQPawn can set it later.
    if (m_authoredAuthority != eNetworkAuthority::None)
        SetNetAuthority(m_authoredAuthority);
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
