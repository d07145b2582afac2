/*
 * Turns a world-to-clip matrix into six planes and rejects shapes that lie wholly behind one of
 * them. Both tests measure signed distances in world units, which relies on the constructor's unit
 * normals.
 */
#include "engine/render/Frustum.h"

Frustum::Frustum(const Matrix4& worldToClip) {
    const Matrix4 rows = glm::transpose(worldToClip);
    // A point is inside when -w <= x, y, z <= w in clip space. Each bound is a sum or difference
    // of two rows: x >= -w gives rows[3] + rows[0].
    m_planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    for (Vector4& plane : m_planes)
        plane /= Length(Vector3(plane));
}

bool Frustum::Intersects(const Bounds& bounds) const {
    if (bounds.IsEmpty())
        return false;
    const Vector3 center = bounds.Center();
    const Vector3 extents = bounds.max - center;
    // The box reaches |normal| · extents along a normal: for extents (1, 1, 1) and normal (0.6,
    // 0.8, 0) that is 1.4, so a centre 1.5 behind the plane is out, and one 1.3 behind is in.
    return std::ranges::none_of(m_planes, [&](const Vector4& plane) {
        const Vector3 normal(plane);
        return Dot(normal, center) + plane.w < -Dot(glm::abs(normal), extents);
    });
}

bool Frustum::Intersects(Vector3 center, float radius) const {
    return std::ranges::none_of(m_planes,
                                [&](const Vector4& plane) { return Dot(Vector3(plane), center) + plane.w < -radius; });
}
