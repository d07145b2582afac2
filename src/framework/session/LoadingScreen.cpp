#include "framework/session/LoadingScreen.h"

#include "engine/scene/Scenes.h"

namespace TQ_GameplayFramework {

void LoadingScreen::Describe(TypeBuilder<LoadingScreen>& type) {
    type.Name("TQ_GameplayFramework.LoadingScreen").Base<TQFrameworkBehaviour>();
    type.Method(TQFrameworkConst::EVENT_GAMEINITIALIZE, &LoadingScreen::OnGameInitialize);
}

void LoadingScreen::ClearLoadingScreens() {
    for (const LoadingScreen* screen : Scenes::FindComponents<LoadingScreen>())
        screen->GetObject().Destroy();
    Resources::UnloadUnused();
}

} // namespace TQ_GameplayFramework
