#pragma once

#include <vector>

#include "engine/core/Shapes.h"
#include "engine/render/assets/Texture.h"
#include "engine/scene/Component.h"

namespace TQ_SnowboardGame {

/// The one texture that all lens flares take their shapes from.
class FlareAtlas : public Component {
public:
    static void Describe(TypeBuilder<FlareAtlas>& type) {
        type.Name("TQ_SnowboardGame.FlareAtlas").Base<Component>();
        type.Field("texture", &FlareAtlas::texture);
        type.Field("shapes", &FlareAtlas::shapes);
    }

    std::shared_ptr<Texture> texture;
    std::map<std::string, Rect, std::less<>> shapes; ///< in uv
};

} // namespace TQ_SnowboardGame
