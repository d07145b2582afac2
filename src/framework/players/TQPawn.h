/*
 * Joins replication with a body and its viewpoints, and remembers the controller in charge. The
 * controller's Posess and UnPosess call the two hooks here, so a pawn is not possessed by calling
 * them directly.
 */
#pragma once

#include "framework/players/PawnBody.h"
#include "framework/replication/TQReplicatedBehaviour.h"

namespace TQ_GameplayFramework {

class TQController;
class TQPawnViewpoint;

/// What a controller possesses.
class TQPawn : public TQReplicatedBehaviour, public PawnBody<TQPawnViewpoint> {
public:
    static void Describe(TypeBuilder<TQPawn>& type);

    void OnActivate() override;
    void OnDeactivate() override;
    void PhysicsTick() override;

    virtual void OnPosess(TQController& newController);
    // Clears only the controller; the authority given by OnPosess stays.
    virtual void OnUnposess() { m_controller = nullptr; }

    TQController* Controller() const;
    bool IsPosessed() const { return static_cast<bool>(m_controller); }

private:
    Handle<TQController> m_controller;
};

} // namespace TQ_GameplayFramework
