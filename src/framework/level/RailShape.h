#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace TQ_GameplayFramework {

struct RailPoint {
    Vector3 Position;
    Vector3 Direction; ///< of unit length, towards the rail's first node
    bool AtEnd = false;
};

/// A line through evenly spaced nodes, and the search for the place on it that is closest to a point.
class RailShape {
public:
    static constexpr float kOutOfReach = std::numeric_limits<float>::max();

    RailShape() = default;
    explicit RailShape(std::vector<Vector3> nodes);

    const std::vector<Vector3>& TrackPoints() const { return m_nodes; }
    /// Of a sphere that holds the whole rail.
    Vector3 Center() const { return m_center; }
    float Radius() const { return m_radius; }

    /// kOutOfReach without nodes.
    float ClosestNodeDistanceFromPoint(Vector3 position) const;
    /// The same, but kOutOfReach at once for a point more than `margin` outside the sphere.
    float NodeDistanceWithin(float margin, Vector3 position) const;
    /// Nothing with fewer than two nodes.
    std::optional<RailPoint> ClosestPoint(Vector3 position) const;

private:
    std::size_t ClosestSegment(Vector3 position) const;

    std::vector<Vector3> m_nodes;
    Vector3 m_center;
    float m_radius = 0.0f;
};

} // namespace TQ_GameplayFramework
