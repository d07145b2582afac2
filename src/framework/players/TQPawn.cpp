/*
 * Keeps a pawn's replicated pose, viewpoints and authority in step with its activation, physics
 * and controller.
 */
#include "framework/players/TQPawn.h"

#include "framework/camera/TQPawnViewpoint.h"
#include "framework/players/TQController.h"
#include "framework/players/TQPlayerInfo.h"

namespace TQ_GameplayFramework {

void TQPawn::Describe(TypeBuilder<TQPawn>& type) {
    type.Name("TQ_GameplayFramework.TQPawn").Base<TQReplicatedBehaviour>();
    DescribeBody(type);
}

void TQPawn::OnActivate() {
    // Comes before the base class activates, so that the fields already hold the real pose by
    // then.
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
    // A proxy must not capture, or its own transform would overwrite the pose it last received.
    if (IsOwner())
        CapturePose(GetTransform());
}

void TQPawn::OnPosess(TQController& newController) {
    m_controller = &newController;
    // Read from the controller's player state, which must therefore be set before possession.
    SetNetAuthority(AuthorityOf(newController.PlayerInfo()));
}

TQController* TQPawn::Controller() const {
    return m_controller;
}

} // namespace TQ_GameplayFramework
