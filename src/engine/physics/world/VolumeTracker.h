#pragma once

#include <vector>

#include "engine/physics/RigidBody.h"

/// Finds which bodies overlap which trigger volumes after each step, and tells both sides what changed.
class VolumeTracker {
public:
    void Add(Collider& volume) { m_volumes.push_back(&volume); }
    void Remove(Collider& volume) { std::erase(m_volumes, &volume); }

    /// To be called for each active body, with the colliders that belong to it.
    void FindOverlaps(RigidBody& body, const std::vector<Collider*>& members);
    void Report();

private:
    struct Overlap {
        Handle<Collider> volume;
        Handle<RigidBody> body;
        Handle<Collider> visitor; ///< the first of the body's colliders that was found inside
    };

    static bool Intersect(const Collider& a, const Collider& b);
    static bool Includes(const std::vector<Overlap>& overlaps, const Overlap& overlap);
    static void Tell(const Overlap& overlap, void (Component::*callback)(Collider&));

    std::vector<Collider*> m_volumes;
    std::vector<Overlap> m_overlaps;
    std::vector<Overlap> m_previousOverlaps;
};
