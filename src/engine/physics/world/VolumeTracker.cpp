/*
 * Detects bodies inside trigger volumes and turns the difference between two steps into enter,
 * stay and exit callbacks. FindOverlaps fills m_overlaps body by body without running game code;
 * Report then compares that list with the previous step's and makes it the new previous one.
 * Report must therefore follow the calls for all the bodies, or those left out would seem to have
 * exited.
 */
#include "engine/physics/world/VolumeTracker.h"

#include "engine/physics/Collider.h"
#include "engine/physics/world/Bullet.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace {

bool BoundsMeet(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

} // namespace

void VolumeTracker::FindOverlaps(RigidBody& body, const std::vector<Collider*>& members) {
    for (Collider* member : members) {
        const Bounds bounds = member->WorldBounds();
        for (Collider* volume : m_volumes) {
            // The cheap box test comes first, and a volume never reports the body it belongs to.
            if (!BoundsMeet(bounds, volume->m_placedBounds) || volume->m_body.Get() == &body)
                continue;
            const Overlap overlap{volume, &body, member};
            // One entry stands for the whole body: once one of its colliders is inside, the others
            // are not tested against that volume, and leaving means that none is inside.
            if (!Includes(m_overlaps, overlap) && Intersect(*member, *volume))
                m_overlaps.push_back(overlap);
        }
    }
}

void VolumeTracker::Report() {
    for (const Overlap& overlap : m_previousOverlaps) {
        if (!Includes(m_overlaps, overlap))
            Tell(overlap, &Component::OnVolumeExit);
    }
    for (const Overlap& overlap : m_overlaps)
        Tell(overlap, Includes(m_previousOverlaps, overlap) ? &Component::OnVolumeStay : &Component::OnVolumeEnter);
    m_previousOverlaps.swap(m_overlaps);
    m_overlaps.clear();
}

bool VolumeTracker::Intersect(const Collider& a, const Collider& b) {
    // Concave shapes such as triangle meshes never overlap here, and the casts below rely on this
    // test.
    if (!a.m_shape->isConvex() || !b.m_shape->isConvex())
        return false;
    const auto* shapeA = static_cast<const btConvexShape*>(a.m_shape.get());
    const auto* shapeB = static_cast<const btConvexShape*>(b.m_shape.get());
    const btTransform poseA = ToBullet(a.WorldCenter(), a.GetTransform().Rotation());
    const btTransform poseB = ToBullet(b.WorldCenter(), b.GetTransform().Rotation());

    // The distance is between the shapes' cores: a sphere is a point and a capsule a line, each with a margin.
    btGjkEpaSolver2::sResults result;
    const bool coresApart = btGjkEpaSolver2::Distance(shapeA, poseA, shapeB, poseB, ToBullet(kUp), result);
    // Two spheres of radius 1 and 0.5 overlap while their centres are at most 1.5 apart. When the
    // cores themselves meet there is no distance to compare.
    return !coresApart || result.distance <= shapeA->getMargin() + shapeB->getMargin();
}

bool VolumeTracker::Includes(const std::vector<Overlap>& overlaps, const Overlap& overlap) {
    return std::ranges::any_of(overlaps, [&](const Overlap& other) {
        // The visitor is left out, so a body that stays inside with a different collider gets a
        // stay, not an exit and an enter.
        return other.volume.Id() == overlap.volume.Id() && other.body.Id() == overlap.body.Id();
    });
}

void VolumeTracker::Tell(const Overlap& overlap, void (Component::*callback)(Collider&)) {
    // A volume that an earlier callback switched off, such as a pickup that was just taken, reports nothing more.
    if (!overlap.volume || !overlap.volume->IsActive())
        return;
    const auto tell = [callback](const Component* listener, Handle<Collider> other) {
        if (!listener)
            return;
        // The other side is tested again before each component, since the one before may have
        // destroyed it.
        listener->GetObject().ForEachActiveComponent([callback = &callback, other](Component& component) {
            if (other)
                (component.**callback)(*other);
        });
    };
    tell(overlap.volume, overlap.visitor);
    tell(overlap.body, overlap.volume);
}
