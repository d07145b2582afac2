#include "framework/session/TQGameState.h"

#include "framework/players/TQHUD.h"
#include "framework/session/TQGame.h"
#include "framework/session/TQWorldInfo.h"

namespace TQ_GameplayFramework {

namespace {

constexpr float kIntroSkipDelay = 0.25f; ///< seconds

TQHUD* HudOf(const TQPlayerState& player) {
    return player.Controller ? player.Controller->HUD() : nullptr;
}

} // namespace

void TQGameState::Describe(TypeBuilder<TQGameState>& type) {
    type.Name("TQ_GameplayFramework.TQGameState").Base<TQReplicatedBehaviour>();
    type.Field("MatchInProgress", &TQGameState::MatchInProgress, kReliable);
    type.Field("WaitingToStart", &TQGameState::WaitingToStart, kReliable);
    type.Field("GameOver", &TQGameState::GameOver, kReliable);
    type.Field("GameExiting", &TQGameState::GameExiting, kReliable);
    type.Field("GamePaused", &TQGameState::GamePaused, kReliable);
    type.Field("AllPlayersReady", &TQGameState::AllPlayersReady, kReliable);
    type.Field("GameStartUnlock", &TQGameState::GameStartUnlock, kReliable);
    type.Field("SkipGameIntro", &TQGameState::SkipGameIntro, kReliable);
    type.Field("ElapsedGameTime", &TQGameState::ElapsedGameTime, kReliable);
    type.Field("TimeRemaining", &TQGameState::TimeRemaining, kReliable);
    type.Field("TimeRunOut", &TQGameState::TimeRunOut, kReliable);
    type.Field("StartCountdownTimer", &TQGameState::StartCountdownTimer);
    type.Method("SkipCinematicAllPlayers", &TQGameState::SkipCinematicAllPlayers);
}

void TQGameState::OnCreate() {
    TQReplicatedBehaviour::OnCreate();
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
    if (!IsOwner())
        return;

    if (!m_areAllPlayersReady && CanSkipIntro()) {
        m_areAllPlayersReady = true;
        m_isCutsceneSkipped = true;
        SkipGameIntro = true;
        ScheduleIntroSkip();
    }
    const auto isCinematic = [](const Handle<TQPlayerState>& player) { return player->isCinematic; };
    if (m_isCutsceneSkipped && std::ranges::none_of(PlayerStates, isCinematic)) {
        m_isCutsceneSkipped = false;
        WorldInfo()->ActiveGame()->BeginStartCountdownGameTimer(StartCountdownTimer);
        AllPlayersReady = true;
    }
}

bool TQGameState::CanSkipIntro() const {
    return std::ranges::all_of(PlayerStates, [](const auto& player) { return player->isLoadedIntoGame; }) &&
           std::ranges::any_of(PlayerStates, [](const auto& player) { return player->isReadyToPlay; });
}

void TQGameState::ScheduleIntroSkip() {
    CallAfter(kIntroSkipDelay, "SkipCinematicAllPlayers");
}

void TQGameState::SkipCinematicAllPlayers() {
    for (const Handle<TQPlayerState>& player : PlayerStates) {
        if (TQHUD* hud = HudOf(*player)) {
            hud->SkipCinematic();
            player->DisableFieldsAlwaysSend();
        }
    }
}

void TQGameState::UnlockAllInput() {
    for (const Handle<TQPlayerState>& player : PlayerStates)
        player->Controller->UnlockInput();
}

void TQGameState::OnPawnReplicationUpdate(float travelTime, const Table& updatedVars) {
    const auto wasJustSet = [&](std::string_view name, bool flag) { return flag && updatedVars.Contains(name); };

    // The host's countdown began that long ago, and the two should end together.
    const bool countdownBegan = wasJustSet("AllPlayersReady", AllPlayersReady);
    if (countdownBegan)
        StartCountdownTimer -= travelTime;

    const TQWorldInfo& world = *WorldInfo();
    TQGame* game = world.ActiveGame();
    if (!game || !world.HasNetworkConnected() || world.NetMode() != eNetworkMode::Client)
        return;

    if (countdownBegan)
        game->BeginStartCountdownGameTimer(StartCountdownTimer);
    if (wasJustSet("GameStartUnlock", GameStartUnlock))
        UnlockAllInput();
    if (wasJustSet("SkipGameIntro", SkipGameIntro))
        ScheduleIntroSkip();
    if (wasJustSet("GameOver", GameOver))
        game->EndGame();
    if (wasJustSet("TimeRunOut", TimeRunOut))
        StopUnfinishedLocalPlayers();
}

void TQGameState::StopUnfinishedLocalPlayers() {
    for (const Handle<TQPlayerState>& player : PlayerStates) {
        if (player->hasFinished || player->hasCompletedTrack || player->PlayerInfo->IsRemote())
            continue;
        if (TQHUD* hud = HudOf(*player))
            hud->ClearScore();
        player->hasFinished = true;
        player->Score = 0;
    }
}

} // namespace TQ_GameplayFramework
