/*
 * Builds wire shapes out of single lines, which go through Graphics::DrawLine with a shared line
 * material. In a frame that is not drawn, the material is not even looked up.
 */
#include "engine/render/Gizmos.h"

#include "engine/core/Resources.h"
#include "engine/render/Graphics.h"
#include "engine/render/assets/Material.h"

namespace Gizmos {

void Line(Vector3 from, Vector3 to, Color color) {
    if (Graphics::IsDrawing())
        Graphics::DrawLine(from, to, color, *Resources::Require<Material>("Support/Line"));
}

void Sphere(Vector3 center, float radius, Color color) {
    constexpr int kSegments = 24;
    for (const Vector3& axis : {kRight, kUp, kForward}) {
        // Each step turns the spoke by 360 / 24 = 15 degrees about the ring's axis, so a sphere
        // costs 3 * 24 = 72 lines.
        const Quaternion step = AngleAxis(360.0f / kSegments, axis);
        Vector3 spoke = Perpendicular(axis) * radius;
        for (int segment = 0; segment < kSegments; ++segment) {
            const Vector3 next = step * spoke;
            Line(center + spoke, center + next, color);
            spoke = next;
        }
    }
}

} // namespace Gizmos
