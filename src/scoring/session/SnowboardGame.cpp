// The run, its end and its replay.

#include "scoring/session/SnowboardGame.h"

#include "engine/input/Input.h"
#include "framework/players/TQPawn.h"
#include "framework/session/TQGameState.h"
#include "framework/session/TQWorldInfo.h"
#include "gamedata/SnowboardConst.h"
#include "gamedata/SnowboardGameDatabase.h"
#include "gamedata/constants/SceneNames.h"
#include "gamedata/menus/SnowboardMenuHelper.h"
#include "riding/SnowboardPawn.h"
#include "riding/controllers/SnowboardController.h"
#include "riding/input/TQInput_Old.h"
#include "scoring/Reports.h"
#include "scoring/interface/MenuServices.h"
#include "scoring/interface/RiderHUD.h"
#include "scoring/session/RunVerdict.h"
#include "scoring/session/SnowboardPlayerState.h"
#include "scoring/session/SpawnRules.h"

namespace TQ_SnowboardGame {

namespace {

// Passes over a player who has no controller, or whose pawn is missing or of another type.
void React(const TQPlayerState& player, eWinLoseReaction reaction) {
    if (auto* pawn = player.Controller ? dynamic_cast<SnowboardPawn*>(player.Controller->Pawn()) : nullptr)
        pawn->ReactWinLose(reaction);
}

// Asked afresh at the start and at the end of a replay; a missing profile counts as no.
bool WantsVideo() {
    const SnowboardPlayerProfile* profile = SnowboardPlayerProfile::Current();
    return profile && profile->videoRecording == ToggleValue::ON;
}

} // namespace

void SnowboardGame::Describe(TypeBuilder<SnowboardGame>& type) {
    type.Name("TQ_SnowboardGame.SnowboardGame").Base<TQGame>();
    type.Field("gameMode", &SnowboardGame::m_gameMode);
    type.Field("completionExpGain", &SnowboardGame::m_completionExpGain);
    type.Field("completionExpGainMinRatio", &SnowboardGame::m_completionExpGainMinRatio);
    type.Field("completionExpGainMaxRatio", &SnowboardGame::m_completionExpGainMaxRatio);
    type.Field("maxPointsForEXP", &SnowboardGame::m_maxPointsForEXP);
    type.Field("secondsToTimeoutDuringGame", &SnowboardGame::m_secondsToTimeoutDuringGame);
    type.Method(TQFrameworkConst::EVENT_GAMEINITIALIZE, &SnowboardGame::OnGameInitialize);
    // OnGameEnd is run by this event and not by EndGame directly, so it has to cope with events
    // that come early or more than once.
    type.Method(TQFrameworkConst::EVENT_GAMEEND, &SnowboardGame::OnGameEnd);
}

SnowboardGame* SnowboardGame::Active() {
    const TQWorldInfo* world = WorldInfo();
    return world ? dynamic_cast<SnowboardGame*>(world->ActiveGame()) : nullptr;
}

// An unknown scene gives an empty string.
std::string SnowboardGame::FindLevelID(std::string_view sceneName) const {
    const SnowboardLevelDefinition* level = SnowboardGameDatabase::Instance()->GetLevelDefinationBySceneName(sceneName);
    return level ? level->id : std::string();
}

void SnowboardGame::Tick() {
    ServeRespawnRequests();
    TQGame::Tick();
    // The check comes last, so that a game which ends in the base's tick already counts as ended
    // and its match is not taken for a lost connection.
    DropSilentOpponent();
}

// Reading a request also clears it, so one request starts one fade, and it is used up even when
// the rider has no HUD. The type is tested first, which leaves the flags of other controllers as
// they were.
void SnowboardGame::ServeRespawnRequests() {
    for (TQController* controller : Controllers()) {
        // A replayed or remote rider is respawned by the poses that it receives.
        if (!dynamic_cast<SnowboardController*>(controller) || !std::exchange(controller->RequiresPawnRespawn, false))
            continue;
        if (RiderHUD* hud = RiderHUD::Of(*controller))
            hud->FadeInAndOutRespawn(false, nullptr);
    }
}

// Controllers of other types get a default spawn info.
TQSpawnInfo SnowboardGame::FindRespawnPoint(const TQController& controller) {
    const auto* rider = dynamic_cast<const SnowboardController*>(&controller);
    return rider ? FindRespawnNear(rider->PawnPosition()) : TQSpawnInfo{};
}

void SnowboardGame::SpawnDeadPawns() {
    for (TQController* controller : Controllers()) {
        if (!controller->Pawn())
            RequestPawn(*controller);
    }
}

void SnowboardGame::DropSilentOpponent() {
    // On a client the flags of the game state are the host's to set: only the end of this game itself ends the watch.
    if (m_hasDisconnected || HasEnded() || IsReplay() || !WorldInfo()->HasNetworkConnected())
        return;
    const TQGameState& state = *GameState();
    // The moment is stamped once, on the first tick that sees the start unlocked. From then on
    // IsOpponentGone applies the rules of the run instead of those of the start.
    if (state.GameStartUnlock && !m_runBeganAt)
        m_runBeganAt = Time::Now();
    if (!IsOpponentGone(state))
        return;
    // Set before the line is cut, so that neither the report nor the disconnection is repeated on
    // later ticks.
    m_hasDisconnected = true;
    Reports::OpponentDisconnected();
    WorldInfo()->MultiplayerInterface()->Disconnect();
}

bool SnowboardGame::IsOpponentGone(const TQGameState& state) const {
    const float now = Time::Now();
    if (!m_runBeganAt) {
        // Heartbeats alone keep the line open, so an opponent that never shows its rider would hold the intro for ever.
        if (now - m_loadedAt >= kSecondsToStartMatch) {
            Log::Warning("The run has not begun {} s after the level loaded", kSecondsToStartMatch);
            return true;
        }
        // Despite its name, the value is used as a moment and not as a span: subtracted from now,
        // it gives the length of the silence. Before the run any update on the line counts as a
        // sign of life, and silence matters only once the match is in progress.
        const float silence = now - TQMultiplayerInterface::timeSinceLastNetworkUpdate;
        return state.MatchInProgress && silence >= m_secondsToTimeoutDuringGame;
    }
    if (now - LastNewsOfOpponents() >= m_secondsToTimeoutDuringGame) {
        Log::Warning("Nothing of the opponent's rider has come for {} s of the run", m_secondsToTimeoutDuringGame);
        return true;
    }
    // Only the host ends the run, and it may never say so.
    if (!IsTimeUnlimited() && now - *m_runBeganAt >= TimeLimit() * 60.0f + kSecondsPastTimeLimit) {
        // The limit is in minutes, so with a limit of 2 this is reached 2 * 60 + 5 = 125 s after
        // the run began.
        Log::Warning("The run is still on {} s past its time limit", kSecondsPastTimeLimit);
        return true;
    }
    return false;
}

// Needs m_runBeganAt to be set. The quietest opponent decides, each judged by the later of its
// state and its pawn. With news at 108 and 111 from one and at 104 from another, the result is
// 104.
float SnowboardGame::LastNewsOfOpponents() const {
    // In the run every rider's state comes four times a second, even unchanged (see TQPlayerState), so heartbeats are
    // not news: a peer that has stopped playing could send them alone for ever. Every record about the rider is, its
    // movement as much as its state. Nothing is, when the peer never said who its rider is.
    float news = Time::Now();
    bool hasOpponent = false;
    for (const TQPlayerState* player : GameState()->Players()) {
        if (player->PlayerInfo->IsRemote()) {
            const TQPawn* pawn = player->Controller ? player->Controller->Pawn() : nullptr;
            news = std::min(news, std::max(player->LastReceivedTime(), pawn ? pawn->LastReceivedTime() : 0.0f));
            hasOpponent = true;
        }
    }
    // Never earlier than the start of the run, so silence during the intro is not held against
    // anyone. Without any remote player the clock simply runs from that start.
    return hasOpponent ? std::max(news, *m_runBeganAt) : *m_runBeganAt;
}

void SnowboardGame::OnAppPause(bool paused) {
    if (paused && WorldInfo()->HasNetworkConnected())
        WorldInfo()->MultiplayerInterface()->Disconnect();
}

// ResumeGame has to undo each switch made here, or the ride would go on with the menu's input. The
// tutorial's music is left alone in both.
void SnowboardGame::PauseGame() {
    Input::SetMultiTouch(false);
    LegacyInput::TQInput_Old::Instance()->SetGameInputMode(LegacyInput::eGameInputMode::UI);
    TQGame::PauseGame();
    if (!IsTutorial())
        MenuServices::Installed().PauseMusic();
}

void SnowboardGame::ResumeGame() {
    Input::SetMultiTouch(true);
    LegacyInput::TQInput_Old::Instance()->SetGameInputMode(LegacyInput::eGameInputMode::Game);
    TQGame::ResumeGame();
    if (!IsTutorial())
        MenuServices::Installed().PlayInGameMusic();
}

void SnowboardGame::PawnReachedFinish(const TQPawn& pawn) {
    const TQController* controller = pawn.Controller();
    TQPlayerState* player = controller ? controller->PlayerState() : nullptr;
    if (!player)
        return;
    player->hasFinished = true;
    // This flag tells a rider who arrived from one who was merely stopped: StopLocalPlayers sets
    // only hasFinished, and FindMatchWinner passes over those who did not complete the track.
    player->hasCompletedTrack = true;
    if (RiderHUD* hud = IsReplay() ? nullptr : RiderHUD::Of(*controller))
        hud->HideControls();
}

bool SnowboardGame::CheckForGameWin() {
    // Riders who were stopped count too, since only hasFinished is asked. For an empty list the
    // answer is true.
    return std::ranges::all_of(GameState()->Players(), [](const auto* player) { return player->hasFinished; });
}

std::vector<TQPlayerState*> SnowboardGame::UnfinishedLocalPlayers() const {
    std::vector<TQPlayerState*> players;
    for (TQPlayerState* player : GameState()->Players()) {
        if (player->PlayerInfo->IsLocal() && !player->hasFinished && !player->hasCompletedTrack)
            players.push_back(player);
    }
    return players;
}

void SnowboardGame::StopLocalPlayers() {
    for (TQPlayerState* player : UnfinishedLocalPlayers()) {
        if (TQHUD* hud = player->Controller ? player->Controller->HUD() : nullptr)
            hud->ClearScore();
        player->hasFinished = true;
    }
}

void SnowboardGame::GameTimeOver() {
    // The scores must be cleared before StopLocalPlayers, which marks these riders as finished and
    // so empties the list of unfinished ones.
    for (TQPlayerState* player : UnfinishedLocalPlayers())
        player->Score = 0;
    StopLocalPlayers();
    // Set before EndGame, so that whatever reacts to the end can already tell that the clock
    // caused it.
    GameState()->TimeRunOut = true;
    EndGame();
}

void SnowboardGame::EndGame() {
    if (HasEnded())
        return;
    TQGame::EndGame();
    for (const TQController* controller : Controllers()) {
        if (RiderHUD* hud = RiderHUD::Of(*controller)) {
            hud->ClearMessagesForGameEnd();
            hud->FadeIn();
        }
    }
}

// An event before the actual end returns at the first test and leaves the flag untouched, so the
// reaction can still follow. The first event after the end sets it, and later ones do nothing.
void SnowboardGame::OnGameEnd() {
    // A client also hears the host's word of the end, which may come at any time and as often as the host likes.
    if (!HasEnded() || std::exchange(m_hasReactedToEnd, true))
        return;
    if (IsMultiplayerGame())
        MultiplayerWinAnimationCheck();
    else
        SingleplayerWinAnimationCheck();
}

// The reaction has to be worked out before this run's score becomes the level's highScore.
// Otherwise the score could no longer exceed it, and RateRun would not see a new record.
void SnowboardGame::SingleplayerWinAnimationCheck() const {
    for (const TQController* controller : Controllers()) {
        const SnowboardPlayerState* player = SnowboardPlayerState::Of(controller);
        SnowboardPlayerProfile* profile = player ? player->Profile() : nullptr;
        if (const SnowboardLevelDefinition* level = profile ? profile->GetCurrentLevelDefinition() : nullptr)
            React(*player,
                  RateRun(player->Score, level->GetMinScore(), profile->GetLevelProgress(level->id).highScore));
    }
}

void SnowboardGame::MultiplayerWinAnimationCheck() const {
    const std::vector<TQPlayerState*> players = GameState()->Players();
    std::vector<MatchStanding> standings;
    for (const TQPlayerState* player : players)
        standings.push_back({player->Score, player->hasCompletedTrack});

    // The standings keep the order of the players, so the index fits both lists. After a tie there
    // is no winner, and an empty optional equals no index, so all the riders react with LoseBad.
    const std::optional<std::size_t> winner = FindMatchWinner(standings);
    for (std::size_t index = 0; index < players.size(); ++index)
        React(*players[index], index == winner ? eWinLoseReaction::WinExcellent : eWinLoseReaction::LoseBad);
}

void SnowboardGame::ExitGame() {
    if (!IsTutorial()) {
        TQGame::ExitGame();
        return;
    }
    // A tutorial bypasses the base's exit, so the announcement has to be made here before the game
    // is quit.
    AnnounceGameExit();
    WorldInfo()->QuitGame(false);
}

void SnowboardGame::StartReplay() {
    TQGame::StartReplay();
    SnowboardMenuHelper& helper = *SnowboardMenuHelper::Instance();
    helper.RecordingStartTime = Time::Now();
    // Clears the end of an earlier replay, which would otherwise stand beside the new start until
    // EndReplay.
    helper.RecordingStopTime = 0.0f;
    if (WantsVideo())
        Reports::StartVideoRecording();
}

void SnowboardGame::EndReplay() {
    SnowboardMenuHelper& helper = *SnowboardMenuHelper::Instance();
    helper.RecordingStopTime = Time::Now();
    Log::Info("The replay ran from {} to {}", helper.RecordingStartTime, helper.RecordingStopTime);
    if (WantsVideo())
        Reports::StopVideoRecording();
    // Has to be in place before the base ends the replay, in case that already leads on to the
    // next scene.
    SnowboardConst::NEXT_LEVEL = SnowboardConst::SESSION_RESULT;
    TQGame::EndReplay();
}

std::int64_t SnowboardGame::GetLevelGainWithoutBase(std::int64_t score) const {
    const auto points = static_cast<float>(score);
    // The share stops at 1, but the points themselves are not capped. A maximum of 0 or less
    // avoids the division and applies the rate for high scores throughout.
    const float reached = m_maxPointsForEXP > 0.0f ? Clamp(points, 0.0f, m_maxPointsForEXP) / m_maxPointsForEXP : 1.0f;
    return static_cast<std::int64_t>(m_completionExpGainMaxRatio * (reached * points) +
                                     m_completionExpGainMinRatio * ((1.0f - reached) * points));
}

} // namespace TQ_SnowboardGame
