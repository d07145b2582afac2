#pragma once

#include <array>

#include "engine/core/Shapes.h"

/// The six planes around what a projection shows.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Matrix4& worldToClip);

    /// Never false for something in view; may be true for something just off a corner.
    bool Intersects(const Bounds& bounds) const;
    bool Intersects(Vector3 center, float radius) const;

private:
    std::array<Vector4, 6> m_planes{}; ///< unit normals point inwards
};
