/*
 * Holds a body up on a sprung leg and resists its sliding over the ground. ApplySuspension casts a
 * ray along the body's down axis, keeps the hit in m_ground and the force in m_load, and pushes
 * the body along the ground's normal. ApplyFriction has to follow it in the same step, as it works
 * from those two results. Between activation and deactivation the wheel is registered with the
 * physics world.
 */
#include "engine/physics/LegWheel.h"

#include "engine/physics/world/PhysicsWorld.h"

void FrictionCurve::Describe(TypeBuilder<FrictionCurve>& type) {
    type.Name("FrictionCurve");
    type.Field("extremumSlip", &FrictionCurve::extremumSlip);
    type.Field("extremumValue", &FrictionCurve::extremumValue);
    type.Field("asymptoteSlip", &FrictionCurve::asymptoteSlip);
    type.Field("asymptoteValue", &FrictionCurve::asymptoteValue);
    type.Field("stiffness", &FrictionCurve::stiffness);
}

// Expects a slip of zero or more. With an extremum of 1 at 0.4, an asymptote of 0.5 at 0.8 and
// stiffness 1, a slip of 0.2 gives 0.5, 0.6 gives 0.75, and 0.8 or more gives 0.5.
float FrictionCurve::Evaluate(float slip) const {
    if (slip < extremumSlip)
        return stiffness * extremumValue * slip / extremumSlip;
    // Coming before the blend, this also covers an asymptote at or below the extremum, so
    // InverseLerp never gets an empty range.
    if (slip >= asymptoteSlip)
        return stiffness * asymptoteValue;
    return stiffness * Lerp(extremumValue, asymptoteValue, InverseLerp(extremumSlip, asymptoteSlip, slip));
}

void SuspensionSpring::Describe(TypeBuilder<SuspensionSpring>& type) {
    type.Name("SuspensionSpring");
    type.Field("spring", &SuspensionSpring::spring);
    type.Field("damper", &SuspensionSpring::damper);
    type.Field("targetPosition", &SuspensionSpring::targetPosition);
}

void LegWheel::Describe(TypeBuilder<LegWheel>& type) {
    type.Name("LegWheel").Base<Component>();
    type.Field("suspensionDistance", &LegWheel::suspensionDistance);
    type.Field("suspensionSpring", &LegWheel::suspensionSpring);
    type.Field("sidewaysFriction", &LegWheel::sidewaysFriction);
    type.Field("forwardFriction", &LegWheel::forwardFriction);
    type.Field("brakeTorque", &LegWheel::brakeTorque);
    type.Field("radius", &LegWheel::radius);
}

void LegWheel::OnActivate() {
    m_body = GetComponent<RigidBody>();
    // Thrown before the wheel is added, so the world does not get one without a body.
    if (!m_body)
        throw ContentError(GetObject().Path() + ": a LegWheel needs a RigidBody on its object");
    PhysicsWorld::Get().Add(*this);
}

void LegWheel::OnDeactivate() {
    PhysicsWorld::Get().Remove(*this);
    m_ground.reset();
}

void LegWheel::ApplySuspension() {
    // Cleared before the early returns, so that ApplyFriction does nothing in a step without
    // ground.
    m_ground.reset();
    if (!m_body || !m_body->IsActive() || m_body->IsKinematic())
        return;

    RigidBody& body = *m_body;
    const Vector3 up = body.Rotation() * kUp;
    // Starts suspensionDistance above the body's position and points back down towards it.
    const Ray leg{body.Position() + up * suspensionDistance, -up};
    m_ground = PhysicsWorld::Get().Cast(body.CollidesWith(), &body).FirstAlong(leg, suspensionDistance);
    if (!m_ground)
        return;

    // The leg bears the weight before the spring does anything, so it rests at its target whatever the mass.
    const Vector3 normal = m_ground->normal;
    // Only the part of gravity that presses into the ground counts: half of it on a slope of 60
    // degrees, and none under a surface that faces down.
    const float weight = body.UsesGravity() ? std::max(0.0f, -Dot(Physics::kGravity, normal)) * body.Mass() : 0.0f;
    // With a distance of 1 and a target of 0.5, a hit at 0.4 gives 0.1 and pushes, while one at
    // 0.7 gives -0.2 and lightens the load.
    const float compression = suspensionSpring.targetPosition * suspensionDistance - m_ground->distance;
    // Positive while the body moves away from the ground, so it works against both rebound and
    // compression.
    const float damping = suspensionSpring.damper * Dot(body.Velocity(), normal);
    // The ground can push but not pull.
    m_load = std::max(0.0f, weight + suspensionSpring.spring * compression - damping);
    body.AddForce(normal * m_load);
}

void LegWheel::ApplyFriction() {
    // A ground also means that m_body passed the checks in ApplySuspension.
    if (!m_ground)
        return;
    // At right angles to the ground's normal, so friction acts along the surface even when the
    // body leans.
    const Vector3 forward = Normalized(Cross(m_body->Rotation() * kRight, m_ground->normal));
    // Sideways grip is limited only by the curve and the load.
    ResistSlip(Cross(m_ground->normal, forward), sidewaysFriction, std::numeric_limits<float>::max());
    // The brake's torque becomes a force at the rim: 60 over a radius of 0.3 allows at most 200.
    // Without torque the wheel rolls freely.
    ResistSlip(forward, forwardFriction, brakeTorque / radius);
}

void LegWheel::ResistSlip(Vector3 direction, const FrictionCurve& friction, float maxForce) {
    const float slip = Dot(m_body->Velocity(), direction);
    const float force = std::min(friction.Evaluate(std::abs(slip)) * m_load, maxForce);
    // More than what cancels the slip would push the body back the other way, and it would shiver.
    const float impulse = std::min(force * Time::kPhysicsStep, std::abs(slip) * m_body->Mass());
    // The sign turns the impulse against the slip. For a mass of 80 and a slip of 0.1 it is at
    // most 8, which just stops the sliding.
    m_body->AddImpulse(direction * (-Sign(slip) * impulse));
}
