/*
 * Drives the scorer through whole landings and through hand-fed pawn events, then checks which
 * tricks are banked, for how much, and which are lost. A landed trick is not banked at once, so
 * the tests let time run before they read the score or the consumed tricks. Bails, respawns and
 * the end of the game are put into that gap.
 */
#include "scoring/session/SnowboardPlayerResults.h"

#include "RideFixture.h"

namespace {

using testing::ElementsAre;
using enum eSnowboardPawnMode;

class ScorerTest : public RideFixture {
protected:
    ScorerTest() { StandAtStart(); }

    // Points of each banked trick in the order they were consumed, so penalties show per trick and
    // not just in the total score.
    static std::vector<std::int64_t> Points() {
        std::vector<std::int64_t> points;
        for (const auto& trick : Player().ConsumedTricks())
            points.push_back(trick->GetPoints());
        return points;
    }
};

TEST_F(ScorerTest, AGrabLetGoBeforeItsHoldStopsCounting) {
    MoveRider({0, 30, 0});
    ASSERT_TRUE(RunUntil([] { return Rider().PawnMode() == InAir; }));
    Rider().inAirFromIdle = false;
    // The second grab can only start if the first, released after two steps, has really ended.
    for (const eGrabType type : {eGrabType::Indy, eGrabType::Mute}) {
        Rider().TryDoGrabTrick(SnowboardGrabTrick(type));
        Step(2);
        ASSERT_TRUE(Rider().GrabInProgress());
        Rider().TryReleaseGrab();
        ASSERT_TRUE(RunUntil([] { return !Rider().GrabInProgress(); }, 1.0f));
    }
    EXPECT_THAT(TakeErrors(), ElementsAre());
}

TEST_F(ScorerTest, ABailJustAfterLandingLosesTheTrickAndTheCombo) {
    ScoreGrab();
    // Raises the combo, so that the next grab is worth 180, twice the 90 already banked.
    Scorer().ScoringMultiplier().PointsSum = 600;
    std::int64_t lost = 0;
    Scorer().OnPointsLost.Subscribe(&m_owner, [&](std::int64_t points) { lost = points; });

    MoveRider({50, 0, 0});
    LandGrab(eGrabType::Mute);
    Step(3);
    // The bail must come before the landed trick is banked. The half second after it would
    // otherwise add the trick to the score, which has to stay at 90.
    Scorer().OnPawnModeChanged(OnGround, Bailed);
    RunFor(0.5f);
    EXPECT_EQ(lost, 180);
    EXPECT_EQ(Player().Score, 90);
    EXPECT_EQ(Scorer().ScoringMultiplier().UIMultiplier(), 1);

    const auto results = std::dynamic_pointer_cast<SnowboardPlayerResults>(Player().CreatePlayerResults());
    EXPECT_EQ(results->tricksLanded, 1);
    EXPECT_EQ(results->tricksBailed(), 1);
    EXPECT_EQ(results->bestCombo, 90);
}

TEST_F(ScorerTest, RepeatingAGrabOrASpotPaysLess) {
    for (const float x : {50.0f, 60.0f, 70.0f, 80.0f}) {
        MoveRider({x, 0, 0});
        ScoreGrab(eGrabType::Indy);
    }
    ScoreGrab(eGrabType::Mute);
    ScoreGrab(eGrabType::Indy);
    // Repeated Indys fall to three quarters (67.5, cut to 67) and then to half, where they stay.
    // The rider is not moved before the last two grabs: the Mute is new but its spot is not, so it
    // pays 67, and the final Indy repeats both and still pays 45.
    EXPECT_THAT(Points(), ElementsAre(90, 67, 45, 45, 67, 45));
}

TEST_F(ScorerTest, ARailBanksTheAirBeforeItAndTheAirAfterItBanksTheSlide) {
    const SnowboardGrindTrick noseSlide(eGrindType::NoseSlide, eGrindSide::Frontside);
    Scorer().OnPawnModeChanged(OnGround, InAir);
    Scorer().OnPawnDoGrabTrick(SnowboardGrabTrick(eGrabType::Tail));
    Scorer().OnPawnModeChanged(InAir, Grinding);
    Scorer().OnStartGrind(noseSlide);
    // Leaving the rail banks the slide and begins a new air before OnEndGrind arrives. That late
    // call must not mark the new trick as a grind.
    Scorer().OnPawnModeChanged(Grinding, InAir);
    Scorer().OnEndGrind(noseSlide);
    RunFor(0.2f);

    const SnowboardPlayerState::TrickList& tricks = Player().ConsumedTricks();
    ASSERT_EQ(tricks.size(), 2u);
    EXPECT_EQ(tricks[0]->CurrentGrabType(), eGrabType::Tail);
    EXPECT_EQ(tricks[1]->CurrentGrind(), eGrindType::NoseSlide);
    EXPECT_FALSE(Scorer().CurrentTrick()->IsGrinding());
}

TEST_F(ScorerTest, ARespawnOrTheClockTakesWhatIsStillBanked) {
    LandGrab();
    Scorer().OnPawnRespawn();
    // Long enough for a landed trick to be banked, as the rail test shows, so an empty list means
    // that it was dropped.
    RunFor(0.2f);
    LandGrab();
    Game().GameTimeOver();
    RunFor(0.2f);
    EXPECT_THAT(Points(), ElementsAre());
}

TEST_F(ScorerTest, TheScoreHasACeiling) {
    Player().Score = SnowboardConst::MAX_SESSION_POINTS - 1;
    // The grab is worth far more than the one point left, so the sum is cut at the limit.
    ScoreGrab();
    EXPECT_EQ(Player().Score, SnowboardConst::MAX_SESSION_POINTS);
}

} // namespace
