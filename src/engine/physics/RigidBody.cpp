/*
 * Keeps a body's motion and its simulated pose, and tells that pose apart from what the transform
 * shows. Forces gather until IntegrateForces turns them into velocity; BodyHull then loads the
 * state, and after the step writes the new pose and velocity back. Show records what it put in the
 * transform, so a later difference means that something else moved the object, and AdoptTransform
 * takes that over.
 */
#include "engine/physics/RigidBody.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/physics/world/PhysicsWorld.h"

namespace {

/// In radians a second: an eighth of a turn in a step, which is as much as Bullet will integrate.
constexpr float kMaxAngularSpeed = kPi / 4.0f / Time::kPhysicsStep;

// Never below zero, so a huge drag stops the body in one step and does not reverse it.
float KeptAfterDrag(float drag) {
    return std::max(0.0f, 1.0f - drag * Time::kPhysicsStep);
}

} // namespace

void RigidBody::Describe(TypeBuilder<RigidBody>& type) {
    type.Name("RigidBody").Base<Component>();
    type.Field("mass", &RigidBody::m_mass);
    type.Field("inertia", &RigidBody::m_inertia);
    type.Field("centerOfMass", &RigidBody::m_centerOfMass);
    type.Field("drag", &RigidBody::m_drag);
    type.Field("angularDrag", &RigidBody::m_angularDrag);
    type.Field("useGravity", &RigidBody::m_useGravity);
    type.Field("isKinematic", &RigidBody::m_isKinematic);
    type.Field("freezeRotation", &RigidBody::m_freezeRotation);
    type.Field("collidesWith", &RigidBody::m_collidesWith);
}

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

void RigidBody::OnActivate() {
    // Impulses are divided by these.
    if (std::min({m_mass, m_inertia.x, m_inertia.y, m_inertia.z}) <= 0.0f)
        throw ContentError(GetObject().Path() + ": a body's mass and inertia must be above zero");
    AdoptTransform();
    m_hull = std::make_unique<BodyHull>(*this, PhysicsWorld::Get().Dynamics());
    PhysicsWorld::Get().Add(*this);
    ReplaceColliders();
}

void RigidBody::OnDeactivate() {
    // The hull holds plain pointers to its colliders and their shapes, so they are withdrawn
    // before it is destroyed.
    ReplaceColliders();
    PhysicsWorld::Get().Remove(*this);
    m_hull.reset();
}

void RigidBody::ReplaceColliders() {
    for (Collider* collider : GetObject().GetComponentsInChildren<Collider>(true)) {
        collider->Withdraw();
        collider->RequestPlacing();
    }
}

Vector3 RigidBody::Position() const {
    const Vector3 shown = GetTransform().Position();
    // If the transform still shows a blended 1.9 while the simulation is at 2, this returns 2; if
    // the game has since set 5, it returns 5 at once, even before AdoptTransform runs.
    return shown == m_shownPosition ? m_position : shown;
}

Quaternion RigidBody::Rotation() const {
    const Quaternion shown = GetTransform().Rotation();
    return shown == m_shownRotation ? m_rotation : shown;
}

// A value that is not a number would spread to the pose and from there into the world's search tree.
void RigidBody::SetVelocity(Vector3 velocity) {
    if (IsFinite(velocity))
        m_velocity = velocity;
    else
        Log::Error("{}: ignored a velocity that is not a number", Name());
}

void RigidBody::SetAngularVelocity(Vector3 angularVelocity) {
    if (IsFinite(angularVelocity))
        m_angularVelocity = ClampLength(angularVelocity, kMaxAngularSpeed);
    else
        Log::Error("{}: ignored an angular velocity that is not a number", Name());
}

void RigidBody::AddAngularImpulse(Vector3 impulse) {
    if (m_freezeRotation)
        return;
    const Quaternion rotation = Rotation();
    // Inertia is given about the body's own axes, so the impulse is turned into that space,
    // divided axis by axis and turned back. Unrotated, with inertia (1, 2, 4), an impulse of (0,
    // 2, 0) adds (0, 1, 0).
    SetAngularVelocity(m_angularVelocity + rotation * (Inverse(rotation) * impulse / m_inertia));
}

void RigidBody::SetKinematic(bool isKinematic) {
    // Setting the same value again leaves the colliders alone.
    if (std::exchange(m_isKinematic, isKinematic) != isKinematic)
        ReplaceColliders();
}

void RigidBody::AdoptTransform() {
    const Transform& transform = GetTransform();
    // The previous pose moves too, or ShowBlended would slide the body over from its old place.
    // Velocity is kept.
    if (transform.Position() != m_shownPosition)
        m_position = m_previousPosition = m_shownPosition = transform.Position();
    if (transform.Rotation() != m_shownRotation)
        m_rotation = m_previousRotation = m_shownRotation = transform.Rotation();
}

void RigidBody::Show(Vector3 position, Quaternion rotation) {
    Transform& transform = GetTransform();
    transform.SetPose(position, rotation);
    // Read back, because a trip through a parent's space changes the last digits.
    m_shownPosition = transform.Position();
    m_shownRotation = transform.Rotation();
}

void RigidBody::ShowSimulated() {
    Show(m_position, m_rotation);
}

void RigidBody::ShowBlended(float blend) {
    // Blend 0 shows the step before the last and 1 the last; the simulated pose itself stays
    // untouched.
    Show(Lerp(m_previousPosition, m_position, blend), Slerp(m_previousRotation, m_rotation, blend));
}

void RigidBody::IntegrateForces() {
    const Vector3 weight = m_useGravity ? Physics::kGravity * m_mass : kZero;
    // The exchange empties the force, so it acts for one step. Weight includes the mass that
    // AddImpulse divides out, so all bodies fall alike.
    AddImpulse((std::exchange(m_force, kZero) + weight) * Time::kPhysicsStep);
    AddAngularImpulse(std::exchange(m_torque, kZero) * Time::kPhysicsStep);
    m_velocity *= m_freeAxes * KeptAfterDrag(m_drag);
    m_angularVelocity *= KeptAfterDrag(m_angularDrag);
}
