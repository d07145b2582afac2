/*
 * Finds the place on a chain of nodes that is nearest to a position. The constructor works out a
 * bounding sphere once, and NodeDistanceWithin uses it to turn distant positions away before
 * looping over the nodes. ClosestPoint picks one segment by its nodes, then projects onto that
 * segment alone.
 */
#include "framework/level/RailShape.h"

#include "engine/core/Shapes.h"

namespace TQ_GameplayFramework {

namespace {

// The projection is clamped to the segment: with a at x 0, b at x 10 and a point at (4, 3, 0),
// along is 4 and the result is (4, 0, 0).
Vector3 GetClosestPointOnLineSegment(Vector3 a, Vector3 b, Vector3 point) {
    const Vector3 direction = Normalized(b - a);
    const float along = Dot(direction, point - a);
    if (along <= 0.0f)
        return a;
    return along >= Distance(a, b) ? b : a + direction * along;
}

} // namespace

RailShape::RailShape(std::vector<Vector3> nodes) : m_nodes(std::move(nodes)) {
    Bounds bounds;
    for (const Vector3& node : m_nodes)
        bounds.Include(node);
    m_center = bounds.IsEmpty() ? kZero : bounds.Center();
    // Half the box's diagonal reaches its corners, so no node lies outside: a box of 6 by 8 by 0
    // gives 5.
    m_radius = Length(bounds.Size()) / 2.0f;
}

float RailShape::ClosestNodeDistanceFromPoint(Vector3 position) const {
    float closest = kOutOfReach;
    for (const Vector3& node : m_nodes)
        closest = std::min(closest, Distance(node, position));
    return closest;
}

float RailShape::NodeDistanceWithin(float margin, Vector3 position) const {
    // A position inside the widened sphere can still get a distance above margin.
    return Distance(m_center, position) > m_radius + margin ? kOutOfReach : ClosestNodeDistanceFromPoint(position);
}

std::optional<RailPoint> RailShape::ClosestPoint(Vector3 position) const {
    if (m_nodes.size() < 2)
        return std::nullopt;

    const std::size_t segment = ClosestSegment(position);
    const Vector3 lower = m_nodes[segment];
    const Vector3 upper = m_nodes[segment + 1];
    const Vector3 point = GetClosestPointOnLineSegment(lower, upper, position);
    const bool atFirst = segment == 0 && Approximately(point, lower);
    // Inner joints do not count as ends. With five nodes the last segment is 3, and 3 + 2 equals
    // 5.
    const bool atLast = segment + 2 == m_nodes.size() && Approximately(point, upper);
    return RailPoint{.Position = point, .Direction = Normalized(lower - upper), .AtEnd = atFirst || atLast};
}

// Every segment touches an even node, so with evenly spaced points the odd ones need not be searched.
std::size_t RailShape::ClosestSegment(Vector3 position) const {
    const auto distanceTo = [&](std::size_t node) { return LengthSquared(m_nodes[node] - position); };
    std::size_t nearest = 0;
    for (std::size_t node = 2; node < m_nodes.size(); node += 2) {
        if (distanceTo(node) < distanceTo(nearest))
            nearest = node;
    }
    if (nearest == 0)
        return 0;
    // Needs two nodes, which ClosestPoint checks. For nodes at x 0 to 4 and a position at 2.7,
    // node 2 is the nearest even one and node 3 beats node 1, so segment 2 is chosen.
    const bool nextIsNearer = nearest + 1 < m_nodes.size() && distanceTo(nearest + 1) < distanceTo(nearest - 1);
    return nextIsNearer ? nearest : nearest - 1;
}

} // namespace TQ_GameplayFramework
