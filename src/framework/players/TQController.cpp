/*
 * Links one player's pawn, HUD, camera manager and player state for the length of a game. Posess
 * hands the pawn's viewpoints to the camera manager and listens for its replication updates;
 * UnPosess undoes both. The player state and the camera manager have to be set before Posess,
 * which uses them to work out the pawn's authority and to register its viewpoints. Input is bound
 * only between activation and deactivation.
 */
#include "framework/players/TQController.h"

#include "framework/camera/TQCameraManager.h"
#include "framework/camera/TQPawnViewpoint.h"
#include "framework/players/TQHUD.h"
#include "framework/players/TQPlayerState.h"

namespace TQ_GameplayFramework {

void TQController::Describe(TypeBuilder<TQController>& type) {
    type.Name("TQ_GameplayFramework.TQController").Base<TQFrameworkBehaviour>();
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

// The pawn asks this controller for PlayerInfo() inside OnPosess, so m_pawn and the player state
// are in place by then. The event comes last, when listeners can rely on the whole link.
void TQController::Posess(TQPawn& pawn) {
    m_isPawnQueued = false;
    m_pawn = &pawn;
    pawn.OnPosess(*this);
    if (m_cameraManager) {
        for (const Handle<TQPawnViewpoint>& viewpoint : pawn.Viewpoints())
            m_cameraManager->AddViewpoint(*viewpoint);
    }
    pawn.OnReplicationDataUpdated.Subscribe(this, &TQController::OnPawnReplicationUpdate);
    OnPawnPosess.Raise(pawn);
}

// Does nothing, and raises nothing, without a pawn. Listeners are told first, while Pawn() and the
// pawn's own controller are still set.
void TQController::UnPosess() {
    TQPawn* pawn = m_pawn;
    if (!pawn)
        return;
    OnPawnUnposess.Raise(*pawn);
    if (m_cameraManager) {
        for (const Handle<TQPawnViewpoint>& viewpoint : pawn->Viewpoints())
            m_cameraManager->RemoveViewpoint(*viewpoint);
    }
    pawn->OnReplicationDataUpdated.Unsubscribe(this);
    pawn->OnUnposess();
    m_pawn = nullptr;
}

// The pawn is released before the camera manager is destroyed, because UnPosess still has to take
// the viewpoints out of it.
void TQController::OnLeaveGame() {
    UnPosess();
    if (m_cameraManager)
        m_cameraManager->GetObject().Destroy();
    if (m_hud)
        m_hud->GetObject().Destroy();
}

TQPawn* TQController::Pawn() const {
    return m_pawn;
}

TQPlayerState* TQController::PlayerState() const {
    return m_playerState;
}

// Null without a player state, and also when the state has no player info yet.
TQPlayerInfo* TQController::PlayerInfo() const {
    return m_playerState ? m_playerState->PlayerInfo.get() : nullptr;
}

TQHUD* TQController::HUD() const {
    return m_hud;
}

TQCameraManager* TQController::CameraManager() const {
    return m_cameraManager;
}

void TQController::SetPlayerState(TQPlayerState* player) {
    m_playerState = player;
}

void TQController::SetCameraManager(TQCameraManager* cameraManager) {
    m_cameraManager = cameraManager;
}

void TQController::SetHud(TQHUD* hud) {
    m_hud = hud;
    if (hud)
        hud->SetController(this);
}

} // namespace TQ_GameplayFramework
