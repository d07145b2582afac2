/*
 * Picks the rail nearest to a position, then the nearest point on that rail. A result without a
 * rail is the default GrindTrackPoint, whose IsValid is false.
 */
#include "framework2/level/TQGrindTrack.h"

namespace TQGameplay {

const TQGrindTrack* TQGrindTrack::GetClosestTrack(Vector3 position, std::span<const TQGrindTrack> tracks,
                                                  float sphereBuffer) {
    const auto distance = [&](const TQGrindTrack& track) { return track.NodeDistanceWithin(sphereBuffer, position); };
    const auto closest = std::ranges::min_element(tracks, {}, distance);
    // An empty list yields end(), and min_element still returns a rail when all are out of reach,
    // so both cases need a check before the result counts.
    return closest != tracks.end() && distance(*closest) < kOutOfReach ? &*closest : nullptr;
}

GrindTrackPoint TQGrindTrack::FindClosestPointAlongTrack(Vector3 position, std::span<const TQGrindTrack> tracks,
                                                         float sphereBuffer) {
    const TQGrindTrack* track = GetClosestTrack(position, tracks, sphereBuffer);
    return track ? track->GetClosestPointAlongTrack(position) : GrindTrackPoint{};
}

GrindTrackPoint TQGrindTrack::GetClosestPointAlongTrack(Vector3 position) const {
    const auto point = ClosestPoint(position);
    return point ? GrindTrackPoint{true, point->AtEnd, point->Position, point->Direction, this} : GrindTrackPoint{};
}

} // namespace TQGameplay
