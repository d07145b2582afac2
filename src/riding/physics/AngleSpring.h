#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Reflection.h"

class RigidBody;

/// Turns one axis of a body towards a direction.
///
/// The torque is scaled by the body's inertia and by its angular drag, so `maxTorque` is in effect the turning speed,
/// in radians a second, that the spring settles at. A body without angular drag is not turned at all.
struct AngleSpring {
    static void Describe(TypeBuilder<AngleSpring>& type);

    AngleSpring() = default;
    /// A negative argument keeps that field's default.
    AngleSpring(float torque, float torqueAngle, float dampingFactor);

    /// Adds this step's torque. `axis` is a direction of the body, in world space.
    void AlignToNormal(RigidBody& body, Vector3 target, Vector3 axis, float intensity = 1.0f) const;

    static Vector3 RigidbodyRotateTowardsTorque(const RigidBody& body, Vector3 direction, Vector3 target, float torque,
                                                float damping);

    float maxTorque = 40.0f;
    float damping = 1.0f;         ///< the torque is gone once the body turns at 1 / damping radians a second
    float maxTorqueAngle = 30.0f; ///< degrees off the target from which the torque is full
    Curve forceVsMaxAngleCurve{{0.0f, 0.0f}, {1.0f, 1.0f}};
};
