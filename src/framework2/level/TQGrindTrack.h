#pragma once

#include <span>

#include "framework/level/RailShape.h"

namespace TQGameplay {

class TQGrindTrack;

/// The place on a rail that is closest to some point. By default, there is no rail near.
struct GrindTrackPoint {
    bool IsValid = false;
    bool AtEnd = false;
    Vector3 Position;
    Vector3 Direction; ///< of unit length, towards the rail's first node
    const TQGrindTrack* Track = nullptr;
};

/// A rail as plain data. The game keeps the list of a level's rails.
class TQGrindTrack : public TQ_GameplayFramework::RailShape {
public:
    using RailShape::RailShape;

    /// The one with the nearest node, of those whose sphere is within `sphereBuffer` of the position; or null.
    static const TQGrindTrack* GetClosestTrack(Vector3 position, std::span<const TQGrindTrack> tracks,
                                               float sphereBuffer);
    static GrindTrackPoint FindClosestPointAlongTrack(Vector3 position, std::span<const TQGrindTrack> tracks,
                                                      float sphereBuffer);

    GrindTrackPoint GetClosestPointAlongTrack(Vector3 position) const;
};

} // namespace TQGameplay
