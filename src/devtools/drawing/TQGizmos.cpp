/*
 * Builds arrows and cubes out of single gizmo lines, and passes spheres on to the engine. Callers
 * must be in a debug drawing pass.
 */
#include "devtools/drawing/TQGizmos.h"

#include "engine/render/Gizmos.h"

namespace TQPlugin::TQUtilities {
namespace {

constexpr Color kYellow{1.0f, 0.92f, 0.02f};
// The head reaches beyond the shaft: with a unit direction and length 5, the shaft ends at 5 and
// the head's point is at 6.
constexpr float kHeadShare = 0.2f;

void DrawCube(Vector3 center, float edge, Color color) {
    const Vector3 halves[] = {kRight * edge / 2.0f, kUp * edge / 2.0f, kForward * edge / 2.0f};
    // Each axis gives the four edges that run along it, one through each sign combination of the
    // other two half edges, which makes 12 in all.
    for (int axis = 0; axis < 3; ++axis) {
        const Vector3 across = halves[(axis + 1) % 3];
        const Vector3 up = halves[(axis + 2) % 3];
        for (const Vector3& corner : {across + up, across - up, -across + up, -across - up})
            Gizmos::Line(center + corner - halves[axis], center + corner + halves[axis], color);
    }
}

} // namespace

void TQGizmos::DrawArrow(Vector3 position, Vector3 direction, float length, Color shaft) {
    if (direction == kZero) {
        // The edge swings between 0 and twice the length.
        DrawCube(position, (std::sin(Time::Now()) + 1.0f) * length, shaft);
        return;
    }
    const Vector3 tip = position + direction * length;
    const Vector3 point = tip + direction * length * kHeadShare;
    const Vector3 side{direction.x, direction.z, -direction.y};
    Gizmos::Line(position, tip, shaft);
    Gizmos::Line(tip + side, point, kYellow);
    Gizmos::Line(tip - side, point, kYellow);
}

void TQGizmosSphere::Draw() const {
    Gizmos::Sphere(Position, Radius, Color);
}

} // namespace TQPlugin::TQUtilities
