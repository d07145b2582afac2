#pragma once

#include "framework/replication/Replication.h"
#include "framework/session/TQFrameworkBehaviour.h"

namespace TQ_GameplayFramework {

/// A behaviour whose marked fields (see kReliable) go to the other player and into the replay when they change.
/// An override of OnCreate or PhysicsTick calls the version here.
class TQReplicatedBehaviour : public TQFrameworkBehaviour, public Replication {
public:
    static void Describe(TypeBuilder<TQReplicatedBehaviour>& type);

    TQReplicatedBehaviour() : Replication(static_cast<const Component&>(*this)) {}

    void OnCreate() override { BuildReplicatedVarInfos(); }
    void OnActivate() override;
    void OnDeactivate() override;
    void PhysicsTick() override;
};

} // namespace TQ_GameplayFramework
