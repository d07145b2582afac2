#pragma once

#include "engine/core/Math.h"

/// Shapes a stick before it drives the rider. The pad and the touch stick share these, so that both feel alike.
namespace InputAdjustments {

/// Stretches the unit disc over the unit square, so that a full diagonal push gives all of both axes.
Vector2 ProjectCircularToSquare(Vector2 stick);

/// Zero within the dead zone, then rising from zero so that a full push still gives 1.
float Deadzone(float value, float size);
Vector2 AxialDeadzone(Vector2 stick, Vector2 size);
Vector2 RadialDeadzone(Vector2 stick, float size);

/// Raises the size to the power, and keeps the sign or the direction.
float Curve(float value, float power);
Vector2 AxialCurve(Vector2 stick, Vector2 power);
Vector2 RadialCurve(Vector2 stick, float power);

} // namespace InputAdjustments
