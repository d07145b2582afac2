/*
 * Makes a pawn's viewpoints while it is active and keeps its replicated pose up to date. In the
 * physics step the owner copies its transform into that pose, while a proxy leaves the pose as
 * received.
 */
#include "framework2/players/TQPawn.h"

#include "framework2/players/TQController.h"

namespace TQGameplay {

void TQPawnViewpoint::Describe(TypeBuilder<TQPawnViewpoint>& type) {
    type.Name("TQGameplay.TQPawnViewpoint").Base<TQCameraViewpoint>();
}

TQPawn* TQPawnViewpoint::TargetPawn() const {
    return m_targetPawn;
}

void TQPawnViewpoint::SetTargetPawn(TQPawn* pawn) {
    m_targetPawn = pawn;
}

void TQPawn::Describe(TypeBuilder<TQPawn>& type) {
    type.Name("TQGameplay.TQPawn").Base<TQReplicatedBehaviour>();
    DescribeBody(type);
}

void TQPawn::OnActivate() {
    // The pose is captured before the base class starts replicating, so that replication begins
    // from where the pawn stands.
    CapturePose(GetTransform());
    TQReplicatedBehaviour::OnActivate();
    CreateViewpoints(*this);
}

void TQPawn::OnDeactivate() {
    TQReplicatedBehaviour::OnDeactivate();
    DestroyViewpoints();
}

void TQPawn::PhysicsTick() {
    TQReplicatedBehaviour::PhysicsTick();
    // A proxy's own transform would overwrite the pose it has received.
    if (IsOwner())
        CapturePose(GetTransform());
}

void TQPawn::OnPosess(TQController& newController) {
    m_controller = &newController;
    SetNetAuthority(Shared::AuthorityOf(newController.PlayerInfo()));
}

TQController* TQPawn::Controller() const {
    return m_controller;
}

} // namespace TQGameplay
