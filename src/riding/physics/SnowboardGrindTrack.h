#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace TQ_SnowboardGame {

class SnowboardGrindTrack;

/// The place on a rail that is closest to some point. By default, there is no rail near.
struct GrindTrackPoint {
    bool IsValid = false;
    bool AtEnd = false;
    Vector3 Position;
    Vector3 Direction; ///< of unit length, towards the rail's first point
    Handle<SnowboardGrindTrack> Track;
};

/// A rail: evenly spaced points in world space along its top, the first at the downhill end. The level info lists
/// the level's rails.
class SnowboardGrindTrack : public Component {
public:
    static void Describe(TypeBuilder<SnowboardGrindTrack>& type);

    /// The closest point on the nearest rail, if one is within a few metres.
    static GrindTrackPoint FindClosestPointAlongTrack(Vector3 position);
    static SnowboardGrindTrack* GetClosestTrack(Vector3 position);
    static Vector3 GetClosestPointOnLineSegment(Vector3 a, Vector3 b, Vector3 point);

    void OnCreate() override;

    GrindTrackPoint GetClosestPointAlongTrack(Vector3 position);
    float ClosestNodeDistanceFromPoint(Vector3 position) const;

    const std::vector<Vector3>& TrackPoints() const { return m_trackPoints; }
    /// Of a sphere that holds the whole rail.
    Vector3 Center() const { return m_center; }
    float Radius() const { return m_radius; }

private:
    std::size_t ClosestSegment(Vector3 position) const;

    std::vector<Vector3> m_trackPoints;
    Vector3 m_center;
    float m_radius = 0.0f;
};

} // namespace TQ_SnowboardGame
