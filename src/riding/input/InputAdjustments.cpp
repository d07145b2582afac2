/*
 * Pure functions that reshape a stick value; the axial forms treat each axis alone, the radial
 * ones only the length.
 */
#include "riding/input/InputAdjustments.h"

#include <numbers>

namespace InputAdjustments {

Vector2 ProjectCircularToSquare(Vector2 stick) {
    constexpr float kDiagonal = std::numbers::sqrt2_v<float>;
    const Vector2 onDisc = ClampLength(stick, 1.0f);
    // Runs from 0 on an axis to 1 on the diagonal: (1, 0) stays as it is, and (0.707, 0.707)
    // becomes (1, 1).
    const float diagonality = InverseLerp(1.0f, kDiagonal, std::abs(onDisc.x) + std::abs(onDisc.y));
    return glm::clamp(onDisc / Lerp(1.0f, 1.0f / kDiagonal, diagonality), -1.0f, 1.0f);
}

float Deadzone(float value, float size) {
    // The size must be below 1, or the division fails.
    return Clamp01(std::abs(value) - size) / (1.0f - size) * Sign(value);
}

Vector2 AxialDeadzone(Vector2 stick, Vector2 size) {
    return {Deadzone(stick.x, size.x), Deadzone(stick.y, size.y)};
}

Vector2 RadialDeadzone(Vector2 stick, float size) {
    return Deadzone(Length(stick), size) * Normalized(stick);
}

float Curve(float value, float power) {
    // The power is taken of the absolute value, because a negative base with a fractional power
    // gives NaN.
    return std::pow(std::abs(value), power) * Sign(value);
}

Vector2 AxialCurve(Vector2 stick, Vector2 power) {
    return {Curve(stick.x, power.x), Curve(stick.y, power.y)};
}

Vector2 RadialCurve(Vector2 stick, float power) {
    return Curve(Length(stick), power) * Normalized(stick);
}

} // namespace InputAdjustments
