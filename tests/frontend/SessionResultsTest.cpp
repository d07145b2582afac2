/*
 * Plays the results screen from a finished ride to the way out and checks that its awards are paid
 * once, whatever interrupts them. A typical test makes up a ride, works out the balance that it
 * should lead to, opens session_results, and then taps through, quits, pauses or restores the disk
 * as a kill left it. The balance has to be worked out after the ride and before the screen opens,
 * since the screen adds to the same profile. ExpectOneRideAfterRestart then reads the career back
 * after a new start.
 */
#include "ResultsFixture.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Preferences.h"
#include "engine/core/Statics.h"
#include "gamedata/profile/SnowboardLocalLeaderboard.h"
#include "platform/TQPlugins.h"
#include "platform/services/TQTwitter.h"
#include "platform/time/TQDailyReward.h"
#include "scoring/session/SnowboardGame.h"

using namespace TQ_SnowboardGame;
using testing::HasSubstr;

namespace {

constexpr std::int64_t kScore = 120'000;
constexpr std::int64_t kFourObjectivesExp = 1200;
constexpr std::int64_t kFirstDailyExp = 500;
// Due because 120,000 points in one ride take a new career past 100,000, the figure in the last
// popup.
constexpr std::int64_t kCareerAchievementExp = 250;
constexpr double kDay = 24 * 3600;

class SessionResultsTest : public ResultsFixture {
protected:
    static constexpr double kToday = kNoonIn2025 + 5 * kDay;

    static std::int64_t TrackExp(std::int64_t score) {
        return dynamic_cast<SnowboardGame&>(*World::Instance()->ActiveGamePrefab()).GetLevelGain(score);
    }

    /// A ride that sets off every popup. Gives the balance that it should lead to, without the daily reward.
    std::int64_t RideForEverything(bool asReplay = false) {
        Launch();
        // The clock moves on only after the launch, so five days lie between the start of the game
        // and the results, and the daily reward is due there.
        Time::SetUtc(kToday);
        // An earlier score is needed, since a first one is not announced as a record; 120,000 then
        // beats 100.
        Profile().SetHighScoreForLevel(Freestyle(0).id, 100);
        Ride(kScore, 4, asReplay);
        return Profile().profileEXP + TrackExp(kScore) + kFourObjectivesExp + kCareerAchievementExp;
    }

