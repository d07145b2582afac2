#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/CollisionMesh.h"

/// Triangles, solid from both sides. It is never part of a body, and is no use as a trigger.
class MeshCollider : public Collider {
public:
    static void Describe(TypeBuilder<MeshCollider>& type);

    void SetMesh(std::shared_ptr<CollisionMesh> mesh);

private:
    Bounds LocalBounds() const override;
    std::shared_ptr<btCollisionShape> MakeShape(Vector3 scale) const override;
    Vector3 ShapeCenter() const override { return kZero; }
    void RefineHit(const Ray& ray, int triangle, RayHit& hit) const override;

    std::shared_ptr<CollisionMesh> m_mesh;
};
