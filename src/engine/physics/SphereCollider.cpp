/*
 * Builds a Bullet sphere from the radius and the object's scale.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/physics/world/Bullet.h"

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
    type.Name("SphereCollider").Base<Collider>();
    type.Field("center", &SphereCollider::m_center);
    type.Field("radius", &SphereCollider::m_radius);
}

void SphereCollider::SetRadius(float radius) {
    m_radius = radius;
    Reshape();
}

std::shared_ptr<btCollisionShape> SphereCollider::MakeShape(Vector3 scale) const {
    // Mirroring must not make the radius negative: scale (-2, 1, 1) with radius 0.5 gives 1, the
    // largest of the three.
    const Vector3 radii = glm::abs(scale) * m_radius;
    return std::make_shared<btSphereShape>(std::max({radii.x, radii.y, radii.z}));
}
