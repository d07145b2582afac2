#include "framework/session/LoadingScreen.h"

#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"

namespace TQ_GameplayFramework {
namespace {

class LoadingScreenCover : public System {
public:
    static LoadingScreenCover& Get() { return Engine::Get<LoadingScreenCover>(); }

    /// After every device has been read: a frame's press is hidden before anything below has heard it. A dialog of the
    /// system's over the loading screen reads its own captured input, and must not be kept from it.
    void DispatchInput() override {
        if (shown > 0 && !Input::IsCaptured())
            Input::NewContext();
    }

    int shown = 0;
};

} // namespace

void LoadingScreen::Describe(TypeBuilder<LoadingScreen>& type) {
    type.Name("TQ_GameplayFramework.LoadingScreen").Base<TQFrameworkBehaviour>();
    type.Method(TQFrameworkConst::EVENT_GAMEINITIALIZE, &LoadingScreen::OnGameInitialize);
}

void LoadingScreen::OnActivate() {
    TQFrameworkBehaviour::OnActivate();
    ++LoadingScreenCover::Get().shown;
}

void LoadingScreen::OnDeactivate() {
    TQFrameworkBehaviour::OnDeactivate();
    if (!Engine::IsShuttingDown())
        --LoadingScreenCover::Get().shown;
}

void LoadingScreen::ClearLoadingScreens() {
    for (const LoadingScreen* screen : Scenes::FindComponents<LoadingScreen>())
        screen->GetObject().Destroy();
    Resources::UnloadUnused();
}

} // namespace TQ_GameplayFramework
