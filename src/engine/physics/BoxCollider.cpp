#include "engine/physics/BoxCollider.h"

#include "engine/physics/Physics.h"
#include "engine/physics/world/Bullet.h"

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Name("BoxCollider").Base<Collider>();
    type.Field("center", &BoxCollider::m_center);
    type.Field("size", &BoxCollider::m_size);
}

void BoxCollider::SetCenter(Vector3 center) {
    m_center = center;
    Reshape();
}

void BoxCollider::SetSize(Vector3 size) {
    m_size = size;
    Reshape();
}

std::shared_ptr<btCollisionShape> BoxCollider::MakeShape(Vector3 scale) const {
    return std::make_shared<btBoxShape>(ToBullet(glm::abs(m_size * scale) / 2.0f));
}

// The general test stops within a centimetre and guesses the normal, which is too rough to stand on.
void BoxCollider::RefineHit(const Ray& ray, int /*triangle*/, RayHit& hit) const {
    const Transform& frame = GetTransform();
    const Vector3 origin = frame.DirectionToLocal(ray.origin - frame.PointToWorld(m_center));
    const Vector3 direction = frame.DirectionToLocal(ray.direction);
    const Vector3 halfSize = glm::abs(m_size * frame.Scale()) / 2.0f;

    // A ray enters a box through the last of the three near planes that it crosses.
    float entry = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(origin[axis]) <= halfSize[axis] || direction[axis] == 0.0f)
            continue;
        const float side = Sign(origin[axis]);
        const float distance = (side * halfSize[axis] - origin[axis]) / direction[axis];
        if (distance > entry) {
            entry = distance;
            Vector3 normal;
            normal[axis] = side;
            hit = {hit.collider, ray.At(distance), frame.DirectionToWorld(normal), distance};
        }
    }
}
