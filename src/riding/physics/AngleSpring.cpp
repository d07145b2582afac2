/*
 * Works out the torque that turns one axis of a body towards a target. AlignToNormal picks the
 * strength from the angle still to go, and RigidbodyRotateTowardsTorque makes a world-space torque
 * of it.
 */
#include "riding/physics/AngleSpring.h"

#include "engine/physics/RigidBody.h"

void AngleSpring::Describe(TypeBuilder<AngleSpring>& type) {
    type.Name("AngleSpring");
    type.Field("maxTorque", &AngleSpring::maxTorque);
    type.Field("damping", &AngleSpring::damping);
    type.Field("maxTorqueAngle", &AngleSpring::maxTorqueAngle);
    type.Field("forceVsMaxAngleCurve", &AngleSpring::forceVsMaxAngleCurve);
}

AngleSpring::AngleSpring(float torque, float torqueAngle, float dampingFactor) {
    if (torque >= 0.0f)
        maxTorque = torque;
    if (torqueAngle >= 0.0f)
        maxTorqueAngle = torqueAngle;
    if (dampingFactor >= 0.0f)
        damping = dampingFactor;
}

void AngleSpring::AlignToNormal(RigidBody& body, Vector3 target, Vector3 axis, float intensity) const {
    if (intensity <= 0.0f)
        return;
    // With maxTorqueAngle at 30, being 15 degrees off reads the curve at 0.5, and 30 degrees reads
    // it at 1.
    const float share = Clamp01(forceVsMaxAngleCurve.Evaluate(Angle(axis, target) / maxTorqueAngle));
    body.AddTorque(RigidbodyRotateTowardsTorque(body, axis, target, share * maxTorque, damping) * intensity);
}

Vector3 AngleSpring::RigidbodyRotateTowardsTorque(const RigidBody& body, Vector3 direction, Vector3 target,
                                                  float torque, float damping) {
    const Vector3 turnAxis = Normalized(Cross(direction, Normalized(target)));
    const Quaternion rotation = body.Rotation();
    // The inertia is applied in the body's own frame, so the axis is rotated into it and the
    // product back out to world space.
    Vector3 result = rotation * (body.Inertia() * (Inverse(rotation) * turnAxis * torque));
    // With damping 1, turning towards the target at 0.25 rad/s leaves 0.75 of the torque. Turning
    // away gives a negative dot product, which the clamp makes 0, so damping never adds torque.
    if (damping > 0.0f)
        result *= 1.0f - Clamp01(Dot(body.AngularVelocity(), turnAxis) * damping);
    return result * body.AngularDrag();
}
