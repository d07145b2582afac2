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
    /// The player states that are still there, in the order in which they joined: one that has gone is never seen.
    std::vector<TQPlayerState*> Players() const;
    void AddPlayer(TQPlayerState& player) { m_players.emplace_back(&player); }

private:
    void ScheduleIntroSkip();
    void StopUnfinishedLocalPlayers();

    std::vector<Handle<TQPlayerState>> m_players;
};

} // namespace TQ_GameplayFramework
