#pragma once

#include "builders/scenery/Tree.h"
#include "engine/render/renderers/DetailLevel.h"

/// A flat picture of the tree, lit as it is seen when looking downhill, that turns to face the camera.
DetailLevel MakeTreeCard(const TreeKind& kind, std::shared_ptr<Mesh> tree, const Daylight& daylight);
