#pragma once

#include <vector>

#include "framework/replication/TQReplicatedBehaviour.h"

namespace TQ_GameplayFramework {

class TQController;
class TQPawnViewpoint;

/// What a controller possesses. While active it keeps its camera viewpoints beside itself.
class TQPawn : public TQReplicatedBehaviour {
public:
    static void Describe(TypeBuilder<TQPawn>& type);

    void OnActivate() override;
    void OnDeactivate() override;
    void PhysicsTick() override;

    virtual void OnPosess(TQController& newController);
    virtual void OnUnposess() { m_controller = nullptr; }

    TQController* Controller() const;
    bool IsPosessed() const { return static_cast<bool>(m_controller); }
    const std::vector<Handle<TQPawnViewpoint>>& Viewpoints() const { return m_viewpoints; }

    /// On the owner, the pose as of the last physics step; on a proxy, the one last received.
    Vector3 replicatedPosition = kZero;
    Quaternion replicatedRotation = kIdentity;

private:
    void CapturePose();

    std::vector<Handle<TQPawnViewpoint>> m_viewpointPrefabs;
    std::vector<Handle<TQPawnViewpoint>> m_viewpoints;
    Handle<TQController> m_controller;
};

} // namespace TQ_GameplayFramework
