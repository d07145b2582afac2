#pragma once

#include "engine/scene/Component.h"

namespace TQ_SnowboardGame {

/// Keeps the mesh on its object from being culled: for one that must be drawn wherever the camera looks, such as the
/// sky, or one that its shader moves out of its bounds.
class DontCull : public Component {
public:
    static void Describe(TypeBuilder<DontCull>& type);

    void OnActivate() override;
};

} // namespace TQ_SnowboardGame
