/*
 * Draws repeatable numbers from a 64-bit state that Next moves on; the other draws are built on
 * it, so how many each takes, and in which order, is part of what a seed gives.
 */
#include "engine/core/Random.h"

#include <bit>

Random& Random::Shared() {
    static Random shared;
    return shared;
}

std::uint64_t Random::Next() {
    // SplitMix64.
    std::uint64_t bits = m_state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float Random::Value() {
    // The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and nothing rounds
    // up to 1.
    return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

float Random::Range(float low, float high) {
    return low + (high - low) * Value();
}

int Random::Range(int low, int high) {
    if (high <= low)
        return low;
    // Subtracted in 64 bits: -2000000000 to 2000000000 spans 4000000000, too many for an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % count));
}

Vector3 Random::OnUnitSphere() {
    const float height = Range(-1.0f, 1.0f);
    const float around = Range(0.0f, 2.0f * kPi);
    const float radius = std::sqrt(1.0f - height * height);
    return {radius * std::cos(around), height, radius * std::sin(around)};
}

Vector3 Random::InUnitSphere() {
    const Vector3 direction = OnUnitSphere();
    // Volume grows with the cube of the radius: a draw of 0.125 gives radius 0.5, which encloses
    // an eighth of the ball.
    return direction * std::cbrt(Value());
}

float Hash01(Vector3 position) {
    std::uint64_t seed = 0;
    for (int axis = 0; axis < 3; ++axis)
        seed = Random(seed ^ std::bit_cast<std::uint32_t>(position[axis])).Next();
    return Random(seed).Value();
}
