#pragma once

#include "engine/physics/Physics.h"

/// How much of the load a surface can take along it, by how fast it slips. It rises in a straight line to the
/// extremum, goes on in one to the asymptote, and stays there.
struct FrictionCurve {
    float extremumSlip = 0.4f; ///< m/s
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f; ///< m/s
    float asymptoteValue = 0.75f;
    float stiffness = 1.0f; ///< scales the whole curve

    static void Describe(TypeBuilder<FrictionCurve>& type);
    float Evaluate(float slip) const;
};

struct SuspensionSpring {
    float spring = 20000.0f;     ///< N/m
    float damper = 2500.0f;      ///< N s/m
    float targetPosition = 0.5f; ///< the share of the leg that is extended at rest

    static void Describe(TypeBuilder<SuspensionSpring>& type);
};

/// A sprung leg on a wheel that carries the RigidBody of its object. The leg is a ray from one leg length above the
/// body's origin down to the origin. It pushes through the centre of mass, so it never tips the body: keeping that
/// upright is the game's business.
class LegWheel : public Component {
public:
    static void Describe(TypeBuilder<LegWheel>& type);

    void OnActivate() override;
    void OnDeactivate() override;

    /// Whether the leg reached something in the last physics step.
    bool IsGrounded() const { return m_ground.has_value(); }

    float suspensionDistance = 1.0f; ///< m: the length of the stretched leg
    SuspensionSpring suspensionSpring;
    FrictionCurve sidewaysFriction;
    FrictionCurve forwardFriction; ///< limits the brake; without one the wheel rolls freely
    float brakeTorque = 0.0f;      ///< N m
    float radius = 0.5f;           ///< m: the lever of the brake

private:
    friend class PhysicsWorld;

    void ApplySuspension();
    void ApplyFriction();
    void ResistSlip(Vector3 direction, const FrictionCurve& friction, float maxForce);

    Handle<RigidBody> m_body;
    std::optional<RayHit> m_ground;
    float m_load = 0.0f; ///< N
};
