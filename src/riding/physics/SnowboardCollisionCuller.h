#pragma once

#include "engine/scene/Component.h"

namespace TQ_SnowboardGame {

struct CullableCollision;

/// Keeps only the scenery colliders near a rider switched on. Each rider has one, and they cull together: a collider
/// stays on while any of them needs it.
class SnowboardCollisionCuller : public Component {
public:
    static void Describe(TypeBuilder<SnowboardCollisionCuller>& type);

    /// Switches every collider on for a few seconds, for a rider who has found no ground.
    static void Block();
    static bool IsBlocked();

    void OnActivate() override;
    void OnDeactivate() override;
    void Tick() override;

    /// Nothing is culled before this. On a level with nothing to cull, the culler removes itself.
    void InitColliders();

private:
    struct Reach {
        int lookupRange;         ///< colliders to gather below the rider's height, and again above it
        float minBoundsDistance; ///< m within which a collider is near
        float distanceForUpdate; ///< m moved between culls
    };

    void Cull();
    void UpdateColliders() const;
    bool AreBoundsCloseEnough(const CullableCollision& record) const;

    int m_lookupRangeLow = 15;
    int m_lookupRangeHigh = 50;
    float m_minBoundsDistanceLow = 20.0f;
    float m_minBoundsDistanceHigh = 50.0f;
    float m_distanceForUpdateLow = 2.5f;
    float m_distanceForUpdateHigh = 2.5f;

    Reach m_reach{};
    Vector3 m_lastUpdatePosition;
};

} // namespace TQ_SnowboardGame
