/*
 * Describes a box by its centre and size in local space; the setters go through Reshape, so that
 * the physics shape is made anew.
 */
#pragma once

#include "engine/physics/Collider.h"

class BoxCollider : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    Vector3 Center() const { return m_center; }
    Vector3 Size() const { return m_size; }
    void SetCenter(Vector3 center);
    void SetSize(Vector3 size);

private:
    Bounds LocalBounds() const override { return Bounds::Around(m_center, m_size); }
    std::shared_ptr<btCollisionShape> MakeShape(Vector3 scale) const override;
    void RefineHit(const Ray& ray, int triangle, RayHit& hit) const override;

    Vector3 m_center;
    /* Full edge lengths; MakeShape halves them and ignores their sign. */
    Vector3 m_size = kOne;
};
