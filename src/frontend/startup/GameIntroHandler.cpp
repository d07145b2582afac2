/*
 * Steps the main camera through the intro markers, giving each INTRO_CAM_TIME seconds. OnCreate
 * collects the markers and LateTick poses the camera from the one at camIndex.
 */
#include "frontend/startup/GameIntroHandler.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "frontend/startup/TouchToSkip.h"
#include "gamedata/SnowboardConst.h"

namespace TQ_SnowboardGame::UI {

namespace {
constexpr float kTurnDegreesPerSecond = 0.1f;
}

void GameIntroHandler::Describe(TypeBuilder<GameIntroHandler>& type) {
    type.Name("TQ_SnowboardGame.UI.GameIntroHandler").Base<Component>();
    type.Method("StartGame", &GameIntroHandler::StartGame);
}

void GameIntroHandler::OnCreate() {
    INSTANCE = this;
    GetObject().SetName(GetType().Name());
    TouchToSkip& skip = GetObject().AddComponent<TouchToSkip>();
    skip.targetListener = &GetObject();
    // Sent by name, so it must match the method registered in Describe.
    skip.targetMessage = "StartGame";

    if (const SceneObject* environment = Scenes::Find("environment")) {
        std::ranges::copy_if(environment->Children(), std::back_inserter(introGOList),
                             [](const SceneObject* child) { return child->Name().starts_with("intro_"); });
    }
    timeLeft = SnowboardConst::INTRO_CAM_TIME;
    // Places the camera at the first marker at once instead of waiting for the first frame update.
    LateTick();
}

void GameIntroHandler::LateTick() {
    timeLeft -= Time::Delta();
    if (timeLeft <= 0.0f && camIndex < introGOList.size()) {
        ++camIndex;
        timeLeft = SnowboardConst::INTRO_CAM_TIME;
    }
    Camera* camera = Camera::Main();
    // Past the last marker the camera is left alone and so keeps its final pose.
    if (!camera || camIndex >= introGOList.size() || !introGOList[camIndex])
        return;
    const Transform& marker = introGOList[camIndex]->GetTransform();
    camera->fieldOfView = SnowboardConst::INTRO_CAM_FOV;
    camera->GetTransform().SetPose(marker.Position(), marker.Rotation());
    // The turn shrinks to nothing as time runs out: 5 seconds left give 0.5 degrees. SetPose
    // starts afresh each time, so turns do not add up.
    camera->GetTransform().RotateLocal(kDown * timeLeft * kTurnDegreesPerSecond);
}

} // namespace TQ_SnowboardGame::UI
