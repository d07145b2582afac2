#pragma once

#include "engine/scene/Component.h"

namespace TQ_SnowboardGame::UI {

/// Fills in a row of the achievements screen, once: its toggle "MARK", whose first state stands for done, and its
/// labels "REWARD" and "TEXT". Any of them may be missing.
class SnowboardAchievementInfoUpdater : public Component {
public:
    static void Describe(TypeBuilder<SnowboardAchievementInfoUpdater>& type);

    void OnBegin() override;

    Handle<SceneObject> achievement;
};

} // namespace TQ_SnowboardGame::UI
