/*
 * Scalar, vector and rotation maths over glm, with a defined result for most degenerate input.
 * Normalized gives exactly kZero for a tiny vector, and the functions that need a direction
 * compare with that and fall back. FromToRotation carries vector Slerp and the vertical case of
 * LookRotation, and itself leans on Perpendicular for opposite directions. FromEuler and ToEuler
 * share one order of turns and must change together.
 */
#include "engine/core/Math.h"

namespace {

constexpr float kTiny = 1e-5f;

/// The step of a critically damped spring, with a polynomial in place of the exponential.
template <class T>
T Damp(T current, T target, T& velocity, float smoothTime, float delta) {
    // The floor on smoothTime keeps the division finite at 0.
    const float omega = 2.0f / std::max(smoothTime, 1e-4f);
    const float x = omega * delta;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const T offset = current - target;
    // From 0 towards 10 at rest, with smoothTime 1 and delta 0.5: omega is 2, x is 1 and decay
    // about 0.368. Offset and push are both -10, so the new offset is about -7.37, the result 2.63
    // and the velocity 7.37.
    const T push = (velocity + omega * offset) * delta;
    const T newOffset = (offset + push) * decay;

    // A negative dot product means that the step went past the target, so it ends there at rest.
    const bool overshot = glm::dot(offset, newOffset) < 0.0f;
    velocity = overshot ? T{} : (velocity - omega * push) * decay;
    return overshot ? target : target + newOffset;
}

template <class T>
T Shortened(T v, float maxLength) {
    const float length = Length(v);
    // The test against 0 matters when maxLength is negative: a zero vector would otherwise be
    // divided by its length.
    return length > maxLength && length > 0.0f ? v * (maxLength / length) : v;
}

} // namespace

bool Approximately(float a, float b) {
    // The tolerance scales with the larger number, so next to 0 it shrinks away: 0.001 is not
    // approximately 0.
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

float Repeat(float value, float length) {
    // Floor, unlike truncation, wraps negatives upwards: -90 in 360 gives 270. The clamp catches
    // rounding at either end.
    return length > 0.0f ? Clamp(value - std::floor(value / length) * length, 0.0f, length) : 0.0f;
}

float PingPong(float value, float length) {
    // For 5 in a length of 3, Repeat gives 5 of 6, and 3 - |5 - 3| is 1, on the way back.
    return length - std::abs(Repeat(value, 2.0f * length) - length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it wraps to 340 and
    // becomes -20.
    const float turn = Repeat(to - from, 360.0f);
    return turn > 180.0f ? turn - 360.0f : turn;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float delta) {
    return delta > 0.0f ? Damp(current, target, velocity, smoothTime, delta) : current;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float delta) {
    // The target is moved to within half a turn of `current`, so the result is not wrapped: 350
    // heads for 10 by way of 370.
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, delta);
}

bool IsFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool Approximately(Vector3 a, Vector3 b) {
    return LengthSquared(a - b) < kTiny * kTiny;
}

Vector2 ClampLength(Vector2 v, float maxLength) {
    return Shortened(v, maxLength);
}

Vector3 ClampLength(Vector3 v, float maxLength) {
    return Shortened(v, maxLength);
}

Vector3 Project(Vector3 v, Vector3 onto) {
    const float lengthSquared = LengthSquared(onto);
    // Dividing by the squared length spares `onto` from having to be a unit vector. A tiny one
    // gives zero, which makes ProjectOnPlane return its vector unchanged.
    return lengthSquared > kTiny * kTiny ? onto * (Dot(v, onto) / lengthSquared) : kZero;
}

Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) {
    return v - Project(v, normal);
}

Vector3 Reflect(Vector3 v, Vector3 normal) {
    // `normal` must have unit length, since glm does not normalise it.
    return glm::reflect(v, normal);
}

Vector3 Perpendicular(Vector3 v) {
    const Vector3 direction = Normalized(v);
    // A nearly vertical direction is crossed with right, because its cross product with up would
    // vanish.
    const Vector3 side = Normalized(Cross(direction, std::abs(direction.y) < 0.9f ? kUp : kRight));
    return side == kZero ? kRight : side;
}

float Angle(Vector2 a, Vector2 b) {
    return Angle(Vector3(a, 0.0f), Vector3(b, 0.0f));
}

