#pragma once

#include <optional>

#include "drive/autopilot/Route.h"

/// The angle to a pipe's axis, in degrees, at which a rider on its flat must head for a wall to fly through a pickup
/// above it. None while no angle would come near.
///
/// `height` is the pickup's, over the middle of the flat; `pitch` is the pipe's, in degrees.
std::optional<float> AngleToPickup(CoursePlace rider, float speed, CoursePlace pickup, float height, float pitch);
