#include "framework/players/TQPawn.h"

#include "framework/camera/TQPawnViewpoint.h"
#include "framework/players/TQController.h"
#include "framework/players/TQPlayerInfo.h"

namespace TQ_GameplayFramework {

void TQPawn::Describe(TypeBuilder<TQPawn>& type) {
    type.Name("TQ_GameplayFramework.TQPawn").Base<TQReplicatedBehaviour>();
    type.Field("replicatedPosition", &TQPawn::replicatedPosition, kUnreliable);
    type.Field("replicatedRotation", &TQPawn::replicatedRotation, kUnreliable);
    type.Field("viewpointPrefabs", &TQPawn::m_viewpointPrefabs);
}

void TQPawn::OnActivate() {
    // Or the first record would carry the origin, and send every copy of the pawn there.
    CapturePose();
    TQReplicatedBehaviour::OnActivate();
    for (const Handle<TQPawnViewpoint>& prefab : m_viewpointPrefabs) {
        auto* viewpoint = prefab->GetObject().Clone(GetObject().Parent()).GetComponent<TQPawnViewpoint>();
        viewpoint->SetTargetPawn(this);
        m_viewpoints.emplace_back(viewpoint);
    }
}

void TQPawn::OnDeactivate() {
    TQReplicatedBehaviour::OnDeactivate();
    for (const Handle<TQPawnViewpoint>& viewpoint : m_viewpoints) {
        if (viewpoint)
            viewpoint->GetObject().Destroy();
    }
    m_viewpoints.clear();
}

void TQPawn::PhysicsTick() {
    TQReplicatedBehaviour::PhysicsTick();
    if (IsOwner())
        CapturePose();
}

void TQPawn::CapturePose() {
    replicatedPosition = GetTransform().Position();
    replicatedRotation = GetTransform().Rotation();
}

void TQPawn::OnPosess(TQController& newController) {
    m_controller = &newController;
    const TQPlayerInfo* player = newController.PlayerInfo();
    const bool isDrivenFromElsewhere = player && (player->IsRemote() || player->IsReplay());
    SetNetAuthority(isDrivenFromElsewhere ? eNetworkAuthority::SimulatedProxy : eNetworkAuthority::Owner);
}

TQController* TQPawn::Controller() const {
    return m_controller;
}

} // namespace TQ_GameplayFramework
