/*
 * Moves its object along a curve as time passes. FollowSpline resets the clock and places the
 * object at the start, then Tick adds up the time and MoveTo turns the elapsed share into a
 * position and a heading.
 */
#include "framework2/camera/SplineFollower.h"

namespace TQGameplay {

void SplineFollower::Describe(TypeBuilder<SplineFollower>& type) {
    type.Name("TQGameplay.SplineFollower").Base<Component>();
    type.Field("points", &SplineFollower::m_points);
    type.Field("duration", &SplineFollower::m_duration);
}

void SplineFollower::FollowSpline() {
    m_elapsed = 0.0f;
    // MoveTo needs two points, and Tick divides by the duration, so neither runs unless both
    // conditions hold.
    m_isMoving = m_points.size() >= 2 && m_duration > 0.0f;
    if (m_isMoving)
        MoveTo(0.0f);
}

void SplineFollower::Tick() {
    if (!m_isMoving)
        return;
    m_elapsed += Time::Delta();
    m_isMoving = m_elapsed < m_duration;
    // Runs even in the tick that ends the motion, and the clamp then puts the object exactly at
    // the end.
    MoveTo(Clamp01(m_elapsed / m_duration));
}

// A Catmull-Rom curve, with the end points counted twice.
void SplineFollower::MoveTo(float share) {
    const int last = static_cast<int>(m_points.size()) - 1;
    const float along = share * static_cast<float>(last);
    // With four points and a share of 1, `along` is 3, but the last stretch is number 2. The limit
    // gives stretch 2 with `t` at 1, which is the last point.
    const int stretch = std::min(FloorToInt(along), last - 1);
    const float t = along - static_cast<float>(stretch);
    const auto point = [&](int offset) { return m_points[Clamp(stretch + offset, 0, last)]; };

    const Vector3 chord = point(1) - point(0);
    const Vector3 startTangent = (point(1) - point(-1)) / 2.0f;
    const Vector3 endTangent = (point(2) - point(0)) / 2.0f;
    const Vector3 square = 3.0f * chord - 2.0f * startTangent - endTangent;
    const Vector3 cube = startTangent + endTangent - 2.0f * chord;

    const Vector3 position = point(0) + t * (startTangent + t * (square + t * cube));
    // The derivative of the position by `t`, and so the direction of travel.
    const Vector3 heading = startTangent + t * (2.0f * square + 3.0f * t * cube);
    GetTransform().SetPose(position, LookRotation(heading));
}

} // namespace TQGameplay
