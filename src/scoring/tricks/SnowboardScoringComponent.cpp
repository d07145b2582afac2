/*
 * Carries a rider's tricks from their opening to the moment they score. Take-off or a grind opens
 * a trick, LateTick feeds it the motion of the body, and landing moves it to a list that
 * CheckTrickBank consumes after a delay. A bail or a respawn drops the open trick and the landed
 * ones instead. The multiplier listens to the same events, and its value is copied to the trick
 * while it is open and once more as it lands.
 */
#include "scoring/tricks/SnowboardScoringComponent.h"

#include "engine/physics/RigidBody.h"
#include "framework/players/TQController.h"
#include "framework/session/TQGameState.h"
#include "riding/SnowboardPawn.h"
#include "scoring/session/SnowboardGame.h"
#include "scoring/session/SnowboardPlayerState.h"

namespace TQ_SnowboardGame {

// Listeners may do anything, a respawn included, so each step that raises an event holds its own pointer to the trick.

namespace {

// One constant serves the registration in Describe, the delayed call and its cancelling, since all
// three must agree on the name.
constexpr std::string_view kBankCheck = "CheckTrickBank";

} // namespace

void SnowboardScoringComponent::Describe(TypeBuilder<SnowboardScoringComponent>& type) {
    type.Name("TQ_SnowboardGame.SnowboardScoringComponent").Base<SnowboardPawnComponent>();
    type.Method(kBankCheck, &SnowboardScoringComponent::CheckTrickBank);
}

void SnowboardScoringComponent::OnCreate() {
    // Subscribed before anyone else can, so every other listener sees the combo up to date.
    OnTrickUpdate.Subscribe(this, [this](const Trick& trick) { m_scoringMultiplier.OnTrickUpdate(trick); });
    OnTrickConsumed.Subscribe(this, [this](const Trick& trick) { m_scoringMultiplier.OnTrickConsumed(trick); });
    OnTrickBailed.Subscribe(this, [this](const Trick*) { m_scoringMultiplier.LoseCombo(); });
    OnTrickReset.Subscribe(this, [this](const Trick*) { m_scoringMultiplier.LoseCombo(); });
}

// Without a player state or a profile, as for a remote rider, both stats keep the values they had.
void SnowboardScoringComponent::OnBegin() {
    const SnowboardPlayerState* player = SnowboardPlayerState::Of(Pawn()->Controller());
    if (SnowboardPlayerProfile* profile = player ? player->Profile() : nullptr) {
        m_scoringMultiplier.CombinedSpeedStat = profile->GetCombinedSpeed();
        m_currentBalanceStat = profile->GetCombinedBalance();
    }
}

void SnowboardScoringComponent::LateTick() {
    if (m_currentTrick)
        UpdateCurrentTrick();
    // The trick is updated first, so its events reach the multiplier before the value is copied
    // back. The pointer is tested again below because a listener may have dropped the trick.
    m_scoringMultiplier.Update(Pawn()->PawnMode(), Length(Pawn()->Body().Velocity()), Time::Delta());
    if (m_currentTrick)
        m_currentTrick->PointsMultiplier = m_scoringMultiplier.PointsMultiplier();
}

void SnowboardScoringComponent::UpdateCurrentTrick() {
    const TrickPtr trick = m_currentTrick;
    // A grab let go before the hand reached the board raises no event, and must not go on earning.
    if (Pawn()->TargetGrabTrick().IsNone())
        trick->StopGrab();

    const RigidBody& body = Pawn()->Body();
    const float delta = Time::Delta();
    // Velocities become this frame's movement: a speed of 20 over a step of 0.02 s is passed as
    // 0.4. The turn is in the rider's own axes, while the travel stays in world axes.
    trick->UpdateTrick(GetTransform().DirectionToLocal(body.AngularVelocity()) * delta, body.Velocity() * delta,
                       GetTransform().Up(), delta, Pawn()->jumpSide);

    if (trick->HalfSpinCount() != m_lastHalfSpinCount || trick->FlipCount() != m_lastFlipCount) {
        OnTrickChanged.Raise(*trick);
        SpecialTricksCheck(*trick);
    }
    OnTrickUpdate.Raise(*trick);
    m_lastHalfSpinCount = trick->HalfSpinCount();
    m_lastFlipCount = trick->FlipCount();
}

void SnowboardScoringComponent::SpecialTricksCheck(Trick& trick) {
    if (!OnSpecialTrick.HasSubscribers())
        return;
    for (const auto& special : SnowboardScoringSpecialTrickManager::GetActiveSpecialTricks(trick)) {
        // Each pair of type and count is announced once per trick, so a special done a second time
        // is news again. It is marked before the event, so a listener that leads back here does
        // not raise it twice.
        if (trick.IsSpecialTrickPerformedTimes(special.Type, special.Count))
            continue;
        trick.SetSpecialTrickPerformed(special.Type, special.Count);
        OnSpecialTrick.Raise(trick, special);
    }
}

void SnowboardScoringComponent::OpenTrick() {
    const SnowboardPawn& pawn = *Pawn();
    const auto start = pawn.inAirFromHalfpipe ? eScoringTrickStartType::halfpipe : eScoringTrickStartType::jump;
    const auto trick = std::make_shared<Trick>(start, pawn.reversedStance, pawn.jumpSide);
    // The penalty is fixed by where the trick starts, and later movement does not change it.
    if (const SnowboardPlayerState* player = SnowboardPlayerState::Of(pawn.Controller()))
        trick->DistancePenalty = player->GetDistancePenalty(GetTransform().Position());
    else
        Log::Warning("Cannot calculate the distance penalty!!");
    m_currentTrick = trick;
    OnTrickChanged.Raise(*trick);
}

void SnowboardScoringComponent::OnPawnModeChanged(eSnowboardPawnMode previous, eSnowboardPawnMode current) {
    switch (current) {
    case eSnowboardPawnMode::InAir:
        // A forward hop neither closes the open trick nor starts a new one.
        if (Pawn()->inAirFromHopForward)
            break;
        // Leaving a rail for the air arrives here with the grind still open; OpenTrick would
        // overwrite it and its points would be lost.
        SaveLandedTrick();
        OpenTrick();
        // Read again because a listener to OnTrickChanged, raised in OpenTrick, may have dropped
        // the trick.
        if (const TrickPtr trick = m_currentTrick)
            OnTrickStart.Raise(*trick);
        break;
    // This only closes the trick before the rail; the one for the grind is opened by OnStartGrind.
    case eSnowboardPawnMode::Grinding: SaveLandedTrick(); break;
    case eSnowboardPawnMode::Bailed: Bail(); break;
    case eSnowboardPawnMode::None:
    case eSnowboardPawnMode::OnGround:
    case eSnowboardPawnMode::Idle:
    case eSnowboardPawnMode::Noclip: ReturnToGround(previous); break;
    default: Log::Warning("The [{}] mode has no case. Should manage every case.", EnumToString(current));
    }
}

void SnowboardScoringComponent::ReturnToGround(eSnowboardPawnMode previous) {
    if (previous != eSnowboardPawnMode::Bailed)
        OnLanded.Raise();
    if (!m_currentTrick)
        return;

    // Only air and grinding lead to a landing that scores; from another mode the trick is dropped
    // without points.
    if (previous != eSnowboardPawnMode::InAir && previous != eSnowboardPawnMode::Grinding) {
        Log::Error("INVALID PREVIOUS PAWN MODE [{}]", EnumToString(previous));
        m_currentTrick.reset();
    } else if (m_currentTrick->IsGrinding()) {
        // A grind goes through DoEndGrind so that it enters the repeat history before it is saved.
        DoEndGrind(m_currentTrick->CurrentGrind());
    } else {
        SaveLandedTrick();
    }
}

void SnowboardScoringComponent::OnStartGrind(SnowboardGrindTrick grindTrick) {
    if (grindTrick.GrindType() == eGrindType::None)
        return;
    SaveLandedTrick();
    OpenTrick();
    if (const TrickPtr trick = m_currentTrick) {
        // The penalty is read before this grind joins the history, so it does not count against
        // itself. After one finished grind of a type, the next of that type loses 0.25, and the
        // one after two in a row loses 0.5.
        trick->StartGrind(grindTrick, GetGrindPenalty(grindTrick.GrindType()), m_currentBalanceStat);
        OnTrickChanged.Raise(*trick);
    }
}

void SnowboardScoringComponent::DoEndGrind(eGrindType type) {
    const TrickPtr trick = m_currentTrick;
    if (type == eGrindType::None || !trick || !trick->IsGrinding())
        return;
    Log::Info("OnEndGrind:[{}]", EnumToString(type));
    m_grindHistory.Add(type);
    OnTrickChanged.Raise(*trick);
    SaveLandedTrick();
}

void SnowboardScoringComponent::OnPawnLostGrindBalance() {
    if (!m_currentTrick || !m_currentTrick->IsGrinding())
        return;
    m_currentTrick->OnLostBalance();
    // The points are read after OnLostBalance, so listeners get the figure that the trick has
    // after the slip.
    OnBalanceLost.Raise(m_currentTrick->GetPoints());
}

void SnowboardScoringComponent::OnPawnDoGrabTrick(SnowboardGrabTrick grabTrick) {
    if (grabTrick.IsNone())
        return;
    if (!m_currentTrick) {
        Log::Error("Grab started without any trick started. Are we missing a mode changed event?");
        OpenTrick();
    }
    if (const TrickPtr trick = m_currentTrick) {
        trick->StartGrab(grabTrick, GetGrabPenalty(grabTrick.Type()));
        OnTrickChanged.Raise(*trick);
    }
}

void SnowboardScoringComponent::OnPawnGrabTrickReleased(SnowboardGrabTrick grabTrick) {
    if (grabTrick.IsNone())
        return;
    // The repeat is counted on release, even if the trick has closed by then, while the penalty
    // was set when the grab began.
    m_grabHistory.Add(grabTrick.Type());
    if (const TrickPtr trick = m_currentTrick) {
        trick->StopGrab();
        OnTrickChanged.Raise(*trick);
        SpecialTricksCheck(*trick);
    }
}

void SnowboardScoringComponent::SaveLandedTrick() {
    // Taking the trick out first makes a second call do nothing, so callers may save without
    // checking. A trick without points vanishes here and raises no event.
    const TrickPtr trick = std::exchange(m_currentTrick, nullptr);
    if (!trick || trick->GetPoints() <= 0)
        return;
    trick->SetCanConsume(true);
    trick->PointsMultiplier = m_scoringMultiplier.PointsMultiplier();
    trick->LandPosition = GetTransform().Position();
    // Stored before the event, so that a respawn caused by a listener clears this trick along with
    // the others.
    m_arLandedTricks.push_back(trick);
    OnTrickLanded.Raise(*trick);
    CallAfter(Trick::CONSUME_TIME, kBankCheck);
}

void SnowboardScoringComponent::CheckTrickBank() {
    // The list is emptied before any event, so listeners can land or drop tricks without
    // disturbing the loop; a trick landed meanwhile waits for another call.
    for (const TrickPtr& trick : std::exchange(m_arLandedTricks, {}))
        ConsumeTrick(*trick);
    Log::Info("Landed Tricks left: {}", m_arLandedTricks.size());
}

void SnowboardScoringComponent::ConsumeTrick(Trick& trick) {
    trick.SetCanConsume(false);
    const SnowboardGame* game = SnowboardGame::Active();
    // Once time has run out, a landed trick raises neither event, so it adds no points. With no
    // active game it still scores.
    if (game && game->GameState()->TimeRunOut)
        return;
    OnTrickPreConsumed.Raise(trick);
    OnTrickConsumed.Raise(trick);
}

void SnowboardScoringComponent::Bail() {
    CancelCalls(kBankCheck);
    const TrickPtr open = m_currentTrick;
    // Copies, because a listener may respawn the rider and clear the members during the loop.
    const std::vector<TrickPtr> banked = m_arLandedTricks;

    std::int64_t lost = open ? open->GetPoints() : 0;
    // Raised even with no open trick, since the combo must be lost all the same. With 300 points
    // open and landed tricks of 200 and 0, the event comes twice and the loss is 500.
    OnTrickBailed.Raise(open.get());
    for (const TrickPtr& trick : banked) {
        lost += trick->GetPoints();
        if (trick->GetPoints() > 0)
            OnTrickBailed.Raise(trick.get());
    }
    if (lost > 0)
        OnPointsLost.Raise(lost);
    DropTricks();
}

// A respawn ends the combo and drops the tricks, but counts no bail and reports no lost points.
void SnowboardScoringComponent::OnPawnRespawn() {
    const TrickPtr open = m_currentTrick;
    OnTrickReset.Raise(open.get());
    DropTricks();
}

void SnowboardScoringComponent::DropTricks() {
    ClearTrickHistories();
    m_currentTrick.reset();
    m_arLandedTricks.clear();
}

// An empty history gives no penalty, so the next grab or grind of any type starts afresh.
void SnowboardScoringComponent::ClearTrickHistories() {
    m_grabHistory = {};
    m_grindHistory = {};
}

} // namespace TQ_SnowboardGame
