#pragma once

#include "engine/scene/Component.h"

namespace TQ_SnowboardGame::UI {

/// Sends a message in every frame in which the screen is touched or a key is held.
class TouchToSkip : public Component {
public:
    static void Describe(TypeBuilder<TouchToSkip>& type);

    void Tick() override;
    void Skip();

    Handle<SceneObject> targetListener;
    std::string targetMessage;
};

} // namespace TQ_SnowboardGame::UI
