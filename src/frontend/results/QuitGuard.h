#pragma once

#include "engine/scene/Component.h"

namespace TQ_SnowboardGame::UI {

/// Goals enter the profile when they are met, and are paid for when a screen has announced them. This pays when the
/// game is closed in between: during a replay, or with achievements still queued. It lasts for the whole run.
class QuitGuard : public Component {
public:
    static void Describe(TypeBuilder<QuitGuard>& type);

    void OnCreate() override;
    void OnAppQuit() override;
};

} // namespace TQ_SnowboardGame::UI
