/*
 * Declares the world that the engine drives through its frame and step hooks, and with which
 * bodies, colliders and wheels register. It owns the Bullet objects but only points to what is
 * registered, so everything added must be removed before it is destroyed.
 */
#pragma once

#include <vector>

#include "engine/physics/world/BodyHull.h"
#include "engine/physics/world/Casts.h"
#include "engine/physics/world/VolumeTracker.h"
#include "engine/scene/Engine.h"

class LegWheel;

/// Keeps the active bodies, colliders and wheels, and steps them.
class PhysicsWorld : public System {
public:
    static PhysicsWorld& Get() { return Engine::Get<PhysicsWorld>(); }

    PhysicsWorld();

    void BeginFrame() override;
    void PhysicsStep() override;
    void BeforeTick() override;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void AwaitPlacing(Collider& collider) { m_unplaced.push_back(&collider); }
    void Add(RigidBody& body) { m_bodies.push_back(&body); }
    void Remove(RigidBody& body) { std::erase(m_bodies, &body); }
    void Add(LegWheel& wheel) { m_wheels.push_back(&wheel); }
    void Remove(LegWheel& wheel) { std::erase(m_wheels, &wheel); }

    Casts Cast(LayerMask layers, const RigidBody* ignored = nullptr);
    btDiscreteDynamicsWorld& Dynamics() { return m_dynamics; }
    VolumeTracker& Volumes() { return m_volumes; }

private:
    struct LayerFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    void PlaceWaitingColliders();
    void FollowMovedColliders();
    void Simulate();
    void FindContacts();
    void ReportContacts();

    // The visitor must not add or remove bodies, as that would invalidate the loop's iterators.
    template <class Visit>
    void ForEachSimulatedBody(Visit visit) {
        for (RigidBody* body : m_bodies) {
            if (!body->IsKinematic())
                visit(*body);
        }
    }

    // The order of these members matters: the dispatcher and the dynamics world take pointers to
    // members above them, so those must be built earlier and destroyed later.
    btDefaultCollisionConfiguration m_configuration;
    btCollisionDispatcher m_dispatcher{&m_configuration};
    LayerFilter m_filter;
    btDbvtBroadphase m_broadphase;
    btSequentialImpulseConstraintSolver m_solver;
    btDiscreteDynamicsWorld m_dynamics{&m_dispatcher, &m_broadphase, &m_solver, &m_configuration};

    std::vector<Collider*> m_colliders;
    // These are handles because a collider may be destroyed while it waits; its entry then tests
    // false and is skipped.
    std::vector<Handle<Collider>> m_unplaced;
    std::vector<RigidBody*> m_bodies;
    std::vector<LegWheel*> m_wheels;
    std::vector<BodyHull::Report> m_reports;
    VolumeTracker m_volumes;
};
