#pragma once

#include "engine/core/Color.h"

namespace Gizmos {

// Wire shapes in world space, for Component::OnDrawDebug.

void Line(Vector3 from, Vector3 to, Color color);
/// As three rings.
void Sphere(Vector3 center, float radius, Color color);

} // namespace Gizmos
