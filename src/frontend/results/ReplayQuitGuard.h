#pragma once

#include "engine/scene/Component.h"

namespace TQ_SnowboardGame::UI {

/// A ride's goals are in the profile before its replay starts, but only the results screen pays for them. This pays
/// when the game is closed in between. It keeps its object for the whole run.
class ReplayQuitGuard : public Component {
public:
    static void Describe(TypeBuilder<ReplayQuitGuard>& type);

    void OnCreate() override;
    void OnAppQuit() override;
};

} // namespace TQ_SnowboardGame::UI
