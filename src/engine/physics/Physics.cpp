/*
 * Answers ray and sphere queries against the physics world. Travel first turns direction and
 * distance into one vector, and a zero vector ends the query without a hit. Otherwise Casts does
 * the search on the chosen layers.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/world/Casts.h"
#include "engine/physics/world/PhysicsWorld.h"

namespace Physics {
namespace {

/// Zero for a cast that cannot hit anything.
Vector3 Travel(const Ray& ray, float maxDistance) {
    // Direction (0, 0, 2) with distance 10 gives (0, 0, 10); a negative distance gives zero.
    const Vector3 travel = Normalized(ray.direction) * Clamp(maxDistance, 0.0f, kMaxCastDistance);
    return IsFinite(travel + ray.origin) && Normalized(travel) != kZero ? travel : kZero;
}

} // namespace

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    const Vector3 travel = Travel(ray, maxDistance);
    if (travel == kZero)
        return std::nullopt;
    return PhysicsWorld::Get().Cast(layers).FirstAlong({ray.origin, Normalized(travel)}, Length(travel));
}

std::optional<RayHit> SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask layers) {
    const Vector3 travel = Travel(ray, maxDistance);
    if (travel == kZero)
        return std::nullopt;
    const btSphereShape sphere(radius);
    return PhysicsWorld::Get().Cast(layers).FirstObstacle(sphere, ToBullet(ray.origin, kIdentity), travel, 0.0f);
}

void SphereCastAll(const Ray& ray, float radius, float maxDistance, LayerMask layers, std::vector<RayHit>& hits) {
    // Cleared before the early return, so a cast that cannot hit leaves no old hits behind.
    hits.clear();
    const Vector3 travel = Travel(ray, maxDistance);
    if (travel == kZero)
        return;
    const btSphereShape sphere(radius);
    PhysicsWorld::Get().Cast(layers).AllObstacles(sphere, ToBullet(ray.origin, kIdentity), travel, hits);
    // The sweep reports colliders in no set order.
    std::ranges::sort(hits, {}, &RayHit::distance);
}

} // namespace Physics
