/*
 * Reports on the first rider's run and on the player's career. Most fields are read from the game
 * when Describe is called. Bails and respawns are events that would be gone by then, so Update and
 * a subscription to the scorer count them as they happen. Update has to run every frame, or a
 * short bail is missed.
 */
#include "drive/RunWatcher.h"

#include "engine/core/Localization.h"
#include "engine/core/Text.h"
#include "engine/physics/RigidBody.h"
#include "framework/players/TQController.h"
#include "framework/session/TQGameState.h"
#include "framework/session/TQWorldInfo.h"
#include "riding/SnowboardPawn.h"
#include "scoring/pickups/SnowboardPickupLetter.h"
#include "scoring/session/SnowboardGame.h"
#include "scoring/session/SnowboardPlayerState.h"
#include "scoring/tricks/SnowboardScoringComponent.h"

using namespace TQ_SnowboardGame;

namespace {

// Null without an active game, without controllers, or when the first one's pawn is not a
// SnowboardPawn.
SnowboardPawn* FirstRider() {
    const SnowboardGame* game = SnowboardGame::Active();
    if (!game || game->Controllers().empty())
        return nullptr;
    return dynamic_cast<SnowboardPawn*>(game->Controllers().front()->Pawn());
}

// The order of the tests matters. A finished game is "over" even though its start was unlocked,
// and a replay counts as "riding" without waiting for the start.
std::string_view PhaseOf(const SnowboardGame& game) {
    const TQGameState& state = *game.GameState();
    if (state.GameOver)
        return "over";
    if (state.GameStartUnlock || game.IsReplay())
        return "riding";
    return state.AllPlayersReady ? "countdown" : "intro";
}

float SecondsRidden(const SnowboardGame& game) {
    const TQReplayDispatcher& replay = TQWorldInfo::Instance()->ReplayDispatcher();
    const TQNetworkHashPlayer* playback = game.IsReplay() ? replay.NetworkHashPlayer() : nullptr;
    if (!playback && !game.GameState()->GameStartUnlock)
        return 0.0f;
    // A playback has its own frame, while a live ride goes by the global count. Both are measured
    // from the recorder's start: frame 700 with a start at 400 is 300 physics steps.
    const int frame = playback ? playback->PlaybackFrame() : TQWorldInfo::GlobalFixedFrameCount();
    return static_cast<float>(frame - replay.NetworkHashRecorder()->ReplayStartFrame) * Time::kPhysicsStep;
}

// A grind goes by its own name, before any special trick. Otherwise the flip and the grab are
// joined, and Trim removes the space left over when one of them is empty.
std::string NameOf(const SnowboardScoringTrick& trick) {
    if (trick.IsGrinding())
        return trick.GetGrindName();
    if (trick.OnlySpecialTrick() != eSpecialTrick::none)
        return Localization::Text(SnowboardScoringSpecialTrickManager::GetSpecialTrick(trick.OnlySpecialTrick()).Name);
    return std::string(Trim(trick.GetFlipName() + " " + trick.GetGrabName(true)));
}

// Appends to "tricks", "letters" and "objectives", which Describe must have set to empty lists
// before.
void DescribeStanding(Json& state, const SnowboardPlayerState& player) {
    state["score"] = player.Score;
    std::int64_t bestTrick = 0;
    for (const auto& trick : player.ConsumedTricks()) {
        state["tricks"].Append(NameOf(*trick));
        bestTrick = std::max(bestTrick, trick->GetPoints());
    }
    state["bestTrick"] = bestTrick;
    // Each unlocked item is an index into kWord, so 0 gives its first letter.
    for (const int letter : player.unlockedItems)
        state["letters"].Append(SnowboardPickupLetter::kWord.substr(letter, 1));
    for (const std::string& objective : player.unlockedObjectives)
        state["objectives"].Append(objective);
}

void DescribeCareer(Json& state, const SnowboardPlayerProfile* profile) {
    state["exp"] = profile ? Json(profile->profileEXP) : Json();
    state["careerObjectives"] = profile ? Json(profile->unlockedObjectives.size()) : Json();
    // Stays an empty list without a profile, where the two fields above become null.
    state["achievements"] = Json::List();
    if (profile)
        state["achievements"] = Json::Array(profile->unlockedAchievements.begin(), profile->unlockedAchievements.end());
}

} // namespace

void RunWatcher::Update() {
    SnowboardPawn* pawn = FirstRider();
    if (!pawn)
        return;
    if (pawn->Id() != m_pawn)
        Follow(*pawn);
    const bool isBailed = pawn->PawnMode() == eSnowboardPawnMode::Bailed;
    // Counts only the change into Bailed, so a bail that lasts 90 frames adds one.
    m_bails += isBailed && !m_wasBailed;
    m_wasBailed = isBailed;
}

void RunWatcher::Follow(SnowboardPawn& pawn) {
    m_pawn = pawn.Id();
    m_bails = 0;
    m_respawns = 0;
    auto& scorer = *pawn.GetComponent<SnowboardScoringComponent>();
    // Update calls this only when the pawn changes. A second subscription to the same scorer would
    // count each respawn twice.
    scorer.OnTrickReset.Subscribe(this, [this](const SnowboardScoringTrick*) { ++m_respawns; });
}

void RunWatcher::Describe(Json& state) const {
    // The fields are there even when nobody rides, so a script can ask for them at any time and
    // finds null.
    for (const char* field : {"phase", "time", "timeLeft", "mode", "position", "speed", "steering", "score",
                              "bestTrick", "combo", "bails", "respawns"})
        state[field] = Json();
    for (const char* field : {"tricks", "letters", "objectives"})
        state[field] = Json::List();
    // Comes before the early return below, so the career shows in the menus too.
    DescribeCareer(state, SnowboardPlayerProfile::Current());

    const SnowboardPawn* pawn = FirstRider();
    // FirstRider gives a pawn only while a game is active, so Active() needs no test of its own
    // here or below.
    state["replay"] = pawn && SnowboardGame::Active()->IsReplay();
    if (!pawn)
        return;

    const SnowboardGame& game = *SnowboardGame::Active();
    state["phase"] = PhaseOf(game);
    state["time"] = SecondsRidden(game);
    state["timeLeft"] = game.GameState()->TimeRemaining;
    state["mode"] = EnumToString(pawn->PawnMode());
    state["steering"] = pawn->GetSteerInput();
    state["position"] = pawn->GetTransform().Position();
    state["speed"] = Length(pawn->Body().Velocity());
    state["combo"] = pawn->GetComponent<SnowboardScoringComponent>()->ScoringMultiplier().UIMultiplier();
    state["bails"] = m_bails;
    state["respawns"] = m_respawns;
    DescribeStanding(state, *SnowboardPlayerState::Of(pawn->Controller()));
}
