#pragma once

#include "engine/physics/Physics.h"
#include "engine/physics/world/Bullet.h"

/// Ray and shape casts against the solid colliders on some layers, less those of one body.
class Casts {
public:
    Casts(const btCollisionWorld& world, LayerMask layers, const RigidBody* ignored = nullptr)
        : m_world(world), m_layers(layers), m_ignored(ignored) {}

    /// The direction must be of unit length.
    std::optional<RayHit> FirstAlong(const Ray& ray, float maxDistance) const;

    /// The first surface that the shape would sink into by more than `tolerance` if it went the whole `travel`.
    std::optional<RayHit> FirstObstacle(const btConvexShape& shape, const btTransform& start, Vector3 travel,
                                        float tolerance) const;

    /// Appends the first hit on each collider, in no order.
    void AllObstacles(const btConvexShape& shape, const btTransform& start, Vector3 travel,
                      std::vector<RayHit>& hits) const;

private:
    class RayListener;
    template <class OnHit>
    class SweepListener;

    bool Sees(const btBroadphaseProxy& proxy) const;
    template <class OnHit>
    void Sweep(const btConvexShape& shape, const btTransform& start, Vector3 travel, OnHit onHit) const;

    const btCollisionWorld& m_world;
    LayerMask m_layers;
    const RigidBody* m_ignored;
};
