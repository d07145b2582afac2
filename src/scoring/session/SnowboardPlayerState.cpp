/*
 * Keeps one rider's score, landed tricks and bail count, and turns them into the results of the
 * game. On begin it follows the controller's possess events, and an owned state then listens to
 * the scoring component of the pawn. A trick about to be consumed adds its points and is stored,
 * while a bailed one is only counted. The stored tricks later feed the best-of getters, the
 * distance penalty of the next trick and the debug spheres.
 */
#include "scoring/session/SnowboardPlayerState.h"

#include "engine/render/Gizmos.h"
#include "framework/players/TQController.h"
#include "framework/session/TQWorldInfo.h"
#include "gamedata/SnowboardConst.h"
#include "scoring/session/SnowboardPlayerResults.h"
#include "scoring/tricks/ScoringTable.h"
#include "scoring/tricks/SnowboardScoringComponent.h"

namespace TQ_SnowboardGame {

namespace {

template <class Value>
Value Largest(const SnowboardPlayerState::TrickList& tricks, Value (SnowboardScoringTrick::*measure)() const) {
    // Starting from zero means that a rider with no stored tricks gets 0 from each getter built on
    // this.
    Value largest{};
    for (const auto& trick : tricks)
        largest = std::max(largest, std::invoke(measure, *trick));
    return largest;
}

bool IsHalfpipe(const SnowboardScoringTrick& trick) {
    return trick.StartType() == eScoringTrickStartType::halfpipe;
}

// The radius follows how the landed trick started, not the one now being judged, so a halfpipe
// trick keeps its own radius whatever comes next.
float PenaltyRadius(const SnowboardScoringTrick& trick) {
    const SnowboardScoringDefinition& table = ScoringTable();
    return IsHalfpipe(trick) ? table.HalfpipeTrickDistancePenaltyRadius : table.TrickDistancePenaltyRadius;
}

} // namespace

void SnowboardPlayerState::Describe(TypeBuilder<SnowboardPlayerState>& type) {
    type.Name("TQ_SnowboardGame.SnowboardPlayerState").Base<TQPlayerState>();
}

SnowboardPlayerState* SnowboardPlayerState::Of(const TQController* controller) {
    return controller ? dynamic_cast<SnowboardPlayerState*>(controller->PlayerState()) : nullptr;
}

SnowboardPlayerProfile* SnowboardPlayerState::Profile() const {
    return PlayerInfo ? dynamic_cast<SnowboardPlayerProfile*>(PlayerInfo->SavedProfile()) : nullptr;
}

// A replicated score of -50, for example, becomes 0, and one above the cap becomes the cap.
void SnowboardPlayerState::TakeInPeerValues() {
    // What no run can score is not believed: a run starts at 0 and its tricks stop at the top.
    Score = Clamp(Score, std::int64_t{0}, SnowboardConst::MAX_SESSION_POINTS);
}

void SnowboardPlayerState::OnBegin() {
    SetNetAuthority(AuthorityOf(PlayerInfo.get()));

    Controller->OnPawnPosess.Subscribe(this, &SnowboardPlayerState::OnPawnPosess);
    Controller->OnPawnUnposess.Subscribe(this, &SnowboardPlayerState::OnPawnUnposess);
    // A pawn possessed before the subscription above raises no further event for it, so it is
    // hooked up by hand.
    if (TQPawn* pawn = Controller->Pawn())
        OnPawnPosess(*pawn);

    // The other rider of a match says so itself, once it has.
    if (IsOwner() || !WorldInfo()->HasNetworkConnected())
        isLoadedIntoGame = true;
}

void SnowboardPlayerState::OnPawnPosess(TQPawn& pawn) {
    auto* scorer = pawn.GetComponent<SnowboardScoringComponent>();
    // A state that is not the owner gets its score by replication; adding trick points here as
    // well would count them on top of that.
    if (!scorer || !IsOwner())
        return;
    scorer->OnTrickPreConsumed.Subscribe(this, &SnowboardPlayerState::OnTrickPreConsumed);
    scorer->OnTrickBailed.Subscribe(this, &SnowboardPlayerState::OnTrickBailed);
}

// Without this, the scorer of a pawn the rider has left would go on adding points and tricks to
// this state.
void SnowboardPlayerState::OnPawnUnposess(TQPawn& pawn) {
    if (auto* scorer = pawn.GetComponent<SnowboardScoringComponent>()) {
        scorer->OnTrickPreConsumed.Unsubscribe(this);
        scorer->OnTrickBailed.Unsubscribe(this);
    }
}

void SnowboardPlayerState::AddPoints(std::int64_t points) {
    // A trick that would pass the cap adds only what is left below it.
    Score = std::min(Score + points, SnowboardConst::MAX_SESSION_POINTS);
}

// This runs before OnTrickConsumed is raised, so listeners to that event find the points already
// in Score. shared_from_this needs a trick held by a shared_ptr, which is how OpenTrick makes
// them.
void SnowboardPlayerState::OnTrickPreConsumed(const SnowboardScoringTrick& trick) {
    AddPoints(trick.GetPoints());
    m_arConsumedTricks.push_back(trick.shared_from_this());
}

void SnowboardPlayerState::OnTrickBailed(const SnowboardScoringTrick* trick) {
    // The trick is null when the rider bails with none open. Tricks without points are left out,
    // just as SaveLandedTrick does not bank them, so landed and bailed counts follow the same
    // rule.
    if (trick && trick->GetPoints() > 0)
        ++m_nbBailedTricks;
}

float SnowboardPlayerState::GetDistancePenalty(Vector3 trickStartPosition) const {
    const SnowboardScoringDefinition& table = ScoringTable();
    const std::vector<float>& ratios = table.TrickDistancePenaltyRatios;
    if (ratios.empty())
        return 0.0f;

    // Comparing squares spares a root; a start exactly on the radius still counts as near.
    const auto landedNear = [&](const auto& trick) {
        const float radius = PenaltyRadius(*trick);
        return LengthSquared(trick->LandPosition - trickStartPosition) <= radius * radius;
    };
    // The clamp keeps the iterator below inside the list: a lookback of 5 with 3 stored tricks
    // checks 3, and a negative one checks none.
    const auto recent =
        Clamp<std::ptrdiff_t>(table.TrickDistancePenaltyLookbackCount, 0, std::ssize(m_arConsumedTricks));
    const auto nearby = std::count_if(m_arConsumedTricks.end() - recent, m_arConsumedTricks.end(), landedNear);
    // The index is the number of near landings, so the first ratio applies when there are none.
    // With ratios {0, 0.2, 0.5}, one near landing gives 0.2, and four are held at the last index
    // and give 0.5.
    return ratios[std::min(nearby, std::ssize(ratios) - 1)];
}

std::int64_t SnowboardPlayerState::GetBestCombo() const {
    return Largest(m_arConsumedTricks, &SnowboardScoringTrick::GetPoints);
}

float SnowboardPlayerState::GetLongestGrab() const {
    return Largest(m_arConsumedTricks, &SnowboardScoringTrick::GetLongestGrab);
}

float SnowboardPlayerState::GetLongestSlide() const {
    return Largest(m_arConsumedTricks, &SnowboardScoringTrick::GrindDistance);
}

float SnowboardPlayerState::GetLongestAir() const {
    return Largest(m_arConsumedTricks, &SnowboardScoringTrick::GetAirTime);
}

std::shared_ptr<TQPlayerResults> SnowboardPlayerState::CreatePlayerResults() const {
    auto results = std::make_shared<SnowboardPlayerResults>(PlayerInfo->GetName(), PlayerInfo->IsRemote(), Score);
    results->bestCombo = GetBestCombo();
    results->tricksLanded = static_cast<int>(m_arConsumedTricks.size());
    // Four landed and two bailed tricks give 6 here, from which tricksBailed() gets back 2. The
    // two numbers must be filled in together.
    results->numberOfTricks = results->tricksLanded + m_nbBailedTricks;
    results->longestGrab = GetLongestGrab();
    results->longestAir = GetLongestAir();
    results->longestSlide = GetLongestSlide();
    results->unlockedItems = unlockedItems;
    results->unlockedObjectives = unlockedObjectives;
    results->unlockedAchievements = unlockedAchievements;
    results->hasCompletedTrack = hasCompletedTrack;
    return results;
}

// The spheres use the same radius as the penalty, but every stored trick is drawn, including those
// too old for the lookback to count.
void SnowboardPlayerState::OnDrawDebug() {
    constexpr Color kHalfpipeColor{1.0f, 0.5f, 0.5f, 0.2f};
    constexpr Color kJumpColor{0.5f, 0.5f, 1.0f, 0.2f};
    for (const auto& trick : m_arConsumedTricks)
        Gizmos::Sphere(trick->LandPosition, PenaltyRadius(*trick), IsHalfpipe(*trick) ? kHalfpipeColor : kJumpColor);
}

} // namespace TQ_SnowboardGame