float Angle(Vector3 a, Vector3 b) {
    // Adding zero turns a dot product of -0 into +0, which atan2 would otherwise take for half a turn.
    return std::atan2(Length(Cross(a, b)), Dot(a, b) + 0.0f) * kRadToDeg;
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Vector3 Slerp(Vector3 from, Vector3 to, float t) {
    const Vector3 start = Normalized(from);
    const Vector3 end = Normalized(to);
    if (start == kZero || end == kZero)
        return Lerp(from, to, t);
    const Quaternion turn = Slerp(kIdentity, FromToRotation(start, end), t);
    return turn * start * Lerp(Length(from), Length(to), t);
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep) {
    return Distance(current, target) <= maxStep ? target : current + Normalized(target - current) * maxStep;
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float delta) {
    return delta > 0.0f ? Damp(current, target, velocity, smoothTime, delta) : current;
}

Quaternion FromEuler(Vector3 degrees) {
    const Vector3 radians = degrees * kDegToRad;
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::mat3 basis = glm::mat3_cast(rotation);
    const Vector3 forward = basis[2];
    const float level = std::hypot(forward.x, forward.z);

    // Undoes FromEuler: forward.y is minus the sine of the pitch, and `level` its cosine, never
    // negative, so pitch stays within a quarter turn of level.
    Vector3 radians{std::atan2(-forward.y, level), 0.0f, 0.0f};
    if (level > 1e-4f) {
        radians.y = std::atan2(forward.x, forward.z);
        radians.z = std::atan2(basis[0].y, basis[1].y);
    } else {
        // Looking straight up or down, yaw and roll are the same turn: call all of it yaw.
        radians.y = std::atan2(-basis[0].z, basis[0].x);
    }
    const auto wrap = [](float angle) {
        // A negative angle gains a full turn, but rounding noise just below 0 stays near 0 instead
        // of jumping to 360.
        return angle < -1e-6f ? angle * kRadToDeg + 360.0f : std::abs(angle) * kRadToDeg;
    };
    return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = Normalized(axis);
    return unit == kZero ? kIdentity : glm::angleAxis(degrees * kDegToRad, unit);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == kZero)
        return kIdentity;
    // Zero when `up` is parallel to `forward`; no roll can be derived then, so the shortest turn
    // from kForward is used.
    const Vector3 x = Normalized(Cross(up, z));
    if (x == kZero)
        return FromToRotation(kForward, z);
    return glm::quat_cast(glm::mat3(x, Cross(z, x), z));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 start = Normalized(from);
    const Vector3 end = Normalized(to);
    if (start == kZero || end == kZero)
        return kIdentity;
    const float cosine = Dot(start, end);
    // Near opposite directions both 1 + cosine and the cross product vanish, so a half turn about
    // some perpendicular takes over.
    if (cosine < -1.0f + 1e-6f)
        return AngleAxis(180.0f, Perpendicular(start));
    // Normalising this yields the half angle without trigonometry: at 90 degrees w and the cross
    // product are both 1 long, and each becomes 0.707.
    return Normalized(Quaternion(1.0f + cosine, Cross(start, end)));
}

Quaternion Normalized(Quaternion rotation) {
    return glm::normalize(rotation);
}

float Angle(Quaternion a, Quaternion b) {
    const Quaternion turn = Inverse(a) * b;
    // A quaternion and its negative are the same rotation; the absolute w picks the shorter turn,
    // 0..180.
    return 2.0f * std::atan2(Length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

Quaternion Lerp(Quaternion from, Quaternion to, float t) {
    const float share = Clamp01(t);
    // The sign flips `to` when it lies in the opposite half, so the blend takes the shorter way.
    return Normalized(from * (1.0f - share) + to * (share * Sign(glm::dot(from, to))));
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return Normalized(glm::slerp(from, to, Clamp01(t)));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Equal rotations return here for a maxDegrees of 0, before the division by their angle.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 basis = glm::mat3_cast(rotation);
    // Scaling the columns of the rotation stretches along the object's own axes, before it is
    // turned.
    return {Vector4(basis[0] * scale.x, 0.0f), Vector4(basis[1] * scale.y, 0.0f), Vector4(basis[2] * scale.z, 0.0f),
            Vector4(position, 1.0f)};
}
