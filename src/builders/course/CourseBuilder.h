#pragma once

#include "engine/core/Json.h"

/// From a course's description (docs/courses.md) to the description of its whole scene. Throws ContentError.
Json BuildCourse(const Json& description);
