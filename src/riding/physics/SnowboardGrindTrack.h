#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "framework/level/RailShape.h"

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

    void OnCreate() override;

    GrindTrackPoint GetClosestPointAlongTrack(Vector3 position);
    const TQ_GameplayFramework::RailShape& Shape() const { return m_shape; }

private:
    std::vector<Vector3> m_trackPoints;
    TQ_GameplayFramework::RailShape m_shape;
};

} // namespace TQ_SnowboardGame
