/*
 * Runs the fixed physics step around Bullet, from colliders entering the world to game code
 * hearing what was touched. PhysicsStep brings the colliders up to date, lets the simulated bodies
 * and wheels act, advances Bullet once, then gathers contacts and volume overlaps. Contact reports
 * wait in m_reports and go out near the end, because their callbacks may change the lists that the
 * earlier phases loop over. Bullet calls back into this code twice: to filter pairs by layer and
 * to adjust new contacts.
 */
#include "engine/physics/world/PhysicsWorld.h"

#include "engine/physics/LegWheel.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>

namespace {

/// Surfaces this close, in metres, are touching.
constexpr float kTouchDistance = 0.01f;
/// The cosine of the widest angle between a contact's normal and a face's at which the contact is with the face.
constexpr float kFaceContactCosine = 0.7f;

bool Accepts(const btCollisionObject& object, const btCollisionObject& other) {
    const BodyHull* hull = HullOf(object);
    return !hull || hull->Body().CollidesWith().Has(LayerOf(other));
}

/// A shape that slides over a mesh meets the edges between its triangles, whose slanted normals would kick it up.
void FlattenOnFace(btManifoldPoint& point, const btCollisionObjectWrapper& side) {
    if (side.getCollisionShape()->getShapeType() != TRIANGLE_SHAPE_PROXYTYPE)
        return;
    btVector3 face;
    static_cast<const btTriangleShape*>(side.getCollisionShape())->calcNormal(face);
    face = side.getWorldTransform().getBasis() * face;
    // A normal 30 degrees off the face's has a cosine of 0.87 and snaps to it; at 60 degrees the
    // cosine is 0.5 and the normal stays. The sign keeps the contact pushing the same way when the
    // triangle's own normal points to the other side.
    const float cosine = face.dot(point.m_normalWorldOnB);
    if (std::abs(cosine) > kFaceContactCosine)
        point.m_normalWorldOnB = face * Sign(cosine);
}

bool AdjustNewContact(btManifoldPoint& point, const btCollisionObjectWrapper* a, int /*meshPartA*/, int indexA,
                      const btCollisionObjectWrapper* b, int /*meshPartB*/, int indexB) {
    const PhysicsMaterial& materialA = ColliderOf(*a->getCollisionObject(), indexA).Material();
    const PhysicsMaterial& materialB = ColliderOf(*b->getCollisionObject(), indexB).Material();
    point.m_combinedFriction = std::min(materialA.friction, materialB.friction);
    point.m_combinedRestitution = std::max(materialA.bounciness, materialB.bounciness);
    FlattenOnFace(point, *a);
    FlattenOnFace(point, *b);
    return true;
}

void Tell(SceneObject& listener, const BodyHull::Report& report) {
    listener.ForEachActiveComponent([&report](Component& component) { (component.*report.callback)(report.contact); });
}

} // namespace

bool PhysicsWorld::LayerFilter::needBroadphaseCollision(btBroadphaseProxy* proxyA, btBroadphaseProxy* proxyB) const {
    const btCollisionObject& a = ObjectOf(*proxyA);
    const btCollisionObject& b = ObjectOf(*proxyB);
    // Two objects without hulls never pair. An object without a hull accepts everything, so
    // against one the body's mask decides alone; between two bodies, a single mask that lacks the
    // other's layer drops the pair.
    return (HullOf(a) || HullOf(b)) && Accepts(a, b) && Accepts(b, a);
}

PhysicsWorld::PhysicsWorld() {
    gContactAddedCallback = AdjustNewContact;
    m_dynamics.setGravity(ToBullet(kZero)); // bodies integrate it themselves, so that sweeps see the true velocity
    m_dynamics.setForceUpdateAllAabbs(false);
    m_dynamics.getPairCache()->setOverlapFilterCallback(&m_filter);
    m_dynamics.getDispatchInfo().m_deterministicOverlappingPairs = true;
}

void PhysicsWorld::Add(Collider& collider) {
    collider.m_place = m_colliders.size();
    m_colliders.push_back(&collider);
}

// Takes constant time by moving the last collider into the gap, so order is not kept: of four,
// removing the one at place 1 moves the one at place 3 there. The collider must be in the list,
// since its m_place is used as an index.
void PhysicsWorld::Remove(Collider& collider) {
    m_colliders.back()->m_place = collider.m_place;
    m_colliders[collider.m_place] = m_colliders.back();
    m_colliders.pop_back();
}

