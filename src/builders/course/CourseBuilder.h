#pragma once

#include "engine/core/Json.h"

/// From a course's description (docs/courses.md) to the description of its whole scene. Throws ContentError.
Json BuildCourse(const Json& description);

/// Takes from an expanded description the components that are not registered, for tools that run without the game.
void DropUnknownComponents(Json& object);
