/*
 * Follows a score from the request that posts it to the board that shows it. The first tests take
 * the request text and the reply parser alone; the later ones open the screen without a server,
 * against a loopback peer that gives a fixed reply, and against a real server process. The web
 * settings decide whom the screen talks to, so they have to be set before the action that sends a
 * request.
 */
#include <csignal>

#include "../server/ServerProcess.h"
#include "../support/LoopbackPeer.h"
#include "ResultsFixture.h"
#include "common/Encription.h"
#include "engine/net/Http.h"
#include "frontend/leaderboards/LeaderBoardHandler.h"
#include "frontend/leaderboards/OnlineLeaderboard.h"
#include "frontend/leaderboards/SCORE.h"
#include "gamedata/profile/SnowboardLocalLeaderboard.h"

using namespace TQ_SnowboardGame;
using namespace TQ_SnowboardGame::UI;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

namespace {

class LeaderboardTest : public ResultsFixture {
protected:
    void OpenFromMainMenu() {
        Launch();
        Tap("HIGH_SCORE");
        Await("leader_board");
    }

    // The lambda keeps only a view, so the text must outlive the wait, as the string literals
    // passed here do.
    bool AwaitText(std::string_view text) {
        return AwaitReal([text] { return Contains(Screenful(), text); });
    }

