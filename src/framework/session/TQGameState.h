#pragma once

#include <vector>

#include "framework/players/TQPlayerState.h"
#include "framework/replication/TQReplicatedBehaviour.h"

namespace TQ_GameplayFramework {

/// The flags of a game that every participant must agree on. Its owner runs the start handshake; on the client of a
/// match it acts on what the host sends.
class TQGameState : public TQReplicatedBehaviour {
public:
    static void Describe(TypeBuilder<TQGameState>& type);

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void Tick() override;

    virtual void OnPawnReplicationUpdate(float travelTime, const Table& updatedVars);
    void SkipCinematicAllPlayers();
    void UnlockAllInput();

    double ElapsedGameMinutes() const { return ElapsedGameTime / 60.0; }
    double TimeRemainingMinutes() const { return TimeRemaining / 60.0; }

    std::vector<Handle<TQPlayerState>> PlayerStates;
    bool MatchInProgress = false; ///< from the spawning of the pawns to the exit
    bool WaitingToStart = true;
    bool GameOver = false;
    bool GameExiting = false;
    bool GamePaused = false;
    bool AllPlayersReady = false; ///< the countdown has begun
    bool GameStartUnlock = false; ///< the countdown is over
    bool SkipGameIntro = false;
    double ElapsedGameTime = 0.0; ///< seconds
    double TimeRemaining = 0.0;   ///< seconds
    bool TimeRunOut = false;
    float StartCountdownTimer = 4.0f; ///< seconds

private:
    bool CanSkipIntro() const;
    void ScheduleIntroSkip();
    void StopUnfinishedLocalPlayers();

    bool m_areAllPlayersReady = false;
    bool m_isCutsceneSkipped = false; ///< the countdown is waiting for the cinematics to end
};

} // namespace TQ_GameplayFramework
