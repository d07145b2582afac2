#pragma once

#include "engine/scene/Component.h"

namespace TQ_SnowboardGame {

/// Keeps the mesh on its object from being culled: for meshes that their shader moves.
class DontCull : public Component {
public:
    static void Describe(TypeBuilder<DontCull>& type);

    void OnActivate() override;
};

} // namespace TQ_SnowboardGame
