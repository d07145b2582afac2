#include "riding/physics/SnowboardGrindTrack.h"

#include "engine/core/Shapes.h"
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
    Bounds bounds;
    for (const Vector3& point : m_trackPoints)
        bounds.Include(point);
    m_center = bounds.IsEmpty() ? kZero : bounds.Center();
    m_radius = Length(bounds.Size()) / 2.0f;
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
    float closestDistance = std::numeric_limits<float>::max();
    for (const SceneObject* rail : level->grindTracks) {
        auto* track = rail ? rail->GetComponent<SnowboardGrindTrack>() : nullptr;
        if (!track || Distance(track->m_center, position) > track->m_radius + kSearchMargin)
            continue;
        const float distance = track->ClosestNodeDistanceFromPoint(position);
        if (distance < closestDistance) {
            closest = track;
            closestDistance = distance;
        }
    }
    return closest;
}

float SnowboardGrindTrack::ClosestNodeDistanceFromPoint(Vector3 position) const {
    float closest = std::numeric_limits<float>::max();
    for (const Vector3& point : m_trackPoints)
        closest = std::min(closest, Distance(point, position));
    return closest;
}

GrindTrackPoint SnowboardGrindTrack::GetClosestPointAlongTrack(Vector3 position) {
    if (m_trackPoints.size() < 2)
        return {};
    const std::size_t segment = ClosestSegment(position);
    const Vector3 lower = m_trackPoints[segment];
    const Vector3 upper = m_trackPoints[segment + 1];
    const Vector3 point = GetClosestPointOnLineSegment(lower, upper, position);

    const bool atFirst = segment == 0 && Approximately(point, lower);
    const bool atLast = segment + 2 == m_trackPoints.size() && Approximately(point, upper);
    return {.IsValid = true,
            .AtEnd = atFirst || atLast,
            .Position = point,
            .Direction = Normalized(lower - upper),
            .Track = this};
}

// Every segment touches an even node, so with evenly spaced points the odd ones need not be searched.
std::size_t SnowboardGrindTrack::ClosestSegment(Vector3 position) const {
    const auto distanceTo = [&](std::size_t node) { return LengthSquared(m_trackPoints[node] - position); };
    std::size_t nearest = 0;
    for (std::size_t node = 2; node < m_trackPoints.size(); node += 2) {
        if (distanceTo(node) < distanceTo(nearest))
            nearest = node;
    }
    if (nearest == 0)
        return 0;
    const bool nextIsNearer = nearest + 1 < m_trackPoints.size() && distanceTo(nearest + 1) < distanceTo(nearest - 1);
    return nextIsNearer ? nearest : nearest - 1;
}

Vector3 SnowboardGrindTrack::GetClosestPointOnLineSegment(Vector3 a, Vector3 b, Vector3 point) {
    const Vector3 direction = Normalized(b - a);
    const float along = Dot(direction, point - a);
    if (along <= 0.0f)
        return a;
    return along >= Distance(a, b) ? b : a + direction * along;
}

} // namespace TQ_SnowboardGame
