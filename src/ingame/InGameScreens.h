#pragma once

#include "scoring/interface/SessionScreens.h"

namespace TQ_SnowboardGame::UI {

/// Gives a ride its tutorial, its quick-play results and the trick list.
class InGameScreens : public SessionScreens {
public:
    void StartTutorial() override;
    void FailTutorialTask() override;
    void ShowQuickplayResults() override;
    SceneObject* ShowRemoteTrickList(std::function<void()> onClosed) override;
};

} // namespace TQ_SnowboardGame::UI
