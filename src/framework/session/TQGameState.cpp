/*
 * Drives the start, intro skip and end of a game from the flags it inherits. On the owner, Tick
 * decides when to skip the intro and when to count down. On a connected client,
 * OnPawnReplicationUpdate makes the same calls from what the host has sent, and also unlocks input
 * and ends the game. Both walk Players(), which leaves out states that have gone.
 */
#include "framework/session/TQGameState.h"

#include "framework/players/TQHUD.h"
#include "framework/session/TQGame.h"
#include "framework/session/TQWorldInfo.h"

namespace TQ_GameplayFramework {

namespace {

TQHUD* HudOf(const TQPlayerState& player) {
    return player.Controller ? player.Controller->HUD() : nullptr;
}

} // namespace

void TQGameState::Describe(TypeBuilder<TQGameState>& type) {
    type.Name("TQ_GameplayFramework.TQGameState").Base<TQReplicatedBehaviour>();
    DescribeFlags(type);
    // ScheduleIntroSkip names this method by text, so the name given here and the one there must
    // stay the same.
    type.Method("SkipCinematicAllPlayers", &TQGameState::SkipCinematicAllPlayers);
}

void TQGameState::OnCreate() {
    TQReplicatedBehaviour::OnCreate();
    // The side is fixed once, on creation: a client gets a proxy, and any other mode, a game
    // without a network included, owns its state.
    const bool isClient = WorldInfo()->NetMode() == eNetworkMode::Client;
    SetNetAuthority(isClient ? eNetworkAuthority::SimulatedProxy : eNetworkAuthority::Owner);
    Log::Info("Net Authority Set {} for Game State", EnumToString(NetAuthority()));
}

void TQGameState::OnActivate() {
    TQReplicatedBehaviour::OnActivate();
    OnReplicationDataUpdated.Subscribe(this, &TQGameState::OnPawnReplicationUpdate);
}

void TQGameState::OnDeactivate() {
    TQReplicatedBehaviour::OnDeactivate();
    OnReplicationDataUpdated.Unsubscribe(this);
}

void TQGameState::Tick() {
    TickTimers();
    // Timers tick on both sides, but only the owner goes on to decide the handshake.
    if (!IsOwner())
        return;

    const std::vector<TQPlayerState*> players = Players();
    if (DecideToSkipIntro(players))
        ScheduleIntroSkip();
    TQGame* game = WorldInfo()->ActiveGame();
    if (game && DecideToCountDown(players))
        game->BeginStartCountdownGameTimer(StartCountdownTimer);
}

std::vector<TQPlayerState*> TQGameState::Players() const {
    std::vector<TQPlayerState*> players;
    for (const Handle<TQPlayerState>& player : m_players) {
        if (player)
            players.push_back(player.Get());
    }
    return players;
}

void TQGameState::ScheduleIntroSkip() {
    CallAfter(kIntroSkipDelay, "SkipCinematicAllPlayers");
}

void TQGameState::SkipCinematicAllPlayers() {
    for (TQPlayerState* player : Players()) {
        // A player without a controller or HUD is left out altogether, so DisableFieldsAlwaysSend
        // is not called for it either.
        if (TQHUD* hud = HudOf(*player)) {
            hud->SkipCinematic();
            player->DisableFieldsAlwaysSend();
        }
    }
}

void TQGameState::UnlockAllInput() {
    for (const TQPlayerState* player : Players()) {
        if (player->Controller)
            player->Controller->UnlockInput();
    }
}

void TQGameState::OnPawnReplicationUpdate(float travelTime, const Table& updatedVars) {
    const HostNews news = ReadHostNews(travelTime, updatedVars);
    TQGame* game = WorldInfo()->ActiveGame();
    if (!game || !WorldInfo()->IsConnectedClient())
        return;

    // The start first: a countdown heard with it, or after it, is then over before it shows a count.
    if (news.startUnlocked) {
        UnlockAllInput();
        game->EndStartCountdown();
    }
    if (news.countdownBegan)
        game->BeginStartCountdownGameTimer(StartCountdownTimer);
    if (news.introSkipped)
        ScheduleIntroSkip();
    if (news.gameOver)
        game->EndGame();
    if (news.timeRanOut)
        StopUnfinishedLocalPlayers();
}

// Only players of this machine who have neither finished nor completed the track lose their score.
// Setting hasFinished makes a second call pass them over.
void TQGameState::StopUnfinishedLocalPlayers() {
    for (TQPlayerState* player : Players()) {
        if (player->hasFinished || player->hasCompletedTrack || player->PlayerInfo->IsRemote())
            continue;
        if (TQHUD* hud = HudOf(*player))
            hud->ClearScore();
        player->hasFinished = true;
        player->Score = 0;
    }
}

} // namespace TQ_GameplayFramework
