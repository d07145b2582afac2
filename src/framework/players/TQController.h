#pragma once

#include "framework/session/TQFrameworkBehaviour.h"
#include "framework/table/Table.h"

namespace TQ_GameplayFramework {

class TQCameraManager;
class TQHUD;
class TQPawn;
class TQPlayerInfo;
class TQPlayerState;

/// Drives a pawn for one player in one game, and holds that player's HUD and camera.
class TQController : public TQFrameworkBehaviour {
public:
    static void Describe(TypeBuilder<TQController>& type);

    void OnActivate() override;
    void OnDeactivate() override;
    void Tick() override;

    /// Each frame, after the timers.
    virtual void UpdateInput() {}
    virtual void BindInput() {}
    virtual void UnbindInput() {}
    virtual void LockInput() { isInputLocked = true; }
    virtual void UnlockInput() { isInputLocked = false; }
    bool IsInputLocked() const { return isInputLocked; }

    virtual void Posess(TQPawn& pawn);
    virtual void UnPosess();
    /// After received data has been written into the pawn.
    virtual void OnPawnReplicationUpdate(float /*travelTime*/, const Table& /*updatedVars*/) {}
    void OnQueuePawn() { m_isPawnQueued = true; }
    bool IsPawnQueued() const { return m_isPawnQueued; }
    void OnLeaveGame();

    // Each of these may be null.
    TQPawn* Pawn() const;
    TQPlayerState* PlayerState() const;
    TQPlayerInfo* PlayerInfo() const;
    TQHUD* HUD() const;
    TQCameraManager* CameraManager() const;

    void SetPlayerState(TQPlayerState* player);
    void SetCameraManager(TQCameraManager* cameraManager);
    void SetHud(TQHUD* hud);

    Event<TQPawn&> OnPawnPosess;   ///< after taking the pawn
    Event<TQPawn&> OnPawnUnposess; ///< before letting it go
    bool HadInitialSpawn = false;
    bool RequiresPawnRespawn = false; ///< a request to the game, which clears it
    bool isInputLocked = false;

private:
    Handle<TQPlayerState> m_playerState;
    Handle<TQPawn> m_pawn;
    Handle<TQHUD> m_hud;
    Handle<TQCameraManager> m_cameraManager;
    bool m_isPawnQueued = false;
};

} // namespace TQ_GameplayFramework
