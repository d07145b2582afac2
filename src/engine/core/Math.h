#pragma once

// Space is left-handed: x right, y up, z forward. Angles are in degrees unless a name says otherwise.

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

using Vector2 = glm::vec2;
using Vector3 = glm::vec3; ///< zero by default; `a * b` is the componentwise product
using Vector4 = glm::vec4;
using Quaternion = glm::quat; ///< identity by default; the constructor takes w first
using Matrix4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

inline constexpr Vector3 kZero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 kOne{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 kDown{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Quaternion kIdentity{1.0f, 0.0f, 0.0f, 0.0f};

// Numbers

/// Unlike std::clamp, it bears bounds in the wrong order: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}
/// 1 for zero.
constexpr float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}
/// Halves go to the even neighbour.
inline float Round(float value) {
    return std::nearbyint(value);
}
inline int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}
inline int FloorToInt(float value) {
    return static_cast<int>(std::floor(value));
}
inline int CeilToInt(float value) {
    return static_cast<int>(std::ceil(value));
}
/// `t` is clamped to 0..1, here and in every other Lerp and Slerp.
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}
/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}
/// Rises smoothly from 0 at `edge0` to 1 at `edge1`.
constexpr float SmoothStep(float edge0, float edge1, float value) {
    const float t = InverseLerp(edge0, edge1, value);
    return t * t * (3.0f - 2.0f * t);
}
bool Approximately(float a, float b);
/// Wraps into 0..length.
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest signed turn, -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowards(float current, float target, float maxStep);
/// A critically damped approach that never overshoots. Holds still at a delta of 0.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float delta);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float delta);

// Vectors

inline float Dot(Vector2 a, Vector2 b) {
    return glm::dot(a, b);
}
inline float Dot(Vector3 a, Vector3 b) {
    return glm::dot(a, b);
}
inline Vector3 Cross(Vector3 a, Vector3 b) {
    return glm::cross(a, b);
}
inline float Length(Vector2 v) {
    return glm::length(v);
}
inline float Length(Vector3 v) {
    return glm::length(v);
}
inline float LengthSquared(Vector2 v) {
    return Dot(v, v);
}
inline float LengthSquared(Vector3 v) {
    return Dot(v, v);
}
inline float Distance(Vector2 a, Vector2 b) {
    return Length(a - b);
}
inline float Distance(Vector3 a, Vector3 b) {
    return Length(a - b);
}
/// Zero for a tiny vector.
inline Vector2 Normalized(Vector2 v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vector2{};
}
inline Vector3 Normalized(Vector3 v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : kZero;
}
inline Vector2 Lerp(Vector2 from, Vector2 to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Vector3 Lerp(Vector3 from, Vector3 to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Vector4 Lerp(Vector4 from, Vector4 to, float t) {
    return from + (to - from) * Clamp01(t);
}
bool IsFinite(Vector3 v);
bool Approximately(Vector3 a, Vector3 b);
Vector2 ClampLength(Vector2 v, float maxLength);
Vector3 ClampLength(Vector3 v, float maxLength);
Vector3 Project(Vector3 v, Vector3 onto);
Vector3 ProjectOnPlane(Vector3 v, Vector3 normal);
Vector3 Reflect(Vector3 v, Vector3 normal);
/// Some unit vector at right angles to `v`.
Vector3 Perpendicular(Vector3 v);
/// 0..180; 0 when either is zero.
float Angle(Vector2 a, Vector2 b);
float Angle(Vector3 a, Vector3 b);
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
/// Turns the direction and blends the length. Bears zero and opposite inputs.
Vector3 Slerp(Vector3 from, Vector3 to, float t);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep);
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float delta);

// Rotations

/// Turns about z, then x, then y.
Quaternion FromEuler(Vector3 degrees);
/// Each angle is in 0..360.
Vector3 ToEuler(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
/// Identity for a zero `forward`.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);
Quaternion FromToRotation(Vector3 from, Vector3 to);
inline Quaternion Inverse(Quaternion rotation) {
    return glm::conjugate(rotation);
}
/// Identity for an all-zero rotation.
Quaternion Normalized(Quaternion rotation);
float Angle(Quaternion a, Quaternion b);
Quaternion Lerp(Quaternion from, Quaternion to, float t);
Quaternion Slerp(Quaternion from, Quaternion to, float t);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

/// Scales, then rotates, then translates.
Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale);
