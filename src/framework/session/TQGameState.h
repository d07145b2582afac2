#pragma once

#include <vector>

#include "framework/players/TQPlayerState.h"
#include "framework/replication/TQReplicatedBehaviour.h"
#include "framework/session/GameFlags.h"

namespace TQ_GameplayFramework {

/// The shared state of a game. Its owner runs the start handshake; on the client of a match it acts on what the host
/// sends.
class TQGameState : public TQReplicatedBehaviour, public GameFlags {
public:
    static void Describe(TypeBuilder<TQGameState>& type);

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void Tick() override;

    virtual void OnPawnReplicationUpdate(float travelTime, const Table& updatedVars);
    void SkipCinematicAllPlayers();
    void UnlockAllInput();
    /// Drops the player states that are gone. What walks the list begins with it.
    void ForgetDepartedPlayers();

    std::vector<Handle<TQPlayerState>> PlayerStates;

private:
    void ScheduleIntroSkip();
    void StopUnfinishedLocalPlayers();
};

} // namespace TQ_GameplayFramework
