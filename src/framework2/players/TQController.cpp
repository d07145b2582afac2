/*
 * Links a player's pawn, camera manager and HUD. Posess and UnPosess mirror each other, adding and
 * removing the pawn's viewpoints and the replication subscription. The camera manager has to be
 * set before Posess for the viewpoints to reach it, as SetCameraManager adds none.
 */
#include "framework2/players/TQController.h"

#include "framework2/players/TQHUD.h"

namespace TQGameplay {

void TQController::Describe(TypeBuilder<TQController>& type) {
    type.Name("TQGameplay.TQController").Base<TQFrameworkBehaviour>();
}

void TQController::OnActivate() {
    TQFrameworkBehaviour::OnActivate();
    BindInput();
}

void TQController::OnDeactivate() {
    TQFrameworkBehaviour::OnDeactivate();
    UnbindInput();
}

void TQController::Tick() {
    TickTimers();
    UpdateInput();
}

void TQController::Posess(TQPawn& pawn) {
    m_isPawnQueued = false;
    m_pawn = &pawn;
    pawn.OnPosess(*this);
    ForEachPawnViewpoint(&TQCameraManager::AddViewpoint);
    pawn.OnReplicationDataUpdated.Subscribe(this, &TQController::OnPawnReplicationUpdate);
    OnPawnPosess.Raise(pawn);
}

void TQController::UnPosess() {
    if (!m_pawn)
        return;
    // Listeners hear of it while the pawn is still held, and the viewpoints are removed before
    // m_pawn is cleared because ForEachPawnViewpoint reads it.
    OnPawnUnposess.Raise(*m_pawn);
    ForEachPawnViewpoint(&TQCameraManager::RemoveViewpoint);
    m_pawn->OnReplicationDataUpdated.Unsubscribe(this);
    m_pawn->OnUnposess();
    m_pawn = nullptr;
}

void TQController::ForEachPawnViewpoint(void (TQCameraManager::*change)(TQCameraViewpoint*)) const {
    if (!m_cameraManager)
        return;
    for (TQPawnViewpoint* viewpoint : m_pawn->Viewpoints())
        std::invoke(change, *m_cameraManager, viewpoint);
}

void TQController::OnLeaveGame() {
    // The pawn goes first, while the camera manager still exists to give up its viewpoints.
    UnPosess();
    for (const Component* owned : std::initializer_list<const Component*>{m_cameraManager, m_hud}) {
        if (owned)
            owned->GetObject().Destroy();
    }
}

TQHUD* TQController::HUD() const {
    return m_hud;
}

void TQController::SetCameraManager(TQCameraManager* cameraManager) {
    m_cameraManager = cameraManager;
    if (cameraManager)
        cameraManager->Controller = this;
}

void TQController::SetHud(TQHUD* hud) {
    m_hud = hud;
    if (hud)
        hud->SetController(this);
}

} // namespace TQGameplay
