#pragma once

#include <functional>
#include <string>

#include "engine/core/Json.h"

/// A builder turns a compact description into an ordinary object description (see Scenes.h), which may carry the meshes
/// and textures that it made. Content asks for one with `"build": {"course": ARGUMENT}`, and may change the result just
/// as it would change a template that it extends.
///
/// A builder may run on a loading thread: it can load and make assets, but must not touch the scene. It reports a bad
/// description by throwing ContentError.
namespace ObjectBuilders {

void Register(std::string name, std::function<Json(const Json& argument)> build);

/// Resolves every "extends" and "build" in a description.
Json Expand(Json description);

} // namespace ObjectBuilders
