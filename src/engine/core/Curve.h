#pragma once

#include <vector>

#include "engine/core/Color.h"

class Json;

/// A number that varies along a time. In content: one number, or keys [[time, value], ...] joined by straight lines;
/// a key [time, value, inSlope, outSlope] bends its two sides.
class Curve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inSlope = NAN; ///< NaN follows the straight line to the neighbour
        float outSlope = NAN;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : m_keys(keys) {}
    explicit Curve(std::vector<Key> keys) : m_keys(std::move(keys)) {}
    static Curve FromJson(const Json& json);

    /// Holds the end values outside the keys; 0 without keys.
    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return m_keys; }

private:
    std::vector<Key> m_keys; ///< in order of time
};

/// A colour that varies along a time. In content: one colour text, or keys [[time, colour], ...].
class Gradient {
public:
    struct Key {
        float time = 0.0f;
        Color color;
    };

    Gradient() = default;
    Gradient(std::initializer_list<Key> keys) : m_keys(keys) {}
    static Gradient FromJson(const Json& json);

    /// Holds the end colours outside the keys; white without keys.
    Color Evaluate(float time) const;

private:
    std::vector<Key> m_keys; ///< in order of time
};
