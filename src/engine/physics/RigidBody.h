#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

class BodyHull;

/// Moves its object by forces and by the contacts of the colliders on it and under it.
///
/// In a physics step the transform holds the simulated pose; for the rest of the frame it holds a pose between the
/// last two steps, so that motion is smooth at any frame rate. Setting the transform's position or rotation, at any
/// time, puts the body there.
class RigidBody : public Component {
public:
    static void Describe(TypeBuilder<RigidBody>& type);

    RigidBody();
    ~RigidBody() override;

    void OnActivate() override;
    void OnDeactivate() override;

    /// The simulated pose.
    Vector3 Position() const;
    Quaternion Rotation() const;

    /// Of the centre of mass.
    Vector3 Velocity() const { return m_velocity; }
    void SetVelocity(Vector3 velocity);
    /// In radians a second, about the world's axes.
    Vector3 AngularVelocity() const { return m_angularVelocity; }
    void SetAngularVelocity(Vector3 angularVelocity);

    /// Forces and torques act for the next step only; impulses act at once.
    void AddForce(Vector3 force) { m_force += force; }
    void AddTorque(Vector3 torque) { m_torque += torque; }
    void AddImpulse(Vector3 impulse) { SetVelocity(m_velocity + impulse / m_mass); }
    void AddAngularImpulse(Vector3 impulse);

    float Mass() const { return m_mass; }
    /// About the body's own axes. It is as authored, whatever colliders the body has.
    Vector3 Inertia() const { return m_inertia; }
    /// In the body's own space. Changing it moves nothing.
    Vector3 CenterOfMass() const { return m_centerOfMass; }
    void SetCenterOfMass(Vector3 center) { m_centerOfMass = center; }
    Vector3 WorldCenterOfMass() const { return Position() + Rotation() * m_centerOfMass; }

    /// The share of the velocity that is lost in a second.
    float Drag() const { return m_drag; }
    void SetDrag(float drag) { m_drag = drag; }
    float AngularDrag() const { return m_angularDrag; }
    void SetAngularDrag(float drag) { m_angularDrag = drag; }

    bool UsesGravity() const { return m_useGravity; }
    void SetUseGravity(bool useGravity) { m_useGravity = useGravity; }
    /// A kinematic body is not simulated: it goes where its transform does, and enters trigger volumes on the way.
    bool IsKinematic() const { return m_isKinematic; }
    void SetKinematic(bool isKinematic);
    /// 1 for each world axis that the body may move along, 0 for one that it may not.
    void SetFreeAxes(Vector3 freeAxes) { m_freeAxes = freeAxes; }
    /// The layers that the body collides with.
    LayerMask CollidesWith() const { return m_collidesWith; }

private:
    friend class BodyHull;
    friend class Collider;
    friend class PhysicsWorld;

    void AdoptTransform();
    void Show(Vector3 position, Quaternion rotation);
    void ShowSimulated();
    void ShowBlended(float blend);
    void IntegrateForces();
    void ReplaceColliders();

    float m_mass = 1.0f;      ///< kg
    Vector3 m_inertia = kOne; ///< kg m²
    Vector3 m_centerOfMass;
    float m_drag = 0.0f;
    float m_angularDrag = 0.05f;
    bool m_useGravity = true;
    bool m_isKinematic = false;
    bool m_freezeRotation = false; ///< contacts and torques do not turn the body
    LayerMask m_collidesWith = LayerMask::All();
    Vector3 m_freeAxes = kOne;

    Vector3 m_position;
    Quaternion m_rotation = kIdentity;
    Vector3 m_previousPosition;
    Quaternion m_previousRotation = kIdentity;
    /// What the body last put in the transform; anything else found there was set by the game.
    Vector3 m_shownPosition;
    Quaternion m_shownRotation = kIdentity;

    Vector3 m_velocity;
    Vector3 m_angularVelocity;
    Vector3 m_force;
    Vector3 m_torque;

    std::unique_ptr<BodyHull> m_hull; ///< while active
};
