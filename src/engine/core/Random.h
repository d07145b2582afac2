#pragma once

#include <cstdint>

#include "engine/core/Math.h"

/// A small generator that gives the same numbers for the same seed on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : m_state(seed) {}

    /// The one that game rules draw from, on the main thread. Purely visual things keep their own, so that what is
    /// drawn never changes a run.
    static Random& Shared();

    std::uint64_t Next();
    /// From 0 up to, but not including, 1.
    float Value();
    float Range(float low, float high);
    /// `high` is not included, unless it equals `low`.
    int Range(int low, int high);
    bool Chance(float probability) { return Value() < probability; }
    Vector3 OnUnitSphere();
    Vector3 InUnitSphere();

private:
    std::uint64_t m_state;
};

/// A number in 0..1 that depends only on the position.
float Hash01(Vector3 position);
