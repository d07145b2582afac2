/*
 * Loads the scene that the menu helper names as current, while a small scene of its own is on
 * show. OnBegin closes an open popup, and the first Tick starts the routine that loads in the
 * background and waits frame by frame.
 */
#include "frontend/loading/DummyLoader.h"

#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "framework/session/TQWorldInfo.h"
#include "gamedata/menus/SnowboardMenuHelper.h"
#include "ui/popup/PopUpController.h"

namespace TQ_SnowboardGame::UI {

void DummyLoader::Describe(TypeBuilder<DummyLoader>& type) {
    type.Name("TQ_SnowboardGame.UI.DummyLoader").Base<Component>();
}

void DummyLoader::OnBegin() {
    if (PopUpController::IsShowing())
        PopUpController::Require().HidePopup();
}

void DummyLoader::Tick() {
    // exchange gives the old value, so only the first Tick starts the routine.
    if (!std::exchange(isLoading, true))
        StartRoutine(LoadLevelByName(SnowboardMenuHelper::Instance()->KEY_CURRENT_SCENE));
}

// The name is taken by value because the routine still needs it after its waits.
Routine DummyLoader::LoadLevelByName(std::string levelName) {
    Resources::UnloadUnused();
    Input::SetMultiTouch(true);
    const std::shared_ptr<SceneLoad> load = Scenes::LoadInBackground(levelName);
    while (!load->done)
        co_await Wait::NextFrame();

    // A load that works ends this scene. This one failed, and has said why: the player must not be left here.
    if (levelName != SnowboardConst::MAIN_MENU) {
        // The pending game and its network state are cleared before the menu loads. If the main
        // menu itself failed, it is not tried again.
        TQWorldInfo& world = *TQWorldInfo::Instance();
        world.SetPendingGame(std::nullopt);
        world.ClearNetworkInterface();
        world.RemoveRemotePlayers();
        Scenes::Load(SnowboardConst::MAIN_MENU);
    }
}

} // namespace TQ_SnowboardGame::UI