    /// It ends with a step of that many pixels to the right.
    void Swipe(float pixels) {
        const Vector2 start = Gui::WorldToScreen({5.0f, 0.0f});
        InputFeed::Finger(0, start);
        Step(2);
        InputFeed::Finger(0, start + Vector2(pixels, 0.0f));
        InputFeed::LiftFinger(0);
        Step(2);
    }
};

TEST_F(LeaderboardTest, NoTextCanShiftTheFieldsOfARequest) {
    Settings::Set("device.model", "Box #2");
    Settings::Set("web.hashKey", "123456");
    // '#' separates the fields, so it is dropped from each value: "A#B" becomes "AB" and "t#1"
    // becomes "t1". Otherwise the count would exceed 13 and later fields would move. The checksum
    // is still made from the name as it was given, followed by the first field and the hash key.
    const std::vector<std::string> fields = Split(SCORE::FormattedPostDataForTrack("A#B", "t#1", 7, 8, 9, "r#"), '#');
    ASSERT_EQ(fields.size(), 13u);
    EXPECT_THAT(std::span(fields).subspan(1, 10),
                testing::ElementsAre("Box 2", "AB", "t1", "7", "8", "9", "score", "postdata", "phone",
                                     Encription::Md5Sum("A#B" + fields[0] + "123456")));
    EXPECT_EQ(fields[12], "r");
}

TEST_F(LeaderboardTest, AReplyIsReadWholeOrNotAtAll) {
    // The score is beyond 32 bits. A name that is no string becomes empty, a numeric date is
    // turned into text, and a field that is absent stays empty.
    const auto reply =
        OnlineLeaderboard::ReadReply(R"({"rank": "7", "payload": [{"name": 1, "score": "5000000000", "date": 3}]})");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->rank, "7");
    EXPECT_THAT(reply->rows, testing::ElementsAre(testing::FieldsAre("", 5'000'000'000, "3", "")));

    // One bad row rejects the whole reply. The rank must be a string, the payload a list of
    // objects, the score a string of digits, and the date must be there.
    for (const char* malformed :
         {"<html>", "[]", R"({"rank": 7, "payload": []})", R"({"rank": "7"})", R"({"rank": "7", "payload": null})",
          R"({"rank": "7", "payload": [4]})", R"({"rank": "7", "payload": [{"score": 1200, "date": ""}]})",
          R"({"rank": "7", "payload": [{"score": "12x", "date": ""}]})",
          R"({"rank": "7", "payload": [{"score": "12"}]})"})
        EXPECT_FALSE(OnlineLeaderboard::ReadReply(malformed)) << malformed;
}

TEST_F(LeaderboardTest, WithoutAServerItSaysSoAndThePadFindsTheLocalBoards) {
    // Saves 1,001 to 1,020. The board shows the best 15, so 1,006 is the last one in and 1,005
    // must not appear.
    for (int score = 1; score <= 20; ++score)
        SnowboardLocalLeaderboard::SaveLocalCareerScore("ZOEY", 1000 + score);
    OpenFromMainMenu();
    EXPECT_THAT(Screenful(), HasSubstr("can't be reached"));

    WakePad();
    Press({Key::Up, Key::Up, Key::Left}); // an arrow, the chosen tab, the other tab
    EXPECT_THAT(Screenful(), ContainsRegex("CAREER TOTAL.*1,020.*1,006"));
    EXPECT_THAT(Screenful(), Not(ContainsRegex("1,005|reached")));
    Press({Key::Down, Key::Left, Key::Return});
    EXPECT_THAT(Screenful(), ContainsRegex("BEST COMBO.*No scores"));

    // A last step of 10 pixels does not turn the board, one of 11 does.
    Swipe(-10.0f);
    EXPECT_THAT(Screenful(), HasSubstr("BEST COMBO"));
    Swipe(-11.0f);
    EXPECT_THAT(Screenful(), HasSubstr("CAREER TOTAL"));
    Press({Key::Escape});
    EXPECT_EQ(Destination(), "main_menu");
}

TEST_F(LeaderboardTest, ATrackWithoutABoardOpensOnTheCareerBoard) {
    Launch();
    // Mode, track and previous scene are set before the screen opens, because it picks its first
    // board from them.
    SnowboardConst::GAME_MODE = Mode::Quickplay;
    Profile().SetCurrentTrack("quick_play_only");
    SnowboardMenuHelper::Instance()->KEY_PREV_SCENE = SnowboardConst::LEVEL_SELECTION;
    Open("leader_board");
    EXPECT_THAT(Screenful(), HasSubstr("CAREER TOTAL"));
}

TEST_F(LeaderboardTest, AReplyThatComesAfterTheLocalScoresWereChosenIsNotShown) {
    const LoopbackPeer peer(
        LoopbackPeer::Reply(R"({"rank": "3", "payload": [{"name": "STALE", "score": "777", "date": "1/1/2025"}]})"));
    // The screen opens on the local scores, and the peer's address is set only afterwards, so the
    // request under test is the one made by OnOnline.
    Profile().leaderboardState = ToggleValue::OFF;
    OpenFromMainMenu();
    Settings::Set("web.host", peer.Url());
    Settings::Set("web.requestKey", std::string(24, 'k'));
    Settings::Set("web.requestIv", std::string(8, 'v'));
    Settings::Set("web.hashKey", "123456");
    LeaderBoardHandler& screen = *Scenes::FindComponent<LeaderBoardHandler>();
    screen.Call("OnOnline");
    screen.Call("OnLocal"); // in the same frame, so before any reply

    // The peer answers one request after the other, so once this one is answered the screen's has been too.
    bool isAnswered = false;
    Http::Send(m_owner, {.url = peer.Url()}, [&](const HttpResponse&) { isAnswered = true; });
    ASSERT_TRUE(AwaitReal([&] { return isAnswered; }));
    // Gives the screen time to show the late reply, should it wrongly accept it.
    RunFor(0.5f);
    EXPECT_THAT(Screenful(), HasSubstr("No scores"));
    EXPECT_THAT(Screenful(), Not(HasSubstr("STALE")));
}

TEST_F(LeaderboardTest, APostedScoreComesBackFromARealServerUntilThatStops) {
    ServerProcess server(TempFolder() + "/server");
    Settings::Load(server.ClientSettingsFile());
    // A generous timeout keeps a slow start of the server from being shown as a server that can't
    // be reached.
    Settings::Set("web.timeoutSeconds", 100.0);
    Settings::Set("ads.rewardedVideos", false);
    // Has to be on before the ride ends, since nothing in the test submits the score by hand.
    Profile().autoSubmitScore = ToggleValue::ON;
    Launch();
    Ride(9000);
    Open("session_results");
    RunFor(2.0f);
    Tap("BTN_LB");
    Await("leader_board");

    // Nothing tells when the post has arrived, so ask until it shows.
    for (int attempt = 0; attempt < 100 && !Contains(Screenful(), "9,000"); ++attempt) {
        // Switching to the local scores and back makes the screen fetch again; the text is read
        // only once "Fetching" is gone.
        Tap("TOGGLE_LOCAL");
        Tap("TOGGLE_ONLINE");
        ASSERT_TRUE(AwaitReal([] { return !Contains(Screenful(), "Fetching"); }));
    }
    EXPECT_THAT(Screenful(), ContainsRegex(R"(TIMBERLINE.WORLDWIDE.YOUR RANK\|1\|.*ZOEY.9,000.pts.Fred)"));
    // Two boards to the left the same ride counts 4,500, so the 9,000 there would mean rows left
    // over from the first board.
    Tap("BTN_LEFT_ARROW");
    Tap("BTN_LEFT_ARROW");
    EXPECT_TRUE(AwaitText("4,500"));
    EXPECT_THAT(Screenful(), Not(HasSubstr("9,000")));

    // The next board needs a new fetch, which now finds no server.
    server.Stop(SIGTERM);
    Tap("BTN_RIGHT_ARROW");
    EXPECT_TRUE(AwaitText("can't be reached"));
}

} // namespace
