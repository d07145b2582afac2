#pragma once

#include "engine/scene/Component.h"

namespace TQ_SnowboardGame {

/// Turns the board in a menu about the world's up axis.
class SnowboardBoardRotater : public Component {
public:
    static void Describe(TypeBuilder<SnowboardBoardRotater>& type);

    void Tick() override;

    Handle<SceneObject> rotationNode;
    float rotationsPerMinute = 0.0f;
};

} // namespace TQ_SnowboardGame
