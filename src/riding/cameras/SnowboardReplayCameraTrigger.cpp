/*
 * Cuts an entering rider's camera to the linked viewpoint. OnActivate() makes the object an unseen
 * trigger volume. OnVolumeEnter() then goes from the collider to the pawn, its controller and the
 * camera manager, and gives up at the first link that is missing. It hands the viewpoint its
 * target, and the viewpoint ends the shot by itself.
 */
#include "riding/cameras/SnowboardReplayCameraTrigger.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/renderers/Renderer.h"
#include "framework/players/TQController.h"
#include "framework/session/TQGame.h"
#include "framework/session/TQWorldInfo.h"
#include "riding/cameras/SnowboardCameraManager.h"

namespace TQ_SnowboardGame {

void SnowboardReplayCameraTrigger::Describe(TypeBuilder<SnowboardReplayCameraTrigger>& type) {
    type.Name("TQ_SnowboardGame.SnowboardReplayCameraTrigger").Base<Component>();
    type.Field("viewpoint", &SnowboardReplayCameraTrigger::viewpoint);
    type.Field("replayOnly", &SnowboardReplayCameraTrigger::replayOnly);
}

void SnowboardReplayCameraTrigger::OnActivate() {
    if (BoxCollider* box = GetComponent<BoxCollider>())
        box->SetTrigger(true);
    GetObject().SetLayer(Layers::Index("Ignore Raycast"));
    if (Renderer* marker = GetComponent<Renderer>())
        marker->SetEnabled(false);
}

void SnowboardReplayCameraTrigger::OnVolumeEnter(Collider& other) {
    const TQGame* game = TQWorldInfo::Instance()->ActiveGame();
    if (!game || (replayOnly && !game->IsReplay()) || !viewpoint)
        return;
    SnowboardPawn* rider = other.GetObject().GetComponentInParent<SnowboardPawn>();
    const TQController* controller = rider ? rider->Controller() : nullptr;
    auto* manager = controller ? dynamic_cast<SnowboardCameraManager*>(controller->CameraManager()) : nullptr;
    // After a change of viewpoint at 10 s, an entry at 12.5 s is ignored, while one at 13 s cuts.
    if (!manager || Time::Now() - manager->LastViewpointChangedTime() < minViewpointActiveTimeToChangeToReplayCamera)
        return;

    manager->SetReplayCycleTimer();
    // Set before the viewpoint becomes current, because UpdateViewInfo() takes its aim from
    // lookTarget.
    viewpoint->lookTarget = rider;
    manager->AddViewpoint(*viewpoint);
    manager->SetCurrentViewpoint(*viewpoint);
}

} // namespace TQ_SnowboardGame
