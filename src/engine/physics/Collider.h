#pragma once

#include <memory>

#include "engine/core/Shapes.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/scene/Component.h"

class btCollisionObject;
class btCollisionShape;
class RigidBody;
struct RayHit;

/// A shape that is part of the RigidBody on its object or an ancestor, or else stands wherever its transform is.
///
/// A trigger stops nothing. It reports each body that overlaps it, once however many colliders the body has, to the
/// objects on both sides (OnVolumeEnter, OnVolumeStay, OnVolumeExit).
class Collider : public Component {
public:
    static void Describe(TypeBuilder<Collider>& type);

    Collider();
    ~Collider() override;

    void OnActivate() override;
    void OnDeactivate() override;

    bool IsTrigger() const { return m_isTrigger; }
    void SetTrigger(bool isTrigger);
    const PhysicsMaterial& Material() const { return m_material; }
    void SetMaterial(const PhysicsMaterial& material) { m_material = material; }

    bool HasTag(std::string_view tag) const { return GetObject().Tag() == tag; }
    /// Also right for a collider that is switched off.
    Bounds WorldBounds() const { return LocalBounds().Transformed(GetTransform().Matrix()); }

protected:
    /// To be called when a dimension has changed.
    void Reshape();

private:
    friend class BodyHull;
    friend class PhysicsWorld;
    friend class Casts;
    friend class RigidBody;
    friend class VolumeTracker;

    virtual Bounds LocalBounds() const = 0;
    /// The shape about its own centre, or null for none.
    virtual std::shared_ptr<btCollisionShape> MakeShape(Vector3 scale) const = 0;
    virtual Vector3 ShapeCenter() const { return LocalBounds().Center(); }
    /// Lets a shape improve on the point and normal that the general ray test found.
    virtual void RefineHit(const Ray& /*ray*/, int /*triangle*/, RayHit& /*hit*/) const {}

    /// Has the world call Place before it is next used, by when the object's pose and the fields are final.
    void RequestPlacing();
    void Place();
    void Withdraw();
    void UpdateShape();
    /// Brings the placed collider to where its transform is now.
    void Follow();
    void RecordPose();
    /// True when the collider moves by its transform, and that has changed since it was placed.
    bool HasMoved() const { return !m_carried && m_placedVersion != GetTransform().Version(); }
    Vector3 WorldCenter() const { return GetTransform().PointToWorld(ShapeCenter()); }

    PhysicsMaterial m_material;
    bool m_isTrigger = false;

    std::shared_ptr<btCollisionShape> m_shape;
    std::unique_ptr<btCollisionObject> m_standing; ///< in the world while the collider is solid and not carried
    Handle<RigidBody> m_body;
    Vector3 m_shapeScale; ///< zero when the shape has to be made anew
    Bounds m_placedBounds;
    std::uint32_t m_placedVersion = 0;
    std::size_t m_place = 0; ///< in the world's list
    bool m_carried = false;  ///< part of a simulated body's hull
    bool m_awaitingPlacing = false;
};
