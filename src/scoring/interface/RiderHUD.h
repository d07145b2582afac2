#pragma once

#include "framework/level/TQSpawnInfo.h"
#include "framework/players/TQHUD.h"
#include "gamedata/Namespace.h"

namespace TQ_GameplayFramework {
class TQSpawnPoint;
}

namespace TQ_SnowboardGame {

class SnowboardPlayerState;

/// The HUD's part in running a ride: it ends the intro and puts a fallen rider back. The HUD that players see derives
/// from this one and wraps each step in its fades and messages; by itself this one shows nothing and acts at once.
class RiderHUD : public TQHUD {
public:
    static void Describe(TypeBuilder<RiderHUD>& type);

    /// Null for a player without one.
    static RiderHUD* Of(const TQController& controller) { return dynamic_cast<RiderHUD*>(controller.HUD()); }

    static inline Event<SnowboardPlayerState&> OnCinematicOver;

    void OnActivate() override;
    void OnDeactivate() override;

    /// Tells the game that this player has seen enough of the intro. The end of its last shot does so too.
    void ReadyToSkipCinematic();
    /// The game's answer, which comes to every player at once.
    void SkipCinematic() override;

    /// Runs on the game while its StartGameTimer counts down.
    virtual Routine StartCountdown();
    /// Has the rider put back on the course: in the tutorial at the given point, otherwise where the game says.
    virtual void FadeInAndOutRespawn(bool isTutorial, TQSpawnPoint* spawnPoint);
    /// The rider has crossed the finish line.
    virtual void HideControls() {}
    /// Drops the queued messages, but for those that say the time is up or an objective is met.
    virtual void ClearMessagesForGameEnd() {}
    /// The game is over, and the level is about to go.
    virtual void FadeIn() {}

protected:
    /// Raises OnCinematicOver, once.
    void EndCinematic();
    /// Moves the rider there and tells it so.
    void PlaceRider(const TQSpawnInfo& place);
};

} // namespace TQ_SnowboardGame
