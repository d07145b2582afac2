#pragma once

#include "framework2/camera/TQCameraManager.h"
#include "framework2/players/TQPawn.h"
#include "framework2/players/TQPlayerState.h"

namespace TQGameplay {

class TQHUD;

/// Drives a pawn for one player in one game, and holds that player's HUD and camera.
class TQController : public TQFrameworkBehaviour {
public:
    static void Describe(TypeBuilder<TQController>& type);

    void OnActivate() override;
    void OnDeactivate() override;
    void Tick() override;

    // The hooks.
    virtual void UpdateInput() {}
    virtual void BindInput() {}
    virtual void UnbindInput() {}
    virtual void OnPawnReplicationUpdate(float /*travelTime*/, const Table& /*updatedVars*/) {}

    /// Does not let go of an earlier pawn.
    virtual void Posess(TQPawn& pawn);
    virtual void UnPosess();
    virtual void LockInput() { isInputLocked = true; }
    virtual void UnlockInput() { isInputLocked = false; }
    void OnQueuePawn() { m_isPawnQueued = true; }
    bool IsPawnQueued() const { return m_isPawnQueued; }

    // Each of these may be null.
    TQPawn* Pawn() const { return m_pawn; }
    TQPlayerState* PlayerState() const { return m_playerState; }
    TQPlayerInfo* PlayerInfo() const { return m_playerState ? m_playerState->PlayerInfo.get() : nullptr; }
    TQCameraManager* CameraManager() const { return m_cameraManager; }
    TQHUD* HUD() const;

    void SetPlayerState(TQPlayerState* player) { m_playerState = player; }
    // These two also tell their argument whose it is.
    void SetCameraManager(TQCameraManager* cameraManager);
    void SetHud(TQHUD* hud);

    Event<TQPawn&> OnPawnPosess;   ///< after taking the pawn
    Event<TQPawn&> OnPawnUnposess; ///< before letting it go
    bool isInputLocked = false;
    bool RequiresPawnRespawn = false; ///< a request that the derived game serves and clears

    // For derived games.
    bool HadInitialSpawn = false;
    bool isSpawningInTutorial = true;
    bool isInTutorial = false;

protected:
    void OnLeaveGame();

private:
    void ForEachPawnViewpoint(void (TQCameraManager::*change)(TQCameraViewpoint*)) const;

    Handle<TQPlayerState> m_playerState;
    Handle<TQPawn> m_pawn;
    Handle<TQHUD> m_hud;
    Handle<TQCameraManager> m_cameraManager;
    bool m_isPawnQueued = false;
};

} // namespace TQGameplay
