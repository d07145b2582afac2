/*
 * Puts a shared triangle mesh into the physics world. MakeShape wraps its prebuilt shape, and
 * RefineHit later swaps a ray hit's flat normal for a smooth one. Without a mesh the bounds are
 * empty and no shape is made.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/physics/Physics.h"
#include "engine/physics/world/Bullet.h"

void MeshCollider::Describe(TypeBuilder<MeshCollider>& type) {
    type.Name("MeshCollider").Base<Collider>();
    type.Field("mesh", &MeshCollider::m_mesh);
}

void MeshCollider::SetMesh(std::shared_ptr<CollisionMesh> mesh) {
    m_mesh = std::move(mesh);
    Reshape();
}

Bounds MeshCollider::LocalBounds() const {
    return m_mesh ? m_mesh->GetBounds() : Bounds{kZero, kZero};
}

std::shared_ptr<btCollisionShape> MeshCollider::MakeShape(Vector3 scale) const {
    if (!m_mesh || !m_mesh->m_shape)
        return nullptr;
    // Either shape shares in owning the mesh, since it may outlast this collider's hold on it.
    if (Approximately(scale, kOne))
        return {m_mesh, m_mesh->m_shape.get()};
    return {new btScaledBvhTriangleMeshShape(m_mesh->m_shape.get(), ToBullet(scale)),
            [mesh = m_mesh](btCollisionShape* shape) { delete shape; }};
}

void MeshCollider::RefineHit(const Ray& /*ray*/, int triangle, RayHit& hit) const {
    const Transform& frame = GetTransform();
    const Vector3 localNormal = m_mesh->SmoothNormal(triangle, frame.PointToLocal(hit.point));
    // Dividing by the scale keeps the normal square to a stretched surface: at scale (2, 1, 1), a
    // normal along (1, 1, 0) turns to (0.5, 1, 0) before it is normalized.
    const Vector3 normal = Normalized(frame.DirectionToWorld(localNormal / frame.Scale()));
    if (normal != kZero)
        hit.normal = normal * Sign(Dot(normal, hit.normal));
}
