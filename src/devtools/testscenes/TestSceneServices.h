#pragma once

#include "engine/scene/Component.h"

/// Comes first in every test scene. When the scene was opened without the game's start-up, it does that start-up's
/// work, so that the screens find the hub, an ad adapter and analytics that are ready.
class TestSceneServices : public Component {
public:
    static void Describe(TypeBuilder<TestSceneServices>& type);

    void OnCreate() override;
};
