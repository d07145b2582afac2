#pragma once

#include <optional>
#include <vector>

#include "engine/core/Shapes.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

struct RayHit {
    Handle<Collider> collider; ///< empty in a hit that was never filled in
    Vector3 point;
    Vector3 normal; ///< on the side that the cast came from
    float distance = 0.0f;
};

/// Casts see the solid colliders on the given layers, never a trigger volume. A direction need not be of unit length;
/// a zero one hits nothing.
namespace Physics {

inline constexpr Vector3 kGravity{0.0f, -9.81f, 0.0f};
/// No cast reaches farther, in metres.
inline constexpr float kMaxCastDistance = 5000.0f;

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = kMaxCastDistance,
                              LayerMask layers = LayerMask::All());

/// The hit's distance is how far the sphere's centre travelled.
std::optional<RayHit> SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask layers = LayerMask::All());

/// Replaces the contents of `hits` with the first hit on each collider along the way, nearest first.
void SphereCastAll(const Ray& ray, float radius, float maxDistance, LayerMask layers, std::vector<RayHit>& hits);

} // namespace Physics
