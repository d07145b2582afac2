/*
 * Finds the point on the level's rails that is closest to a position. The static search first
 * picks one rail by the distance to its nodes, and only that rail's shape is then asked for the
 * exact point. With no level, no rail in reach or no point on the shape, the result is a default
 * GrindTrackPoint.
 */
#include "riding/physics/SnowboardGrindTrack.h"

#include "gamedata/SnowboardLevelInfo.h"

namespace TQ_SnowboardGame {
namespace {

/// How far outside a rail's sphere it is still looked at, in metres.
constexpr float kSearchMargin = 5.0f;

} // namespace

void SnowboardGrindTrack::Describe(TypeBuilder<SnowboardGrindTrack>& type) {
    type.Name("TQ_SnowboardGame.SnowboardGrindTrack").Base<Component>();
    type.Field("trackPoints", &SnowboardGrindTrack::m_trackPoints);
}

void SnowboardGrindTrack::OnCreate() {
    m_shape = RailShape(m_trackPoints);
}

GrindTrackPoint SnowboardGrindTrack::FindClosestPointAlongTrack(Vector3 position) {
    SnowboardGrindTrack* track = GetClosestTrack(position);
    return track ? track->GetClosestPointAlongTrack(position) : GrindTrackPoint{};
}

SnowboardGrindTrack* SnowboardGrindTrack::GetClosestTrack(Vector3 position) {
    const SnowboardLevelInfo* level = SnowboardLevelInfo::Instance();
    if (!level)
        return nullptr;

    SnowboardGrindTrack* closest = nullptr;
    // Together with the strict comparison below, this start value leaves the result null unless
    // some rail reports less than kOutOfReach. Of two rails equally near, the first in the list
    // wins.
    float closestDistance = RailShape::kOutOfReach;
    for (const SceneObject* rail : level->grindTracks) {
        // Empty entries and objects without this component are passed over.
        auto* track = rail ? rail->GetComponent<SnowboardGrindTrack>() : nullptr;
        if (!track)
            continue;
        const float distance = track->m_shape.NodeDistanceWithin(kSearchMargin, position);
        if (distance < closestDistance) {
            closest = track;
            closestDistance = distance;
        }
    }
    return closest;
}

GrindTrackPoint SnowboardGrindTrack::GetClosestPointAlongTrack(Vector3 position) {
    const std::optional<RailPoint> point = m_shape.ClosestPoint(position);
    if (!point)
        return {};
    return {.IsValid = true,
            .AtEnd = point->AtEnd,
            .Position = point->Position,
            .Direction = point->Direction,
            .Track = this};
}

} // namespace TQ_SnowboardGame
