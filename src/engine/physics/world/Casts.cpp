/*
 * Runs ray tests and shape sweeps in the Bullet world and turns the results into RayHits.
 * Listeners filter objects through Sees before any exact test. A ray keeps only its nearest hit,
 * which its collider may then refine. A sweep passes every reported hit to a callback, and
 * FirstObstacle and AllObstacles differ in what they keep.
 */
#include "engine/physics/world/Casts.h"

#include "engine/physics/world/BodyHull.h"

namespace {

/// The triangle of a mesh, or the child of a hull.
int PartOf(const btCollisionWorld::LocalShapeInfo* info) {
    // Bullet passes no info for a plain shape, which counts as part 0.
    return info ? info->m_triangleIndex : 0;
}

} // namespace

class Casts::RayListener : public btCollisionWorld::ClosestRayResultCallback {
public:
    RayListener(const Casts& casts, Vector3 from, Vector3 to)
        : ClosestRayResultCallback(ToBullet(from), ToBullet(to)), m_casts(casts) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return m_casts.Sees(*proxy); }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // Bullet reports a ray hit only if it is no farther than the last, so the part left at the
        // end belongs to the nearest one.
        part = PartOf(result.m_localShapeInfo);
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    int part = 0;

private:
    const Casts& m_casts;
};

template <class OnHit>
class Casts::SweepListener : public btCollisionWorld::ConvexResultCallback {
public:
    SweepListener(const Casts& casts, float length, OnHit onHit) : m_casts(casts), m_length(length), m_onHit(onHit) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return m_casts.Sees(*proxy); }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool /*normalInWorldSpace*/) override {
        // Despite their names, the point and the normal are in world space for every shape that the engine has.
        m_onHit(RayHit{.collider = &ColliderOf(*result.m_hitCollisionObject, PartOf(result.m_localShapeInfo)),
                       .point = FromBullet(result.m_hitPointLocal),
                       .normal = Normalized(FromBullet(result.m_hitNormalLocal)),
                       .distance = result.m_hitFraction * m_length});
        return 1.0f; // farther hits are still wanted
    }

private:
    const Casts& m_casts;
    float m_length;
    OnHit m_onHit;
};

bool Casts::Sees(const btBroadphaseProxy& proxy) const {
    const btCollisionObject& object = ObjectOf(proxy);
    const BodyHull* hull = HullOf(object);
    // Leaving out the ignored body lets a hull sweep its own parts without hitting itself.
    return m_layers.Has(LayerOf(object)) && !(hull && &hull->Body() == m_ignored);
}

std::optional<RayHit> Casts::FirstAlong(const Ray& ray, float maxDistance) const {
    RayListener listener(*this, ray.origin, ray.At(maxDistance));
    m_world.rayTest(listener.m_rayFromWorld, listener.m_rayToWorld, listener);
    if (!listener.hasHit())
        return std::nullopt;

    Collider& collider = ColliderOf(*listener.m_collisionObject, listener.part);
    const float distance = listener.m_closestHitFraction * maxDistance;
    RayHit hit{&collider, ray.At(distance), Normalized(FromBullet(listener.m_hitNormalWorld)), distance};
    // For a hull the part has already chosen the collider; for a mesh it is the triangle that
    // RefineHit needs.
    collider.RefineHit(ray, listener.part, hit);
    return hit;
}

template <class OnHit>
void Casts::Sweep(const btConvexShape& shape, const btTransform& start, Vector3 travel, OnHit onHit) const {
    SweepListener listener(*this, Length(travel), onHit);
    // The end keeps the starting rotation, so the shape slides without turning.
    const btTransform end(start.getBasis(), start.getOrigin() + ToBullet(travel));
    m_world.convexSweepTest(&shape, start, end, listener);
}

std::optional<RayHit> Casts::FirstObstacle(const btConvexShape& shape, const btTransform& start, Vector3 travel,
                                           float tolerance) const {
    std::optional<RayHit> first;
    Sweep(shape, start, travel, [&](const RayHit& hit) {
        // How far the rest of the travel would sink into the surface. Going 2 m straight at a wall
        // that is hit after 0.5 m gives 2 * (1 - 0.25) = 1.5. Sliding along a surface gives 0 and
        // leaving it a negative depth, so neither blocks.
        const float depth = -Dot(travel, hit.normal) * (1.0f - hit.distance / Length(travel));
        // The nearest is picked only among hits that are deep enough; otherwise a floor being
        // grazed at distance 0 would hide the wall ahead.
        if (depth > tolerance && (!first || hit.distance < first->distance))
            first = hit;
    });
    return first;
}

void Casts::AllObstacles(const btConvexShape& shape, const btTransform& start, Vector3 travel,
                         std::vector<RayHit>& hits) const {
    Sweep(shape, start, travel, [&](const RayHit& hit) {
        // A mesh can report several triangles, so each collider gets one entry, its nearest.
        // Entries already in the list take part too, so the caller must clear it first.
        const auto known =
            std::ranges::find(hits, hit.collider.Get(), [](const RayHit& other) { return other.collider.Get(); });
        if (known == hits.end())
            hits.push_back(hit);
        else if (hit.distance < known->distance)
            *known = hit;
    });
}
