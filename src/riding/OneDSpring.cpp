/*
 * Steps a damped spring and exposes its settings and state to reflection.
 */
#include "riding/OneDSpring.h"

void OneDSpring::Describe(TypeBuilder<OneDSpring>& type) {
    type.Name("OneDSpring");
    type.Field("Mass", &OneDSpring::Mass);
    type.Field("Damping", &OneDSpring::Damping);
    type.Field("Stiffness", &OneDSpring::Stiffness);
    type.Field("velocity", &OneDSpring::velocity);
    type.Field("position", &OneDSpring::position);
    type.Field("maxDelta", &OneDSpring::maxDelta);
}

// The order differs from that of the fields, and all are floats, so a swap compiles.
OneDSpring::OneDSpring(float stiffness, float damping, float mass, float startPosition, float startVelocity,
                       float largestStep)
    : Mass(mass), Damping(damping), Stiffness(stiffness), velocity(startVelocity), position(startPosition),
      maxDelta(largestStep) {}

void OneDSpring::UpdateSpring(float target, float delta) {
    const float force = -Stiffness * (position - target) - velocity * Damping;
    // Velocity changes first and the position uses the new value. Mass must not be zero. With
    // stiffness 100, mass 1, no damping, distance 1 and delta 0.1, velocity becomes 10; the step
    // of 1 is cut to a maxDelta of 0.1.
    velocity += force / Mass * delta;
    position += Clamp(velocity * delta, -maxDelta, maxDelta);
}
