/*
 * Checks the texts the HUD shows for points, messages, trick names and the combo meter. The
 * fixture stands the rider at the start and lets a second pass; a test then feeds the message
 * queue, the roller or the scorer by hand and reads the labels back. Time moves on through Step
 * and RunFor, so an expectation holds for the amount of time run before it.
 */
#include "HUDFixture.h"
#include "engine/core/Localization.h"
#include "gamedata/SnowboardConst.h"
#include "ingame/score/PointsRoller.h"
#include "ingame/score/SnowboardScoringMessageManager.h"
#include "ingame/score/TrickNames.h"
#include "scoring/pickups/SnowboardPickupSnowflake.h"
#include "scoring/tricks/ScoringTable.h"

namespace {

using enum eMessageType;
using testing::ElementsAre;

class ScoreDisplayTest : public HUDFixture {
protected:
    ScoreDisplayTest() {
        StandAtStart();
        RunFor(1.0f);
    }

    static SnowboardScoringMessageManager& Queue() { return Hud().ScoringHUD()->MessageManager(); }
    static void Say(std::string text, eMessageType type) { Queue().QueueMessage({std::move(text), type}); }
    static std::string Current() { return Label("TOP/SCORE/CURRENT_SCORE_TEXT"); }
    static std::string Total() { return Label("TOP/SCORE/TOTAL_SCORE_TEXT"); }
    static std::vector<std::string> Names() {
        return {Label("TOP/TRICKS/TRICK_CURRENT_TEXT"), Label("TOP/TRICKS/TRICK_PREVIOUS_TEXT")};
    }

