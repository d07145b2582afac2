/*
 * Swaps the game mode, queues the tutorial as the pending game and only then switches the given
 * screen to the tutorial scene.
 */
#include "ui/screens/TutorialStart.h"

#include "framework/quality/LowResScenes.h"
#include "framework/session/TQWorldInfo.h"
#include "gamedata/SnowboardConst.h"
#include "ui/screens/UIController.h"

namespace TQ_SnowboardGame::UI {

void StartTutorial(UIController& screen) {
    // Coming from Quickplay, PRE_TUTORIAL_GAME_MODE ends as Quickplay and GAME_MODE as Tutorial.
    SnowboardConst::PRE_TUTORIAL_GAME_MODE = std::exchange(SnowboardConst::GAME_MODE, eSnowboardGameMode::Tutorial);
    TQWorldInfo::Instance()->SetPendingGame(TQGameStartInfo{.GameModePrefab = "SnowboardTutorialGame",
                                                            .GameOverScene = SnowboardConst::MAIN_MENU,
                                                            .GameQuitScene = SnowboardConst::MAIN_MENU});
    screen.SwitchTo(SceneForThisDevice(SnowboardConst::TUTORIAL));
}

} // namespace TQ_SnowboardGame::UI
