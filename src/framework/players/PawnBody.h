#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "framework/replication/ReplicationChannel.h"
#include "framework/replication/eNetworkAuthority.h"

namespace TQ_GameplayFramework {

class PlayerIdentity;

/// What a player's pawn and state are: proxies for a remote or replayed player, otherwise owners.
eNetworkAuthority AuthorityOf(const PlayerIdentity* player);
/// Does nothing without a pawn, or to one that has no rigid body.
void SetBodyVelocity(const Component* pawn, Vector3 velocity);

/// A pawn's replicated pose, and the camera viewpoints that it keeps beside itself while it is active.
template <class Viewpoint>
class PawnBody {
public:
    const std::vector<Handle<Viewpoint>>& Viewpoints() const { return m_viewpoints; }

    /// On the owner, the pose as of the last physics step; on a proxy, the one last received.
    Vector3 replicatedPosition = kZero;
    Quaternion replicatedRotation = kIdentity;

protected:
    template <class Pawn>
    static void DescribeBody(TypeBuilder<Pawn>& type) {
        type.Field("replicatedPosition", &PawnBody::replicatedPosition, kUnreliable);
        type.Field("replicatedRotation", &PawnBody::replicatedRotation, kUnreliable);
        type.Field("viewpointPrefabs", &PawnBody::m_viewpointPrefabs);
    }

    /// Also due on activation, or the first record would send every copy of the pawn to the origin.
    void CapturePose(const Transform& transform) {
        replicatedPosition = transform.Position();
        replicatedRotation = transform.Rotation();
    }

    /// They are the pawn's siblings, so that they do not turn with it.
    template <class Pawn>
    void CreateViewpoints(Pawn& pawn) {
        for (const Handle<Viewpoint>& prefab : m_viewpointPrefabs) {
            const SceneObject& object = prefab->GetObject().Clone(pawn.GetObject().Parent());
            m_viewpoints.emplace_back(object.GetComponent<Viewpoint>())->SetTargetPawn(&pawn);
        }
    }

    void DestroyViewpoints() {
        for (const Viewpoint* viewpoint : std::exchange(m_viewpoints, {})) {
            if (viewpoint)
                viewpoint->GetObject().Destroy();
        }
    }

private:
    std::vector<Handle<Viewpoint>> m_viewpointPrefabs;
    std::vector<Handle<Viewpoint>> m_viewpoints;
};

} // namespace TQ_GameplayFramework
