#pragma once

#include "engine/scene/Component.h"
#include "gamedata/Namespace.h"

namespace TQ_SnowboardGame {

/// Hides the animated crowd under it, except at Ultra.
class SnowboardCrowdSpawner : public Component {
public:
    static void Describe(TypeBuilder<SnowboardCrowdSpawner>& type);

    void OnBegin() override;
};

} // namespace TQ_SnowboardGame
