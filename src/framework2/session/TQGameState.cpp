/*
 * Runs the shared state of a game on both sides of the network. On the owner, Tick advances the
 * timers and decides when to skip the intro and start the countdown. On a connected client,
 * OnPawnReplicationUpdate turns the host's news into the same steps, and also unlocks input, ends
 * the game and times players out. Both sides prune PlayerStates before they use it.
 */
#include "framework2/session/TQGameState.h"

#include "framework2/players/TQHUD.h"
#include "framework2/session/TQGame.h"
#include "framework2/session/TQWorldInfo.h"

namespace TQGameplay {

namespace {

// Serves both as the described method name and as the name given to CallAfter, so the two cannot
// drift apart.
constexpr std::string_view kSkipIntro = "SkipCinematicAllPlayers";

TQHUD* HudOf(const TQPlayerState& player) {
    return player.Controller ? player.Controller->HUD() : nullptr;
}

// Leaves alone players who already have a finish state, and remote ones.
void TimeOutIfStillRiding(TQPlayerState& player) {
    if (player.PlayerFinishState() != TQPlayerState::eFinishState::NONE || player.PlayerInfo->IsRemote())
        return;
    if (TQHUD* hud = HudOf(player))
        hud->ClearScore();
    player.SetPlayerFinishState(TQPlayerState::eFinishState::TIME_OUT);
    player.Score = 0;
}

} // namespace

void TQGameState::Describe(TypeBuilder<TQGameState>& type) {
    type.Name("TQGameplay.TQGameState").Base<TQReplicatedBehaviour>();
    DescribeFlags(type);
    type.Field("StartGameCountdownTimerSeconds", &TQGameState::m_startGameCountdownTimerSeconds);
    type.Method(kSkipIntro, &TQGameState::SkipCinematicAllPlayers);
}

void TQGameState::OnCreate() {
    TQReplicatedBehaviour::OnCreate();
    const eNetworkMode mode = WorldInfo()->NetMode();
    // Without a network there is no host to wait for, so a lone game decides for itself, as a
    // server does.
    const bool decides = mode == eNetworkMode::None || mode == eNetworkMode::Server;
    SetNetAuthority(decides ? eNetworkAuthority::Owner : eNetworkAuthority::SimulatedProxy);
    Log::Info("Net Authority Set {} for Game State", EnumToString(NetAuthority()));
    OnReplicationDataUpdated.Subscribe(this, &TQGameState::OnPawnReplicationUpdate);
}

bool TQGameState::IsAwaitingHostsTime() const {
    // -10800 means no time was set. Zero counts as waiting only before GameStartUnlock; after it,
    // zero means the time is used up.
    return TimeRemaining == INVALID_GAME_TIME ||
           (Approximately(static_cast<float>(TimeRemaining), 0.0f) && !GameStartUnlock);
}

void TQGameState::Tick() {
    TickTimers();
    ForgetDepartedPlayers();
    if (IsOwner() && DecideToSkipIntro(PlayerStates))
        CallAfter(kIntroSkipDelay, kSkipIntro);
    TQGame* game = WorldInfo()->ActiveGame();
    // DecideToCountDown is not asked until a game exists to take the countdown.
    if (IsOwner() && game && DecideToCountDown(PlayerStates))
        game->BeginStartCountdownGameTimer(StartCountdownTimer);
}

void TQGameState::ForgetDepartedPlayers() {
    std::erase_if(PlayerStates, [](const Handle<TQPlayerState>& player) { return !player; });
}

void TQGameState::SkipCinematicAllPlayers() {
    // This runs after a delay, in which players may have left, and the loop dereferences each
    // handle.
    ForgetDepartedPlayers();
    for (TQPlayerState* player : PlayerStates) {
        if (TQHUD* hud = HudOf(*player)) {
            hud->SkipCinematic();
            player->DisableFieldsAlwaysSend();
        }
    }
}

void TQGameState::OnPawnReplicationUpdate(float travelTime, const Table& updatedVars) {
    const HostNews news = ReadHostNews(travelTime, updatedVars);
    TQGame* game = WorldInfo()->IsConnectedClient() ? WorldInfo()->ActiveGame() : nullptr;
    if (!game)
        return;

    ForgetDepartedPlayers();
    if (news.countdownBegan)
        game->BeginStartCountdownGameTimer(StartCountdownTimer);
    for (TQPlayerState* player : PlayerStates) {
        if (news.startUnlocked && player->Controller)
            player->Controller->UnlockInput();
    }
    if (news.introSkipped)
        CallAfter(kIntroSkipDelay, kSkipIntro);
    if (news.gameOver)
        game->EndGame();
    for (TQPlayerState* player : PlayerStates) {
        if (news.timeRanOut)
            TimeOutIfStillRiding(*player);
    }
}

} // namespace TQGameplay
