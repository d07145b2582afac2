/*
 * Small value types for areas, boxes and rays, with the arithmetic on them. Bounds grows by
 * Include from an empty state that its other methods recognise by min lying above max.
 */
#pragma once

#include <limits>

#include "engine/core/Math.h"

class Json;

/// In content: [x, y, width, height].
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static Rect FromJson(const Json& json);
    static Rect Around(Vector2 center, Vector2 size) {
        return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
    }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    // The left and bottom edges belong to the rectangle, the other two do not, so a point on the
    // edge between two neighbours is in one of them.
    bool Contains(Vector2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

/// A box along the axes. It starts empty.
struct Bounds {
    // The limits are crossed so that the first point included becomes both min and max.
    Vector3 min{std::numeric_limits<float>::max()};
    Vector3 max{std::numeric_limits<float>::lowest()};

    static Bounds Around(Vector3 center, Vector3 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    // One axis is enough, since Include moves all three. A box of a single point is not empty.
    bool IsEmpty() const { return min.x > max.x; }
    Vector3 Center() const { return (min + max) / 2.0f; }
    // Without the check, an empty box would give minus infinity.
    Vector3 Size() const { return IsEmpty() ? kZero : max - min; }
    Vector3 ClosestPoint(Vector3 point) const { return glm::clamp(point, min, max); }
    // A point that clamping leaves alone is inside, so here all the faces count.
    bool Contains(Vector3 point) const { return !IsEmpty() && ClosestPoint(point) == point; }
    void Include(Vector3 point) { Include(Bounds{point, point}); }
    void Include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    /// The smallest box along the axes that holds this one after the transformation.
    Bounds Transformed(const Matrix4& matrix) const;
};

struct Ray {
    Vector3 origin;
    Vector3 direction = kForward;

    // The distance counts in lengths of `direction`, which is not normalised here.
    Vector3 At(float distance) const { return origin + direction * distance; }
};