    void ExpectOneRideAfterRestart(std::int64_t exp) {
        Restart();
        // InitGlobal does not start up again while this flag is set, so it has to be cleared for
        // the profile to be read anew.
        SnowboardConst::isGlobalInit = false;
        SnowboardConst::InitGlobal();
        EXPECT_EQ(Profile().profileEXP, exp);
        EXPECT_EQ(Profile().careerPoints, kScore);
        EXPECT_EQ(Profile().completedFreestyleSessions, 1);
        EXPECT_EQ(Profile().GetLevelProgress(Freestyle(0).id).highScore, kScore);
        EXPECT_TRUE(Freestyle(1).IsUnlocked(&Profile()));
        EXPECT_EQ(SnowboardLocalLeaderboard::GetLocalScore(Freestyle(0).id).size(), 1u);
    }
};

TEST_F(SessionResultsTest, AwardsAreAnnouncedInOrderPaidOnceAndKept) {
    const std::int64_t exp = RideForEverything() + kFirstDailyExp;
    Open("session_results");
    EXPECT_THAT(ReadPopups(),
                testing::ContainsRegex("500.*best score.*4 objectives and earned 1,200.*new track.*100,000"));

    Tap("BTN_LB"); // only ends the count-up
    EXPECT_EQ(Profile().profileEXP, exp);
    RunFor(3.0f);
    ASSERT_EQ(Scenes::Current(), "session_results");
    Tap("BTN_LB");
    Await("leader_board");
    Tap("TOGGLE_LOCAL");
    EXPECT_THAT(Screenful(), testing::ContainsRegex("TIMBERLINE.*ZOEY.120,000"));

    Tap("BTN_BACK");
    Await("session_results");
    EXPECT_FALSE(PopUpController::IsShowing());
    Tap("BTN_CONTINUE");
    Step(3);
    EXPECT_EQ(Destination(), "track_selection");
    ExpectOneRideAfterRestart(exp);
}

TEST_F(SessionResultsTest, QuittingUnderThePopupsPaysWhatIsOwed) {
    const std::int64_t exp = RideForEverything() + kFirstDailyExp;
    Open("session_results");
    ASSERT_TRUE(PopUpController::IsShowing());
    ExpectOneRideAfterRestart(exp);
}

TEST_F(SessionResultsTest, AKillUnderThePopupsLeavesTheDayOnDiskOnlyWithItsExp) {
    RideForEverything();
    // Taken after the ride but before the screen opens, so the test also demands that the ride's
    // own pay is not on the disk yet while the popups show.
    const std::int64_t before = Profile().profileEXP;
    Open("session_results");
    ASSERT_TRUE(PopUpController::IsShowing());
    const std::string career = Files::DataFolder() + "/preferences.json";
    const Files::Result<std::string> killed = Files::Read(career);
    ASSERT_TRUE(killed);

    // The next run of the game, on what a kill leaves.
    Restart();
    // The copy goes back after Restart, or whatever the orderly end wrote would stand in for what
    // a kill leaves.
    ASSERT_TRUE(Files::WriteAtomically(career, *killed));
    Preferences::Load();
    Statics::Reset();
    // The same day again, so a reward that is still available means that its day was not stored,
    // not that a new day began.
    Time::SetUtc(kToday);
    Launch();
    const bool isDayOnDisk = !TQPlugin::TQPlugins::Instance()->DailyReward()->IsRewardAvailable();
    EXPECT_EQ(Profile().profileEXP, before + (isDayOnDisk ? kFirstDailyExp : 0)) << "day on disk: " << isDayOnDisk;
}

TEST_F(SessionResultsTest, QuittingInTheReplayPaysToo) {
    // The results screen is not opened here, so no daily reward is in the sum, yet the ride has to
    // be paid.
    ExpectOneRideAfterRestart(RideForEverything(true));
}

TEST_F(SessionResultsTest, APauseUnderThePopupsPaysEarlyButNotTwice) {
    const std::int64_t exp = RideForEverything() + kFirstDailyExp;
    Open("session_results");
    Scenes::Find("SessionResults")->GetComponent<UI::UIController>()->OnAppPause(true);
    EXPECT_EQ(Profile().profileEXP, exp);
    EXPECT_THAT(ReadPopups(), HasSubstr("best score"));
    RunFor(3.0f);
    ExpectOneRideAfterRestart(exp);
}

TEST_F(SessionResultsTest, AnExitPressedBeforeTheCountUpNeitherLeavesNorPaysTwice) {
    const std::int64_t exp = RideForEverything() + kFirstDailyExp;
    Open("session_results");
    ASSERT_TRUE(PopUpController::IsShowing());
    UI::UIController& screen = *Scenes::Find("SessionResults")->GetComponent<UI::UIController>();
    for (const char* exit : {"OnExit", "OnContinue", "OnLB"})
        screen.Call(exit);
    ReadPopups();
    RunFor(3.0f);
    EXPECT_EQ(Scenes::Current(), "session_results");
    EXPECT_EQ(Profile().profileEXP, exp);
    ExpectOneRideAfterRestart(exp);
}

TEST_F(SessionResultsTest, APrivateMatchPaysDoubleAndCountsForTheTrackThatWasRidden) {
    Launch();
    Ride(9000);
    SnowboardConst::GAME_MODE = Mode::Multiplayer;
    // The profile now points at another track than the results do. The score has to go to the
    // board of levelID, the first track.
    Profile().SetCurrentTrack(Freestyle(5).id);
    Game().isMultiplayerGame = Game().isPrivateMatch = true;
    // The opponent goes first in the list, so the screen cannot take the first entry for the
    // player. 9,000 against 8,999 wins by one point.
    Game().playerStateList.insert(Game().playerStateList.begin(), std::make_shared<Results>("MAX", true, 8999));
    const std::int64_t exp = Profile().profileEXP + 2 * TrackExp(9000);

    Open("session_results");
    RunFor(2.0f);
    EXPECT_THAT(Screenful(), testing::ContainsRegex("YOU WIN!.*MAX:.8,999"));
    EXPECT_EQ(Profile().profileEXP, exp);
    EXPECT_EQ(Profile().completedMultiplayerSessions, 1);
    EXPECT_EQ(SnowboardLocalLeaderboard::GetLocalScore(Freestyle(0).id).size(), 1u);
    EXPECT_TRUE(SnowboardLocalLeaderboard::GetLocalScore(Freestyle(5).id).empty());
    WakePad();
    Press({Key::Return});
    EXPECT_EQ(Destination(), "multi_player");
}

TEST_F(SessionResultsTest, WithAGamesServiceTheLocalBoardsStayEmpty) {
    Settings::Set("plugins", Json::Map({{"gameNetworkEnabled", true}}));
    Launch();
    Ride(9000);
    Open("session_results");
    RunFor(2.0f);
    Tap("BTN_LB");
    RunFor(1.0f);
    EXPECT_EQ(Scenes::Current(), "session_results");
    EXPECT_TRUE(SnowboardLocalLeaderboard::GetLocalCareer().empty());
}

TEST_F(SessionResultsTest, OnlyTheFirstPostIsRewarded) {
    Launch();
    Ride(9000);
    Open("session_results");
    RunFor(2.0f);
    // Read after two seconds, so the ride's own pay is already in it and the difference is the
    // post's alone.
    const std::int64_t before = Profile().profileEXP;
    TQPlugin::TQTwitter::OnRequestDidFinishEvent.Raise(Json());
    TQPlugin::TQTwitter::OnRequestDidFinishEvent.Raise(Json());
    EXPECT_EQ(Profile().profileEXP, before + 1000);
}

TEST_F(SessionResultsTest, ACompleteCareerIsCongratulatedOnce) {
    Launch();
    const SnowboardGameDatabase& database = *SnowboardGameDatabase::Instance();
    for (const auto& track : database.LevelDefinitions)
        Profile().AddNewLevelPurchase(track.id);
    for (const auto& board : database.BoardDefinitions)
        Profile().AddNewBoardPurchase(board.id);
    for (const auto* achievement : database.AchievementDefinitions.All())
        Profile().SetAchievementUnlocked(achievement->Name());
    for (const auto& rider : database.CharacterDefinitions) {
        for (int outfit = 0; outfit < std::ssize(rider.outfits); ++outfit)
            Profile().GetCharacterProgress(rider.id).SetOutfitUnlocked(outfit);
    }
    ASSERT_EQ(Profile().GetProgress(), 100);

    Ride(9000);
    Open("session_results");
    RunFor(2.0f);
    Tap("BTN_LB");
    Await("congrats");
    Press({Key::Escape});
    // Escape does not leave this scene: the destination is still congrats, and the button is the
    // way on.
    EXPECT_EQ(Destination(), "congrats");
    Tap("BTN_CONTINUE");
    Await("leader_board");
    Tap("BTN_BACK");
    Await("session_results");
    // Leaving goes straight to the menu now, as the congratulation was given on the way to the
    // leader board.
    Tap("BTN_EXIT");
    Step(3);
    EXPECT_EQ(Destination(), "main_menu");
}

} // namespace
