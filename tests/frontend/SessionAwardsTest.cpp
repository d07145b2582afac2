/*
 * Checks the sums and rules behind the results screen by calling them directly, without opening
 * the screen: pay for a track and its objectives, high scores, the next track, the count-up of
 * career points and the wording of measures. Within a test the calls work on one profile, so later
 * expectations rest on earlier calls.
 */
#include "frontend/results/SessionAwards.h"

#include "ResultsFixture.h"
#include "engine/core/Localization.h"
#include "frontend/results/CareerCountUp.h"
#include "frontend/results/ResultTexts.h"
#include "scoring/goals/GoalExp.h"
#include "scoring/session/SnowboardGame.h"

using namespace TQ_SnowboardGame;
using namespace TQ_SnowboardGame::UI;

namespace {

using SessionAwardsTest = ResultsFixture;

TEST_F(SessionAwardsTest, TheTrackPaysForAFinishOrALostConnectionAndDoubleInPrivate) {
    const auto& mode =
        *Scenes::Template("Prefabs/Games/" + Freestyle(0).GameModePrefab())->GetComponent<SnowboardGame>();
    Results rider("ZOEY", false, 10'000);
    EXPECT_EQ(SessionAwards::LevelExp(mode, rider, true), 0);
    rider.hasDisconnectedFromMultiplayerGame = true;
    EXPECT_EQ(SessionAwards::LevelExp(mode, rider, false), mode.GetLevelGainWithoutBase(10'000));
    // The disconnection flag stays set here, so this also shows that a finish takes precedence
    // over it: the full gain is paid, base included, and then doubled.
    rider.hasCompletedTrack = true;
    EXPECT_EQ(SessionAwards::LevelExp(mode, rider, true), 2 * mode.GetLevelGain(10'000));
}

TEST_F(SessionAwardsTest, TheFifthObjectiveOfATrackPaysMost) {
    EXPECT_EQ(ObjectiveExp(Mode::Freestyle, 2, 3), 2100);
    EXPECT_EQ(ObjectiveExp(Mode::BigAir, 4, 2), 1500);
    EXPECT_EQ(ObjectiveExp(Mode::Halfpipe, 0, 5), 2700);
    EXPECT_EQ(ObjectiveExp(Mode::Quickplay, 0, 3), 0);
}

TEST_F(SessionAwardsTest, OnlyAHigherScoreThanAnEarlierOneIsARecord) {
    EXPECT_FALSE(SessionAwards::RecordHighScore(Profile(), Freestyle(0), 500));
    EXPECT_FALSE(SessionAwards::RecordHighScore(Profile(), Freestyle(0), 500));
    // This is a record because 500 was stored before, although storing it returned false. An equal
    // score does not count.
    EXPECT_TRUE(SessionAwards::RecordHighScore(Profile(), Freestyle(0), 501));
    EXPECT_FALSE(SessionAwards::RecordHighScore(Profile(), Freestyle(0), 20));
    EXPECT_EQ(Profile().GetLevelProgress(Freestyle(0).id).highScore, 501);
}

TEST_F(SessionAwardsTest, TheFourthObjectiveOpensTheNextTrackOnceUnlessItWasBought) {
    const auto complete = [](const Track& track, int count) {
        for (int index = 0; index < count; ++index)
            Profile().SetObjectiveUnlocked(track.levelAchievements.At(index)->Name());
        return SessionAwards::ClaimNextTrack(Profile(), track);
    };
    EXPECT_EQ(complete(Freestyle(0), 3), nullptr);
    // Compared by address, so the claim has to return the database's own definition and not a
    // copy.
    EXPECT_EQ(complete(Freestyle(0), 4), &Freestyle(1));
    EXPECT_EQ(complete(Freestyle(0), 5), nullptr);
    Profile().AddNewLevelPurchase(Freestyle(2).id);
    EXPECT_EQ(complete(Freestyle(1), 5), nullptr);
    EXPECT_EQ(complete(Freestyle(8), 5), nullptr);
}

TEST_F(SessionAwardsTest, ALongCareerCountsUpInFewerFrames) {
    const auto frames = [](std::int64_t career, float secondsEach) {
        CareerCountUp countUp(career, career + 12'000);
        // Starting at 1 counts the call that returns false, so 121 means 120 steps and the end.
        int count = 1;
        while (countUp.Advance(secondsEach))
            ++count;
        return count;
    };
    EXPECT_EQ(frames(0, 0.01f), 121);
    EXPECT_EQ(frames(0, 0.5f), 5);
    EXPECT_EQ(frames(1'188'000, 0.01f), 3);
}

TEST_F(SessionAwardsTest, MeasuresRoundHalfToEvenAndFollowTheLanguage) {
    const auto inWords = [](const ResultTexts::Measure& measure) { return measure.number + " " + measure.unit; };
    EXPECT_EQ(inWords(ResultTexts::SlideLength(2.0f)), "1.0 metre");
    // The length is halved before it is rounded: 3.0 gives 1.5 and 5.0 gives 2.5, and both go to
    // the even 2.
    EXPECT_EQ(inWords(ResultTexts::SlideLength(3.0f)), "2.0 metres");
    EXPECT_EQ(inWords(ResultTexts::SlideLength(5.0f)), "2.0 metres");
    EXPECT_EQ(inWords(ResultTexts::Duration(1.04f)), "1.0 second");
    Localization::SetLanguage("de");
    EXPECT_EQ(ResultTexts::Duration(2.25f).number, "2,2");
}

} // namespace
