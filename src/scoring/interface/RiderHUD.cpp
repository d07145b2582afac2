/*
 * Runs the HUD's share of the intro and of respawning, without any visuals. The end of the last
 * cinematic shot marks the player as ready; SkipCinematic then closes the intro and raises
 * OnCinematicOver.
 */
#include "scoring/interface/RiderHUD.h"

#include "framework/camera/TQCinematicViewpoint.h"
#include "framework/level/TQSpawnPoint.h"
#include "riding/SnowboardPawn.h"
#include "scoring/session/SnowboardGame.h"
#include "scoring/session/SnowboardPlayerState.h"

namespace TQ_SnowboardGame {

void RiderHUD::Describe(TypeBuilder<RiderHUD>& type) {
    type.Name("TQ_SnowboardGame.RiderHUD").Base<TQHUD>();
}

void RiderHUD::OnActivate() {
    TQHUD::OnActivate();
    TQCinematicViewpoint::OnLastCinematicViewpointEnd.Subscribe(this, &RiderHUD::ReadyToSkipCinematic);
}

void RiderHUD::OnDeactivate() {
    TQHUD::OnDeactivate();
    TQCinematicViewpoint::OnLastCinematicViewpointEnd.Unsubscribe(this);
}

void RiderHUD::ReadyToSkipCinematic() {
    if (SnowboardPlayerState* player = SnowboardPlayerState::Of(Controller()))
        player->isReadyToPlay = true;
}

void RiderHUD::SkipCinematic() {
    ReadyToSkipCinematic();
    EndCinematic();
}

void RiderHUD::EndCinematic() {
    SnowboardPlayerState* player = SnowboardPlayerState::Of(Controller());
    // The player is tested first, so without one the flag stays set and a later call can still
    // raise the event. The exchange keeps a repeated call from raising it twice.
    if (player && std::exchange(m_isHUDCinematic, false))
        OnCinematicOver.Raise(*player);
}

Routine RiderHUD::StartCountdown() {
    // Makes this a coroutine that finishes as soon as it runs, so there is nothing to wait for.
    co_return;
}

void RiderHUD::FadeInAndOutRespawn(bool isTutorial, TQSpawnPoint* spawnPoint) {
    // A tutorial without a spawn point falls back on the game's choice.
    PlaceRider(isTutorial && spawnPoint ? spawnPoint->GetSpawnInfo() : SnowboardGame::FindRespawnPoint(*Controller()));
}

void RiderHUD::PlaceRider(const TQSpawnInfo& place) {
    if (auto* pawn = dynamic_cast<SnowboardPawn*>(Controller()->Pawn())) {
        // The pose is set before the notification, so the pawn hears of the respawn when already
        // in place.
        pawn->GetTransform().SetPose(place.Position, place.Rotation);
        pawn->NotifyRespawn();
    }
}

} // namespace TQ_SnowboardGame
