/*
 * Turns a centre, radius and tip-to-tip height into local bounds, and derives the physics shape
 * from those bounds.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/physics/world/Bullet.h"

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type) {
    type.Name("CapsuleCollider").Base<Collider>();
    type.Field("center", &CapsuleCollider::m_center);
    type.Field("radius", &CapsuleCollider::m_radius);
    type.Field("height", &CapsuleCollider::m_height);
}

Bounds CapsuleCollider::LocalBounds() const {
    const float width = 2.0f * m_radius;
    // A height below the width counts as the width, which makes a sphere.
    return Bounds::Around(m_center, {width, std::max(m_height, width), width});
}

std::shared_ptr<btCollisionShape> CapsuleCollider::MakeShape(Vector3 scale) const {
    const Vector3 size = LocalBounds().Size() * glm::abs(scale);
    const float width = std::max(size.x, size.z);
    // Bullet wants the height without the caps: radius 0.5 and height 2 give 2 - 1 = 1. Under
    // uneven scale the wider of x and z sets the radius.
    return std::make_shared<btCapsuleShape>(width / 2.0f, std::max(size.y - width, 0.0f));
}
