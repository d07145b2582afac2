#pragma once

#include <vector>

#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/world/Bullet.h"

/// Bullet's side of an active RigidBody. The body keeps the state and integrates the forces; the hull is loaded from
/// it before each step and hands back what the contacts made of it.
class BodyHull {
public:
    BodyHull(RigidBody& body, btDiscreteDynamicsWorld& world);
    ~BodyHull();

    RigidBody& Body() const { return m_body; }
    Collider& Part(int index) const;

    /// Every collider that belongs to the body, carried or not.
    const std::vector<Collider*>& Members() const { return m_members; }
    void Join(Collider& collider);
    void Leave(Collider& collider);

    void BeginStep();
    void EndStep();
    /// Notes a contact of this step; the first one with each collider counts.
    void Touch(Collider& other, Vector3 point, Vector3 normal);

    struct Report {
        void (Component::*callback)(const Contact&);
        Handle<RigidBody> body;
        Handle<Collider> ownCollider;
        Contact contact;
    };
    /// Appends the contacts that began, stayed and ended in this step.
    void CollectReports(std::vector<Report>& reports);

private:
    void RebuildShape();
    void LoadPose();
    void StopAtObstacles();
    bool StopAtObstacle(int part);

    RigidBody& m_body;
    btDiscreteDynamicsWorld& m_world;
    btCompoundShape m_shape{false};
    btRigidBody m_rigid;
    std::vector<Collider*> m_members;
    std::vector<Collider*> m_parts; ///< the carried members, in the order of the shape's children
    Vector3 m_shapeOrigin;          ///< the centre of mass that the children are laid out around
    Vector3 m_freeVelocity;         ///< what the velocity would have been without contacts
    std::vector<Contact> m_contacts;
    std::vector<Contact> m_previousContacts;
};
