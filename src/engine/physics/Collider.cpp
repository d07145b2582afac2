/*
 * Keeps a collider's presence in the physics world in step with its object. Changes call
 * RequestPlacing, and the world later calls Place, which withdraws the collider, renews its shape
 * and pose, and enters it again as a trigger, as part of a body's hull or as a standing object.
 * Mere movement takes the shorter path through Follow. Whenever m_shape is set, m_standing exists
 * too.
 */
#include "engine/physics/Collider.h"

#include <utility>

#include "engine/physics/world/PhysicsWorld.h"

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.Name("Collider").Base<Component>();
    type.Field("isTrigger", &Collider::m_isTrigger);
    type.Field("material", &Collider::m_material);
}

Collider::Collider() = default;
// Defined here because the header only declares the Bullet types that the smart pointers delete.
Collider::~Collider() = default;

void Collider::OnActivate() {
    PhysicsWorld::Get().Add(*this);
    RequestPlacing();
}

void Collider::OnDeactivate() {
    Withdraw();
    PhysicsWorld::Get().Remove(*this);
}

void Collider::SetTrigger(bool isTrigger) {
    // Must come before the flag changes, since Withdraw reads it to know whether to leave the
    // trigger volumes.
    Withdraw();
    m_isTrigger = isTrigger;
    RequestPlacing();
}

void Collider::Reshape() {
    // Makes UpdateShape see a changed scale and build the shape again.
    m_shapeScale = kZero;
    RequestPlacing();
}

void Collider::RequestPlacing() {
    // Several changes before the next placing make one request; an inactive collider makes none
    // and leaves the flag clear.
    if (IsActive() && !std::exchange(m_awaitingPlacing, true))
        PhysicsWorld::Get().AwaitPlacing(*this);
}

void Collider::Place() {
    m_awaitingPlacing = false;
    Withdraw();
    if (!IsActive())
        return;
    UpdateShape();
    RecordPose();
    if (!m_shape)
        return;

    RigidBody* body = GetObject().GetComponentInParent<RigidBody>();
    if (body && body->m_hull) {
        m_body = body;
        // Set only for a solid, convex shape on a body that is not kinematic. Other solid shapes
        // join the hull as well but also enter the world by themselves.
        m_carried = !body->IsKinematic() && !m_isTrigger && m_shape->isConvex();
        body->m_hull->Join(*this);
    }
    if (m_isTrigger)
        PhysicsWorld::Get().Volumes().Add(*this);
    else if (!m_carried)
        PhysicsWorld::Get().Dynamics().addCollisionObject(m_standing.get());
}

void Collider::Withdraw() {
    if (!m_shape)
        return;
    if (m_body && m_body->m_hull)
        m_body->m_hull->Leave(*this);
    m_body = nullptr;
    m_carried = false;
    if (m_isTrigger)
        PhysicsWorld::Get().Volumes().Remove(*this);
    // The handle is null while the object is not in the world, as for a trigger or a carried
    // collider.
    if (m_standing->getBroadphaseHandle())
        PhysicsWorld::Get().Dynamics().removeCollisionObject(m_standing.get());
}

void Collider::UpdateShape() {
    if (Approximately(m_shapeScale, GetTransform().Scale()))
        return;
    m_shapeScale = GetTransform().Scale();
    m_shape = MakeShape(m_shapeScale);
    if (!m_shape)
        return;
    // Place has withdrawn the old object by now; replacing one that is still in the world would
    // leave Bullet with a dangling pointer.
    m_standing = std::make_unique<btCollisionObject>();
    m_standing->setCollisionShape(m_shape.get());
    m_standing->setUserPointer(this);
    // Bullet skips a pair when neither object is active, so this one is not tested against
    // sleeping bodies.
    m_standing->forceActivationState(ISLAND_SLEEPING);
}

void Collider::Follow() {
    // A new scale needs a new shape, which only Place may swap in.
    if (!Approximately(m_shapeScale, GetTransform().Scale())) {
        RequestPlacing();
        return;
    }
    RecordPose();
    if (m_shape && m_standing->getBroadphaseHandle())
        PhysicsWorld::Get().Dynamics().updateSingleAabb(m_standing.get());
}

void Collider::RecordPose() {
    // Noted even without a shape, or HasMoved would stay true.
    m_placedVersion = GetTransform().Version();
    if (!m_shape)
        return;
    m_placedBounds = WorldBounds();
    m_standing->setWorldTransform(ToBullet(WorldCenter(), GetTransform().Rotation()));
}
