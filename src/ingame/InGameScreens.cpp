/*
 * Carries out a session's requests for screens: it creates the tutorial controller or reports a
 * failed task to it, switches on the quick-play results, and opens the trick list cut down to one
 * page.
 */
#include "ingame/InGameScreens.h"

#include "engine/scene/Scenes.h"
#include "gamedata/SnowboardConst.h"
#include "ingame/help/TrickListHandler.h"
#include "ingame/quickplay/UIResults.h"
#include "ingame/tutorial/SnowboardTutorialController.h"

namespace TQ_SnowboardGame::UI {

void InGameScreens::StartTutorial() {
    if (!SnowboardTutorialController::Instance)
        Scenes::Create("TutorialController").AddComponent<SnowboardTutorialController>();
}

void InGameScreens::FailTutorialTask() {
    if (SnowboardTutorialController::Instance)
        SnowboardTutorialController::Instance->TaskFailed();
}

void InGameScreens::ShowQuickplayResults() {
    UIResults::Instance()->GetObject().SetActive(true);
}

SceneObject* InGameScreens::ShowRemoteTrickList(std::function<void()> onClosed) {
    SceneObject& screen = SnowboardConst::ShowTrickList();
    auto* list = screen.GetComponent<TrickListHandler>();
    // Before the screen begins, since its OnBegin shows or hides the arrows by the pages left.
    list->OnlyShowPage(1);
    TrickListHandler::onTrickListDone.Subscribe(list, std::move(onClosed));
    return &screen;
}

} // namespace TQ_SnowboardGame::UI
