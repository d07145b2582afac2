#pragma once

#include "framework/players/PawnBody.h"
#include "framework2/camera/TQCameraViewpoint.h"
#include "framework2/network/TQReplicatedBehaviour.h"

namespace TQGameplay {

class TQController;
class TQPawn;

/// A viewpoint that a pawn makes for itself. The target is set just after the viewpoint has been activated.
class TQPawnViewpoint : public TQCameraViewpoint {
public:
    static void Describe(TypeBuilder<TQPawnViewpoint>& type);

    TQPawn* TargetPawn() const;
    void SetTargetPawn(TQPawn* pawn);

private:
    Handle<TQPawn> m_targetPawn;
};

/// What a controller possesses. A proxy only receives its pose: moving it there is the game's business.
class TQPawn : public TQReplicatedBehaviour, public Shared::PawnBody<TQPawnViewpoint> {
public:
    static void Describe(TypeBuilder<TQPawn>& type);

    void OnActivate() override;
    void OnDeactivate() override;
    void PhysicsTick() override;

    /// A controller without a player makes it the owner.
    virtual void OnPosess(TQController& newController);
    virtual void OnUnposess() { m_controller = nullptr; }

    TQController* Controller() const;

private:
    Handle<TQController> m_controller;
};

} // namespace TQGameplay
