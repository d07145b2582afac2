#pragma once

#include "engine/physics/Collider.h"

/// Lies along its object's up axis.
class CapsuleCollider : public Collider {
public:
    static void Describe(TypeBuilder<CapsuleCollider>& type);

private:
    Bounds LocalBounds() const override;
    std::shared_ptr<btCollisionShape> MakeShape(Vector3 scale) const override;

    Vector3 m_center;
    float m_radius = 0.5f;
    float m_height = 2.0f; ///< from tip to tip
};
