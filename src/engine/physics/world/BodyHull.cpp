#include "engine/physics/world/BodyHull.h"

#include "engine/physics/world/Casts.h"

namespace {

/// A body may sink this far into an obstacle in one step, which leaves the solver a contact to work with.
constexpr float kAllowedPenetration = 0.02f;
/// A step shorter than this, in metres, cannot carry a collider through anything.
constexpr float kSafeStepLength = 0.1f;
/// Enough for a corner: each pass removes the motion into one surface.
constexpr int kMaxSweepPasses = 3;

bool HasContactWith(const std::vector<Contact>& contacts, ObjectId collider) {
    return std::ranges::any_of(contacts, [&](const Contact& contact) { return contact.collider.Id() == collider; });
}

} // namespace

BodyHull::BodyHull(RigidBody& body, btDiscreteDynamicsWorld& world)
    : m_body(body), m_world(world), m_rigid(body.Mass(), nullptr, &m_shape, ToBullet(body.Inertia())) {
    m_rigid.setUserPointer(this);
    m_rigid.setActivationState(DISABLE_DEACTIVATION);
    m_rigid.setFlags(0); // no gyroscopic term: a spin keeps the axis it was given
    m_rigid.setCollisionFlags(btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    if (body.m_freezeRotation)
        m_rigid.setAngularFactor(0.0f);
}

BodyHull::~BodyHull() {
    if (m_rigid.isInWorld())
        m_world.removeRigidBody(&m_rigid);
}

Collider& BodyHull::Part(int index) const {
    return *m_parts[Clamp(index, 0, static_cast<int>(m_parts.size()) - 1)];
}

void BodyHull::Join(Collider& collider) {
    m_members.push_back(&collider);
    if (collider.m_carried) {
        m_parts.push_back(&collider);
        RebuildShape();
    }
}

void BodyHull::Leave(Collider& collider) {
    std::erase(m_members, &collider);
    if (std::erase(m_parts, &collider) > 0)
        RebuildShape();
}

void BodyHull::RebuildShape() {
    // Leaving the world drops the cached contacts, which refer to children by index.
    if (m_rigid.isInWorld())
        m_world.removeRigidBody(&m_rigid);
    while (m_shape.getNumChildShapes() > 0)
        m_shape.removeChildShapeByIndex(0);

    const Transform& frame = m_body.GetTransform();
    m_shapeOrigin = m_body.CenterOfMass();
    for (const Collider* part : m_parts) {
        const Vector3 center = frame.DirectionToLocal(part->WorldCenter() - frame.Position());
        const Quaternion rotation = Inverse(frame.Rotation()) * part->GetTransform().Rotation();
        m_shape.addChildShape(ToBullet(center - m_shapeOrigin, rotation), part->m_shape.get());
    }
    m_shape.recalculateLocalAabb();

    LoadPose();
    if (!m_parts.empty())
        m_world.addRigidBody(&m_rigid);
}

void BodyHull::LoadPose() {
    // Bullet turns a body about its origin, so the children move the other way when the centre of mass does.
    const Vector3 shift = m_shapeOrigin - m_body.CenterOfMass();
    if (shift != kZero) {
        for (int child = 0; child < m_shape.getNumChildShapes(); ++child)
            m_shape.getChildTransform(child).getOrigin() += ToBullet(shift);
        m_shape.recalculateLocalAabb();
        m_shapeOrigin = m_body.CenterOfMass();
    }
    m_rigid.setCenterOfMassTransform(ToBullet(m_body.WorldCenterOfMass(), m_body.Rotation()));
}

void BodyHull::BeginStep() {
    m_freeVelocity = m_body.m_velocity;
    LoadPose();
    StopAtObstacles();
    m_rigid.setLinearFactor(ToBullet(m_body.m_freeAxes));
    m_rigid.setLinearVelocity(ToBullet(m_body.m_velocity * m_body.m_freeAxes));
    m_rigid.setAngularVelocity(ToBullet(m_body.m_angularVelocity));
}

// Bullet's own continuous collision detection does nothing for a compound shape.
void BodyHull::StopAtObstacles() {
    for (int part = 0; part < m_shape.getNumChildShapes(); ++part) {
        int passes = 0;
        while (passes < kMaxSweepPasses && StopAtObstacle(part))
            ++passes;
    }
}

bool BodyHull::StopAtObstacle(int part) {
    const Vector3 step = m_body.m_velocity * Time::kPhysicsStep;
    if (Length(step) < kSafeStepLength)
        return false;

    const auto& shape = static_cast<const btConvexShape&>(*m_shape.getChildShape(part));
    const btTransform start = m_rigid.getWorldTransform() * m_shape.getChildTransform(part);
    const std::optional<RayHit> hit =
        Casts(m_world, m_body.CollidesWith(), &m_body).FirstObstacle(shape, start, step, 2.0f * kAllowedPenetration);
    if (!hit)
        return false;

    const float approach = -Dot(step, hit->normal);
    const float excess = approach * (1.0f - hit->distance / Length(step)) - kAllowedPenetration;
    m_body.m_velocity += hit->normal * (excess / Time::kPhysicsStep);
    Touch(*hit->collider, hit->point, hit->normal);
    return true;
}

void BodyHull::EndStep() {
    if (!m_rigid.isInWorld()) {
        btTransform next;
        m_rigid.predictIntegratedTransform(Time::kPhysicsStep, next);
        m_rigid.proceedToTransform(next);
    }
    m_body.m_previousPosition = m_body.m_position;
    m_body.m_previousRotation = m_body.m_rotation;
    m_body.m_rotation = Normalized(FromBullet(m_rigid.getOrientation()));
    m_body.m_position = FromBullet(m_rigid.getCenterOfMassPosition()) - m_body.m_rotation * m_shapeOrigin;
    m_body.m_velocity = FromBullet(m_rigid.getLinearVelocity());
    m_body.m_angularVelocity = FromBullet(m_rigid.getAngularVelocity());
    m_body.ShowSimulated();
}

void BodyHull::Touch(Collider& other, Vector3 point, Vector3 normal) {
    if (!HasContactWith(m_contacts, other.Id()))
        m_contacts.push_back({.collider = &other, .point = point, .normal = normal});
}

void BodyHull::CollectReports(std::vector<Report>& reports) {
    Collider* const ownCollider = m_parts.empty() ? nullptr : m_parts.front();
    // The solver's own impulses are unreliable in the first step of a contact.
    const Vector3 impulse = (m_body.m_velocity - m_freeVelocity) * m_body.Mass();

    for (Contact& contact : m_contacts) {
        contact.impulse = impulse;
        const bool isNew = !HasContactWith(m_previousContacts, contact.collider.Id());
        reports.push_back(
            {isNew ? &Component::OnContactBegin : &Component::OnContactStay, &m_body, ownCollider, contact});
    }
    for (const Contact& contact : m_previousContacts) {
        if (!HasContactWith(m_contacts, contact.collider.Id()))
            reports.push_back({&Component::OnContactEnd, &m_body, ownCollider, contact});
    }
    m_previousContacts.swap(m_contacts);
    m_contacts.clear();
}
