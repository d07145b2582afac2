#pragma once

#include "engine/core/Reflection.h"

/// A damped mass on a spring, for easing a number towards a target.
struct OneDSpring {
    static void Describe(TypeBuilder<OneDSpring>& type);

    OneDSpring() = default;
    OneDSpring(float stiffness, float damping, float mass, float startPosition, float startVelocity, float largestStep);

    void UpdateSpring(float target, float delta);

    float Mass = 1.0f;
    float Damping = 0.0f;
    float Stiffness = 1.0f;
    float velocity = 0.0f;
    float position = 0.0f;
    float maxDelta = 0.1f; ///< limits the change of the position in one update, but not the velocity
};