    /// Each message in turn, until the screen is blank.
    std::vector<std::string> WatchMessages() {
        std::vector<std::string> seen;
        // The first look comes half a second in, and the later ones 3.02 seconds apart, one
        // message's turn. The cap of ten ends the loop if the screen never goes blank.
        for (RunFor(0.5f); !Message().empty() && seen.size() < 10; RunFor(3.02f))
            seen.push_back(Message());
        return seen;
    }
};

TEST_F(ScoreDisplayTest, MessagesWaitTheirTurnByImportance) {
    // Already on screen after one step, this one gives way to the objective message and does not
    // come back, while the equally important "unseen" waits for its turn.
    Say("seen", pickup);
    Step();
    Say("unseen", pickup);
    Say("urgent", objective);
    Say("least", special_trick);
    Say("lost", points_lost);
    EXPECT_THAT(WatchMessages(), ElementsAre("urgent", "unseen", "lost", "least"));

    Say("same", pickup);
    Say("same", pickup);
    EXPECT_THAT(WatchMessages(), ElementsAre("same"));
}

TEST_F(ScoreDisplayTest, AFullQueueDropsItsLeastImportantMessage) {
    Say("shown", trick_completed);
    // Below special_trick in importance, this one makes room though it came second: eight messages
    // go in and seven are shown, the five equals in the order they came.
    Say("dropped", balance_lost);
    for (const char* text : {"1", "2", "3", "4", "5"})
        Say(text, pickup);
    Say("last", special_trick);
    EXPECT_THAT(WatchMessages(), ElementsAre("shown", "1", "2", "3", "4", "5", "last"));
}

TEST_F(ScoreDisplayTest, AForcedMessageHoldsTheScreenAndDropsWhatIsNotMoreImportant) {
    Hud().ScoringHUD()->SetEnabled(false);
    const SnowboardScoringMessage forced{"forced", balance, 0, eMessageEffect::none};
    Queue().SetForcedMessage(&forced);
    Say("dropped", special_trick);
    Say("second", pickup);
    Say("first", trick_completed);
    Queue().SetForcedMessage(&forced);
    // Longer than the turn of a queued message, which shows that a forced one does not run out.
    RunFor(4.0f);
    EXPECT_EQ(Message(), "forced");

    Queue().SetForcedMessage(nullptr);
    EXPECT_THAT(WatchMessages(), ElementsAre("first", "second"));
}

TEST_F(ScoreDisplayTest, PointsRollIntoTheTotalWithoutLoss) {
    PointsRoller& roller = Hud().ScoringHUD()->Roller();
    roller.SetCurrentCombo(1000, 5000);
    roller.Roll();
    Step();
    // One frame moves 16 points, so 984 and 5,016 still make 6,000. Even at 16 a frame the rest
    // needs 62 frames, and 63 are given below.
    EXPECT_EQ(Current(), "984");

    Game().PauseGame();
    Step(30);
    EXPECT_EQ(Total(), "5,016");
    Game().ResumeGame();
    Step(63);
    EXPECT_EQ(Total(), "6,000");
    EXPECT_EQ(Current(), "");
}

TEST_F(ScoreDisplayTest, OnlyTheFirstFourSnowflakesPay) {
    const SnowboardScoringDefinition& table = ScoringTable();
    std::int64_t score = 0;
    for (const int worth : {table.Snowflake1, table.Snowflake2, table.Snowflake3, table.Snowflake4, 0}) {
        score += worth;
        SnowboardPickupSnowflake::OnSnowflakePickedUp.Raise();
        EXPECT_EQ(Player().Score, score);
        RunFor(4.0f);
        EXPECT_EQ(Total(), Localization::Grouped(score));
    }
}

// A run's score stops at the top, whatever adds to it: the opponent takes nothing above it.
TEST_F(ScoreDisplayTest, ASnowflakeAtTheTopLeavesTheScoreThere) {
    Player().Score = SnowboardConst::MAX_SESSION_POINTS - 1;
    SnowboardPickupSnowflake::OnSnowflakePickedUp.Raise();
    EXPECT_EQ(Player().Score, SnowboardConst::MAX_SESSION_POINTS);
}

TEST_F(ScoreDisplayTest, AFlipBorrowsTheLabelFromTheGrab) {
    SnowboardScoringTrick trick(eScoringTrickStartType::jump, false, eJumpSide::Frontside);
    // Turns are in half circles, so 1 about y is a spin of 180 degrees and 2 about x a full flip.
    // An empty vector turns nothing and just reports the trick again.
    const auto turn = [&](Vector3 halfTurns) {
        trick.UpdateTrick(halfTurns * kPi, kZero, kUp, kFrame, eJumpSide::Frontside);
        Scorer().OnTrickChanged.Raise(trick);
    };
    trick.StartGrab(SnowboardGrabTrick(eGrabType::Indy), 0.0f);
    turn({0, 1, 0});
    EXPECT_THAT(Names(), ElementsAre("180 Indy", ""));

    turn({2, 0, 0});
    turn({0, 1, 0});
    EXPECT_THAT(Names(), ElementsAre(trick.GetFlipName(), ""));
    RunFor(0.7f);
    EXPECT_THAT(Names(), ElementsAre("360 Indy", trick.GetFlipName()));

    trick.StopGrab();
    turn({});
    trick.StartGrab(SnowboardGrabTrick(eGrabType::Method), 0.0f);
    turn({});
    // The spin goes on through the change of grab: the new name takes the 360 and the old grab is
    // left without it.
    EXPECT_THAT(Names(), ElementsAre("360 Method", "Indy"));
    RunFor(3.1f);
    EXPECT_THAT(Names(), ElementsAre("", "360 Method"));
    RunFor(3.0f);
    EXPECT_THAT(Names(), ElementsAre("", ""));
}

TEST_F(ScoreDisplayTest, ABailShowsWhatWasLostAndWipesTheTrick) {
    Scorer().OnPawnModeChanged(eSnowboardPawnMode::OnGround, eSnowboardPawnMode::InAir);
    Scorer().OnPawnDoGrabTrick(SnowboardGrabTrick(eGrabType::Indy));
    Step(2);
    // Kept before the bail, which blanks the label; an empty text here would mean that nothing was
    // at stake.
    const std::string atStake = Current();
    ASSERT_NE(atStake, "");
    EXPECT_THAT(Names(), ElementsAre("Indy", ""));

    Scorer().OnPawnModeChanged(eSnowboardPawnMode::InAir, eSnowboardPawnMode::Bailed);
    RunFor(0.5f);
    EXPECT_EQ(Message(), "Wipeout!");
    EXPECT_EQ(Label("CENTER/BOTTOM_MESSAGE"), atStake + " pts");
    EXPECT_EQ(Current(), "");
    EXPECT_THAT(Names(), ElementsAre("", ""));
}

TEST_F(ScoreDisplayTest, TheComboMeterSlidesInHoldsStillInAPauseAndLingersASecond) {
    const Transform& label = Child("COMBO/MULTIPLIER_TEXT").GetTransform();
    Scorer().ScoringMultiplier().ResetTimer();
    Scorer().ScoringMultiplier().PointsSum = SnowboardScoringMultiplier::GetPointsMultiplierToPoints(3.0f);
    Step(4);
    Game().PauseGame();
    Step();
    const Vector3 midway = label.LocalPosition();
    RunFor(1.0f);
    EXPECT_EQ(label.LocalPosition(), midway);
    Game().ResumeGame();
    RunFor(0.3f);
    EXPECT_GT(label.LocalPosition().x, midway.x);
    EXPECT_EQ(Label("COMBO/X_PIVOT/X_TEXT"), "3X");

    Scorer().ScoringMultiplier().LoseCombo();
    RunFor(0.9f);
    EXPECT_EQ(Label("COMBO/X_PIVOT/X_TEXT"), "3X");
    // Now 1.3 seconds after the loss, past the one second the meter lingers.
    RunFor(0.4f);
    EXPECT_EQ(Label("COMBO/X_PIVOT/X_TEXT"), "");
}

} // namespace
