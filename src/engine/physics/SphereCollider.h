/*
 * Declares a sphere collider whose shape is rebuilt when the radius changes.
 */
#pragma once

#include "engine/physics/Collider.h"

/// Grows with the largest of its object's scales.
class SphereCollider : public Collider {
public:
    static void Describe(TypeBuilder<SphereCollider>& type);

    float Radius() const { return m_radius; }
    void SetRadius(float radius);

private:
    // Unscaled, and sized by the diameter: radius 0.5 gives edges of 1.
    Bounds LocalBounds() const override { return Bounds::Around(m_center, kOne * 2.0f * m_radius); }
    std::shared_ptr<btCollisionShape> MakeShape(Vector3 scale) const override;

    Vector3 m_center;
    float m_radius = 0.5f;
};
