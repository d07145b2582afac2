#pragma once

#include "framework/players/TQPawnComponent.h"
#include "riding/SnowboardPawn.h"

namespace TQ_SnowboardGame {

/// Rides on the pawn's object and hears what the rider does. The hooks are called in the order of the components on
/// the object, inside the pawn's own operation; a component added after the pawn was activated hears nothing.
class SnowboardPawnComponent : public TQPawnComponent {
public:
    static void Describe(TypeBuilder<SnowboardPawnComponent>& type);

    /// Null on an object without a rider's pawn.
    SnowboardPawn* Pawn() const { return dynamic_cast<SnowboardPawn*>(TQPawnComponent::Pawn()); }

    virtual void OnPawnReactWinLose(eWinLoseReaction) {}
    virtual void OnPawnRespawn() {}
    virtual void OnPawnBumpedWall(const Contact&) {}
    virtual void OnPawnSwitchStance(eReorientDirection) {}
    virtual void OnPawnModeChanged(eSnowboardPawnMode /*previous*/, eSnowboardPawnMode /*current*/) {}
    virtual void OnStartGrind(SnowboardGrindTrick) {}
    virtual void OnEndGrind(SnowboardGrindTrick) {}
    /// A jump or a hop, just before the change to InAir is announced. Never from a rail.
    virtual void OnPawnDoJump() {}
    virtual void OnPawnDoGrabTrick(SnowboardGrabTrick) {}
    /// Never raised: see OnPawnGrabTrickReleased.
    virtual void OnPawnReleaseGrabTrick() {}
    virtual void OnPawnGrabTrickEngaged(SnowboardGrabTrick) {}
    /// Also at the end of every air, with no grab if none was held.
    virtual void OnPawnGrabTrickReleased(SnowboardGrabTrick) {}
    virtual void OnPawnStartTryGrind(SnowboardGrindTrick) {}
    virtual void OnPawnEndTryGrind(SnowboardGrindTrick) {}
    /// Any take-off that is not an OnPawnDoJump.
    virtual void OnPawnLeaveGround() {}
    /// The change to Bailed follows a frame later.
    virtual void OnPawnBail() {}
    /// After every change out of InAir, while the pawn still has the air's time and flags.
    virtual void OnPawnLand() {}
    virtual void OnPawnStartRecoverFromBail() {}
    virtual void OnPawnFinishRecoverFromBail() {}
    virtual void OnPawnRecoverFromBailInterrupted() {}
    virtual void OnPawnLostGrindBalance() {}
    virtual void OnPawnEjectFromGrind(eGrindEjectDirection) {}
};

} // namespace TQ_SnowboardGame
