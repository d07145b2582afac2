#pragma once

#include <vector>

#include "framework/session/GameFlags.h"
#include "framework2/players/TQPawn.h"
#include "framework2/players/TQPlayerState.h"

namespace TQGameplay {

/// The shared state of a game. Its owner runs the start handshake; a client acts on what the host sends.
class TQGameState : public TQReplicatedBehaviour, public Shared::GameFlags {
public:
    /// What TimeRemaining holds until a game with a time limit sets it.
    static constexpr double INVALID_GAME_TIME = -10800.0;

    static void Describe(TypeBuilder<TQGameState>& type);

    TQGameState() { TimeRemaining = INVALID_GAME_TIME; }

    void OnCreate() override;
    void Tick() override;
    virtual void OnPawnReplicationUpdate(float travelTime, const Table& updatedVars);

    /// Until it is false, a client has only its own idea of the time limit to show.
    bool IsAwaitingHostsTime() const;

    std::vector<Handle<TQPlayerState>> PlayerStates;
    std::vector<Handle<TQPawn>> Pawns; ///< for derived games to fill

protected:
    float m_startGameCountdownTimerSeconds = 3.0f; ///< for derived games

private:
    void ForgetDepartedPlayers();
    void SkipCinematicAllPlayers();
};

} // namespace TQGameplay
