#pragma once

#include "framework2/session/TQFrameworkBehaviour.h"

namespace TQGameplay {

/// A behaviour whose marked fields go through this framework's world to the other player and into the replay.
/// An override of OnCreate or PhysicsTick calls the version here.
class TQReplicatedBehaviour : public TQFrameworkBehaviour, public Shared::Replication {
public:
    static void Describe(TypeBuilder<TQReplicatedBehaviour>& type);

    TQReplicatedBehaviour() : Replication(static_cast<const Component&>(*this), eLoggedSends::NetworkOnly) {}

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void PhysicsTick() override;

private:
    eNetworkAuthority m_authoredAuthority = eNetworkAuthority::None;
};

} // namespace TQGameplay