// Placing first lets the cast meet colliders queued since the last step. The result refers to this
// world and must not outlive it.
Casts PhysicsWorld::Cast(LayerMask layers, const RigidBody* ignored) {
    PlaceWaitingColliders();
    return Casts(m_dynamics, layers, ignored);
}

void PhysicsWorld::BeginFrame() {
    ForEachSimulatedBody([](RigidBody& body) {
        body.AdoptTransform();
        body.ShowSimulated();
    });
}

void PhysicsWorld::BeforeTick() {
    ForEachSimulatedBody([](RigidBody& body) {
        body.AdoptTransform();
        body.ShowBlended(Time::PhysicsBlend());
    });
}

void PhysicsWorld::PhysicsStep() {
    PlaceWaitingColliders();
    FollowMovedColliders();
    Simulate();

    FindContacts();
    for (RigidBody* body : m_bodies)
        m_volumes.FindOverlaps(*body, body->m_hull->Members());

    // Only now does game code run, which may add and remove anything.
    ReportContacts();
    m_volumes.Report();
}

void PhysicsWorld::PlaceWaitingColliders() {
    for (Collider* collider : m_unplaced) {
        if (collider)
            collider->Place();
    }
    m_unplaced.clear();
}

void PhysicsWorld::FollowMovedColliders() {
    for (Collider* collider : m_colliders) {
        if (collider->HasMoved())
            collider->Follow();
    }
    // Anything queued while following is thus placed before the simulation starts.
    PlaceWaitingColliders();
}

// Each loop finishes for every body or wheel before the next begins. Suspension is applied before
// the forces are integrated and friction after, so swapping the loops would change what each one
// works from.
void PhysicsWorld::Simulate() {
    ForEachSimulatedBody([](RigidBody& body) { body.AdoptTransform(); });
    for (LegWheel* wheel : m_wheels)
        wheel->ApplySuspension();
    ForEachSimulatedBody([](RigidBody& body) { body.IntegrateForces(); });
    for (LegWheel* wheel : m_wheels)
        wheel->ApplyFriction();

    ForEachSimulatedBody([](RigidBody& body) { body.m_hull->BeginStep(); });
    // With no substeps allowed, Bullet advances once by exactly this time and does not
    // interpolate.
    m_dynamics.stepSimulation(Time::kPhysicsStep, 0);
    ForEachSimulatedBody([](RigidBody& body) { body.m_hull->EndStep(); });
}

void PhysicsWorld::FindContacts() {
    for (int index = 0; index < m_dispatcher.getNumManifolds(); ++index) {
        const btPersistentManifold& manifold = *m_dispatcher.getManifoldByIndexInternal(index);
        const btCollisionObject& a = *manifold.getBody0();
        const btCollisionObject& b = *manifold.getBody1();
        for (int pointIndex = 0; pointIndex < manifold.getNumContacts(); ++pointIndex) {
            const btManifoldPoint& point = manifold.getContactPoint(pointIndex);
            // Bullet also keeps points that are slightly apart: a gap of 0.02 is skipped, while
            // 0.005 or a negative distance, which is penetration, counts.
            if (point.getDistance() > kTouchDistance)
                continue;
            const Vector3 towardsA = FromBullet(point.m_normalWorldOnB);
            // Each hull gets the other side's collider, the point on that collider's surface and
            // the normal towards itself. For a box lying on a floor, the box's normal is up.
            if (BodyHull* hull = HullOf(a))
                hull->Touch(ColliderOf(b, point.m_index1), FromBullet(point.m_positionWorldOnB), towardsA);
            if (BodyHull* hull = HullOf(b))
                hull->Touch(ColliderOf(a, point.m_index0), FromBullet(point.m_positionWorldOnA), -towardsA);
        }
    }
    ForEachSimulatedBody([this](RigidBody& body) { body.m_hull->CollectReports(m_reports); });
}

void PhysicsWorld::ReportContacts() {
    for (const BodyHull::Report& report : m_reports) {
        const Contact& contact = report.contact;
        // An earlier callback may have destroyed either side. Without its other collider a report
        // is dropped, except for an end, which the body still hears.
        if (report.body && (contact.collider || report.callback == &Component::OnContactEnd))
            Tell(report.body->GetObject(), report);

        // A collider that another body carries hears of the contact through that body's own report.
        if (contact.collider && !contact.collider->m_carried && report.ownCollider) {
            const Contact mirrored{report.ownCollider, contact.point, -contact.normal, -contact.impulse};
            Tell(contact.collider->GetObject(), {.callback = report.callback, .contact = mirrored});
        }
    }
    m_reports.clear();
}
