#pragma once

#include "engine/render/renderers/TrailRendererBase.h"

namespace TQ_SnowboardGame {

/// A trail point with a width of its own, and the sun's direction as the trail's material wants it.
struct SnowTrailPoint : TrailPoint {
    SnowTrailPoint(float pointWidth, Vector3 normal) : TrailPoint{.forward = normal, .width = pointWidth} {}

    // The trail stores plain points, so these are views of the room that it leaves for subclasses.
    static float PointWidth(const TrailPoint& point) { return point.width; }
    static Vector3 LocalSunDirection(const TrailPoint& point) { return point.tint; }
};

} // namespace TQ_SnowboardGame
