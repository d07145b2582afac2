/*
 * Walks the way a player takes from the intro through the main menu to the track selection, and
 * ends with a few scene components tested alone. The constructor fixes the clock and fills in the
 * profile so that no prompt stands in the way; a test about a prompt undoes its part of that
 * before launching. Screens are worked by taps and keys and judged by their readable texts. Where
 * a choice leads is read from the menu helper's current scene key, since the target scene itself
 * need not be loaded.
 */
#include <filesystem>
#include <functional>
#include <set>
#include <sys/stat.h>

#include "../ui/UITest.h"
#include "app/Types.h"
#include "common/DateTime.h"
#include "engine/core/Files.h"
#include "engine/core/Localization.h"
#include "engine/core/Preferences.h"
#include "engine/core/Screen.h"
#include "engine/core/Settings.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTextField.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderQuality.h"
#include "framework/session/TQWorldInfo.h"
#include "frontend/SnowboardDailyReward.h"
#include "frontend/loading/LoadingScreenHandler.h"
#include "frontend/menu/UIAgeVerification.h"
#include "gamedata/SnowboardGameDatabase.h"
#include "gamedata/menus/SnowboardMenuHelper.h"
#include "host/HostFaults.h"
#include "host/device/SystemLinks.h"
#include "platform/games/TQGameNetwork.h"
#include "scoring/goals/SnowboardAchievementController.h"
#include "ui/Services.h"

using namespace TQ_SnowboardGame;
using namespace TQ_SnowboardGame::UI;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

constexpr double kDay = 24 * 3600;
// Unix time of 15 June 2025, 12:00 UTC. Noon keeps whole-day steps well away from midnight.
constexpr double kNoonIn2025 = 1'749'988'800;

class MainRoadTest : public UITest {
protected:
    MainRoadTest() {
        RegisterAllTypes();
        Time::SetUtc(kNoonIn2025);
        // Valid age, a name of the player's own and the tip marked as shown keep the age gate, the
        // name prompt and the tutorial offer from covering the screens.
        Profile().isValidAge = true;
        Profile().playerName = "ZOEY";
        Profile().hasShownTrackSelectionHandlerTip = true;
    }

    // The extra 1.2 seconds let the menu settle before anything is tapped. A failed assertion in
    // here ends only this helper, and the calling test goes on.
    void Launch() {
        LoadScene("TQ_Intro");
        ASSERT_TRUE(RunUntil([] { return Scenes::Current() == "main_menu"; }, 2.0f));
        RunFor(1.2f);
    }

    void Open(std::string_view scene) {
        LoadScene(scene);
        RunFor(1.2f);
    }

    void OpenTracks(eSnowboardGameMode mode = eSnowboardGameMode::Freestyle) {
        // The mode comes first, because the track selection shows the tracks of the mode it is
        // opened in.
        SnowboardConst::GAME_MODE = mode;
        Open("track_selection");
    }

    /// As a new player meets the game, on a career made by `makeCareer`: what the start-up tells of the career comes
    /// first, then the age gate, then the name prompt.
    void StartNewOn(const std::function<void()>& makeCareer, std::string_view told) {
        // Undoes the constructor's profile: the age is unchecked again, and "PLAYER" counts as a
        // name not yet chosen.
        Profile().isValidAge = false;
        Profile().playerName = "PLAYER";
        // The folder must exist before makeCareer puts its file there, and the load after it makes
        // the preferences take that file in.
        std::filesystem::create_directories(Files::DataFolder());
        makeCareer();
        Preferences::Load();
        LoadScene("TQ_Intro");
        ASSERT_TRUE(RunUntil([&] { return Tells(told); }, 3.0f));
        // The message must hold the start-up for as long as it is unread, so after 3 more seconds
        // the main menu is still not there.
        RunFor(3.0f);
        EXPECT_TRUE(Tells(told));
        EXPECT_NE(Scenes::Current(), "main_menu");
        Tap("BG_LAYER");

        ASSERT_TRUE(RunUntil([] { return Scenes::Current() == "main_menu"; }, 3.0f));
        RunFor(1.2f);
        EXPECT_FALSE(PopUpController::IsShowing());
        // Someone born in 1990 is old enough by the clock set in the constructor, so the gate
        // opens and the name prompt follows.
        for (const auto& [field, text] : {std::pair{"DAY", "24"}, {"MONTH", "12"}, {"YEAR", "1990"}})
            Scenes::Find(field)->GetComponent<GuiTextField>()->SetText(text);
        Tap("BTN_AGE_CONFIRM");
        RunFor(1.2f);
        EXPECT_TRUE(Profile().isValidAge);
        EXPECT_TRUE(Tells(Localization::Text("popup_create_profile_name")));
    }

    // Requires an open popup as well, so the same words elsewhere on the screen don't count
    // without one.
    static bool Tells(std::string_view text) {
        return PopUpController::IsShowing() && testing::Value(Texts(), Contains(HasSubstr(text)));
    }

    static std::string Destination() { return SnowboardMenuHelper::Instance()->KEY_CURRENT_SCENE; }
    static std::vector<std::string> Texts() { return Gui::ReadableTexts(); }
};

TEST_F(MainRoadTest, TheStartUpSignsInAndTakesTheAliasAsTheName) {
    Settings::Set("plugins", Json::Map({{"gameNetworkEnabled", true}}));
    Profile().playerName = "PLAYER";
    LoadScene("TQ_Intro");
    ASSERT_TRUE(RunUntil([] { return Scenes::Current() == "main_menu"; }, 5.0f));
    RunFor(1.2f);
    EXPECT_TRUE(Services::GameNetwork()->IsAuthenticated());
    // The alias of the signed-in player replaces the default name, so no name prompt appears
    // either.
    EXPECT_EQ(Profile().playerName, "RIDER");
    EXPECT_FALSE(PopUpController::IsShowing());
}

TEST_F(MainRoadTest, OnTheFirstRunTheStartUpWaitsHalfAMinuteForASignInThatStaysUndecided) {
    Settings::Set("plugins", Json::Map({{"gameNetworkEnabled", true}}));
    // An empty alias leaves the sign-in without an answer. After 29 seconds the intro still waits,
    // and by 32 it must have given up.
    Settings::Set("device.playerAlias", "");
    LoadScene("TQ_Intro");
    RunFor(29.0f);
    EXPECT_EQ(Scenes::Current(), "IntroLoading");
    EXPECT_TRUE(RunUntil([] { return Scenes::Current() == "main_menu"; }, 3.0f));
}

TEST_F(MainRoadTest, ARefusedSignInLetsTheStartUpGoOnAtOnce) {
    Settings::Set("plugins", Json::Map({{"gameNetworkEnabled", true}}));
    HostFaults::Set(HostFault::SignInRefused);
    LoadScene("TQ_Intro");
    // A refusal is an answer, so the half minute of waiting doesn't apply.
    EXPECT_TRUE(RunUntil([] { return Scenes::Current() == "main_menu"; }, 2.5f));
}

TEST_F(MainRoadTest, WithoutAGpuTheLimitOnTheWorldsLinesOutlastsTheQualityPreset) {
    // The screen has 1440 lines, yet the world must still be limited to 720 after the start-up has
    // applied its quality preset.
    Screen::SetSize(2560, 1440);
    Launch();
    EXPECT_EQ(RenderQuality::Current().maxWorldHeight, 720);
}

TEST_F(MainRoadTest, ARefusedAgeStaysRefusedAndNoKeyGetsPastIt) {
    const DateTime now(2025, 6, 15, 12);
    // The border fits 16 years of 365 days, or 5,840 days: 19 June 2009 lies exactly that far
    // back, 20 June one day less. The first date therefore passes four days before the sixteenth
    // birthday.
    EXPECT_TRUE(UIAgeVerification::IsOldEnough(DateTime(2009, 6, 19), now));
    EXPECT_FALSE(UIAgeVerification::IsOldEnough(DateTime(2009, 6, 20), now));

    Profile().isValidAge = false;
    Launch();
    for (const auto& [field, text] : {std::pair{"DAY", "1"}, {"MONTH", "1"}, {"YEAR", "2020"}})
        Scenes::Find(field)->GetComponent<GuiTextField>()->SetText(text);
    Tap("BTN_AGE_CONFIRM");

    // Three ways round the refusal are tried: opening the menu anew, pausing and resuming, and
    // pressing keys.
    Open("main_menu");
    Engine::SetPaused(true);
    Engine::SetPaused(false);
    Press({Key::Down, Key::Return, Key::Return, Key::Escape});
    EXPECT_THAT(Texts(), Contains(HasSubstr("not old enough")));
    EXPECT_EQ(Scenes::Current(), "main_menu");
    EXPECT_FALSE(PopUpController::IsShowing() || Input::IsTextEntry());
}

TEST_F(MainRoadTest, ACareerThatCannotBeReadIsToldBeforeTheAgeGateAndTheNamePrompt) {
    const std::string career = Preferences::FilePath();
    // A named pipe in place of the career file exists but can't be read as a file, which forces
    // the failure without touching permissions.
    StartNewOn([&] { ASSERT_EQ(mkfifo(career.c_str(), 0600), 0); }, career + " could not be read");
    // The pipe is removed and the preferences are loaded again, so they no longer stand on the
    // unreadable file.
    std::filesystem::remove(career);
    Preferences::Load();
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("cannot be read")));
}

TEST_F(MainRoadTest, WhatWasSetAsideIsToldBeforeTheAgeGateAndTheNamePrompt) {
    // The file is valid JSON, but its entry is not usable as a setting, so that entry alone is set
    // aside and reported.
    StartNewOn([] { ASSERT_TRUE(Files::WriteAtomically(Preferences::FilePath(), R"({"ZZZ": [true]})")); },
               "could not be used as it was: a game setting.");
}

TEST_F(MainRoadTest, KeysReachEveryButtonOfTheMainMenu) {
    WriteContent("Scenes/dummy_scene.json", "{}");
    Launch();
    // Each entry counts the presses from the top of the menu, Down first and then Right: {4, 2} is
    // four times Down and twice Right. The entries depend on their order, since the buttons to the
    // right leave the mode alone and it is still Multiplayer from {4, 0}.
    const struct {
        int down;
        int right;
        const char* scene;
        eSnowboardGameMode mode;
    } ways[] = {{0, 0, "Level1", eSnowboardGameMode::Quickplay},
                {1, 0, "character_mod", eSnowboardGameMode::Freestyle},
                {2, 0, "character_mod", eSnowboardGameMode::Halfpipe},
                {3, 0, "character_mod", eSnowboardGameMode::BigAir},
                {4, 0, "character_mod", eSnowboardGameMode::Multiplayer},
                {4, 1, "option_menu", eSnowboardGameMode::Multiplayer},
                {4, 2, "extras_menu", eSnowboardGameMode::Multiplayer},
                {4, 3, "leader_board", eSnowboardGameMode::Multiplayer},
                {4, 4, "achievement", eSnowboardGameMode::Multiplayer}};
    WakePad();
    for (const auto& way : ways) {
        for (int step = 0; step < way.down + way.right; ++step)
            Press({step < way.down ? Key::Down : Key::Right});
        Press({Key::Return});
        EXPECT_THAT(Destination(), testing::StartsWith(way.scene));
        EXPECT_EQ(SnowboardConst::GAME_MODE, way.mode);
        // Drops the game that a choice may have queued, so it can't carry over into the next
        // round.
        TQWorldInfo::Instance()->SetPendingGame(std::nullopt);
        Open("main_menu");
    }
    // Escape asks whether to quit, and Right moves to the answer that confirms it.
    Press({Key::Escape, Key::Right, Key::Return});
    EXPECT_TRUE(Engine::IsQuitRequested());
}

TEST_F(MainRoadTest, TheDailyRewardIsAnnouncedOnceAndGrowsWithTheStreak) {
    Launch();
    EXPECT_FALSE(PopUpController::IsShowing());
    EXPECT_EQ(SnowboardDailyReward::TryConsumeReward(nullptr, ""), 0);

    // The next day brings the announcement once; opening the menu again on the same day stays
    // quiet.
    Time::SetUtc(kNoonIn2025 + kDay);
    Open("main_menu");
    Tap("BTN_CLOSE");
    Open("main_menu");
    EXPECT_FALSE(PopUpController::IsShowing());

    // Days count from the first launch. Announcing on day 1 did not use up the reward, so 500 is
    // still there, and a second try that day gives 0. The streak then raises it to 750 and 1000,
    // where it stays, and leaving out day 5 drops it back to 500 on day 6.
    const std::pair<int, int> days[] = {{1, 500}, {1, 0}, {2, 750}, {3, 1000}, {4, 1000}, {6, 500}};
    for (const auto& [day, exp] : days) {
        Time::SetUtc(kNoonIn2025 + day * kDay);
        EXPECT_EQ(SnowboardDailyReward::TryConsumeReward(nullptr, ""), exp) << "day " << day;
    }
}

TEST_F(MainRoadTest, TipsDoNotRepeatUntilAllHaveBeenShown) {
    std::set<std::string> tips;
    // A set swallows repeats, so 28 entries after 28 draws mean that no tip came twice.
    for (int draw = 0; draw < 28; ++draw)
        tips.insert(LoadingScreenHandler::DrawTip());
    EXPECT_EQ(tips.size(), 28u);
    EXPECT_FALSE(tips.contains("loading_tips22"));
}

TEST_F(MainRoadTest, ASceneThatCannotBeLoadedLeadsBackToTheMainMenu) {
    Launch();
    WriteContent("Scenes/extras_menu.json", "{broken");
    Tap("EXTRAS");
    RunFor(2.0f);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("extras_menu")));
    // The tap needs the main menu's own button, so it shows that the menu is back and usable.
    Tap("EXIT");
}

TEST_F(MainRoadTest, TheCarouselGoesRoundByArrowAndSwipeAndStartsTheTrackShown) {
    WriteContent("Scenes/dummy_scene.json", "{}");
    Launch();
    OpenTracks(eSnowboardGameMode::BigAir);
    // The arrow leads to LANTERN LEAP. The swipe after it, from x = -8 to x = -4, moves on to
    // BLUEBIRD BOOTERS, whose scene name starts with BigAir1.
    Tap("BTN_LEFT_ARROW");
    EXPECT_THAT(Texts(), Contains("LANTERN LEAP"));
    for (const float x : {-8.0f, -4.0f}) {
        InputFeed::Finger(0, Gui::WorldToScreen({x, 4.0f}));
        Step();
    }
    InputFeed::LiftFinger(0);
    Step();

    Tap("BTN_CONTINUE");
    // The screen stays for about 2 seconds with the chosen track on it: after 1.9 it is still
    // there, 0.3 later the ride is under way.
    RunFor(1.9f);
    EXPECT_EQ(Scenes::Current(), "track_selection");
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"BIG AIR", "BLUEBIRD BOOTERS"}));
    RunFor(0.3f);
    EXPECT_THAT(Destination(), testing::StartsWith("BigAir1"));
    EXPECT_EQ(TQWorldInfo::Instance()->GetPendingGame()->GameQuitScene, "track_selection");
}

TEST_F(MainRoadTest, ALockedTrackCostsItsPriceOnceAndNeverMoreThanThereIs) {
    Launch();
    OpenTracks();
    Tap("BTN_RIGHT_ARROW");
    const SnowboardLevelDefinition& track = *Profile().GetCurrentLevelDefinition();
    // One point short: the button must offer a video instead of selling the track.
    Profile().profileEXP = track.price - 1;
    Tap("BTN_PURCHASE");
    EXPECT_THAT(Texts(), Contains(HasSubstr("Watch a short video")));

    Profile().profileEXP = track.price;
    // The position is taken once and tapped blindly, so the second tap of a pair lands on whatever
    // covers the padlock by then.
    const Vector2 padlock = Scenes::Find("LOCK_PAD")->GetComponent<GuiSprite>()->ScreenRect().Center();
    const auto doubleTap = [&] {
        RunFor(1.0f);
        TapAt(padlock);
        TapAt(padlock);
    };
    doubleTap();
    EXPECT_THAT(Texts(), Not(Contains("SPEED PASS"))) << "the padlock was pressed through a popup";
    Tap("BTN_NO");
    doubleTap();
    Tap("BTN_YES");
    // Had the double tap bought twice, the total would not be exactly 0.
    EXPECT_EQ(Profile().profileEXP, 0);
    EXPECT_TRUE(track.IsUnlocked(&Profile()));
    EXPECT_THAT(Texts(), Contains("RIDE"));
    // The price shows first, and the total follows.
    const std::string price = Localization::Grouped(track.price) + " EXP";
    // The profile held just the price, so the old total and the price read the same, and both
    // texts must be present.
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"-" + price, price}));
    RunFor(1.6f);
    EXPECT_THAT(Texts(), Contains("0 EXP"));
    EXPECT_THAT(Texts(), Not(Contains(HasSubstr(price))));
}

TEST_F(MainRoadTest, AnAchievementWaitsForTheTutorialOfferAndIsPaid) {
    Launch();
    // Brings the tutorial offer back, so the queued achievement has something to wait for.
    Profile().hasShownTrackSelectionHandlerTip = false;
    const std::int64_t before = Profile().profileEXP;
    const TQAchievement& achievement = *SnowboardGameDatabase::Instance()->AchievementDefinitions.At(0);
    SnowboardAchievementController::Instance()->AddAchievementToQueue(achievement);
    OpenTracks();
    // The first tap declines the tutorial, the second closes the achievement's popup; the payment
    // is checked after both.
    Tap("BTN_NO");
    Tap("BTN_CLOSE");
    EXPECT_EQ(Profile().profileEXP, before + achievement.EXPValue());
}

TEST_F(MainRoadTest, OnlyARealNewTrackReplacesTheSavedOne) {
    Launch();
    TrackSelectionHandlerHelper& record = SnowboardMenuHelper::Instance()->trackSelectionHandlerHelper;
    // Each case lists the saved track, the newly unlocked one and the one to be shown. An empty
    // unlock keeps the saved track although the session claims a new one, a real unlock replaces
    // it, and a saved name that matches no track falls back to the first Rockies track.
    const std::array<const char*, 3> cases[] = {
        {"DB_FREESTYLE_ALPS_01", "", "DB_FREESTYLE_ALPS_01"},
        {"DB_FREESTYLE_ALPS_01", "DB_FREESTYLE_ALPS_02", "DB_FREESTYLE_ALPS_02"},
        {"DB_MELTED", "", "DB_FREESTYLE_ROCKIES_01"}};
    for (const auto& [saved, unlocked, shown] : cases) {
        Profile().freestyleTrackID = saved;
        record.SESSION_HAS_NEW_TRACK = true;
        record.freestyleUnlockedTrack = unlocked;
        OpenTracks();
        EXPECT_EQ(Profile().freestyleTrackID, shown);
    }
}

TEST_F(MainRoadTest, BackClosesTheObjectivesBeforeItLeaves) {
    Launch();
    OpenTracks();
    Tap("BTN_OBJECTIVE_INFO");
    EXPECT_THAT(Texts(), Contains(HasSubstr("Z-E-M-I-K")));
    // Escape closes the panel first and leaves the buttons usable. Only the second Escape leaves
    // the screen, which blocks them.
    Press({Key::Down, Key::Escape});
    EXPECT_THAT(Texts(), Not(Contains(HasSubstr("Z-E-M-I-K"))));
    EXPECT_FALSE(Gui::SpriteInput().IsBlocked());
    Press({Key::Escape});
    EXPECT_TRUE(Gui::SpriteInput().IsBlocked());
}

TEST_F(MainRoadTest, OnATelevisionTheScreensStillWork) {
    // This pair of maker and model makes the device count as a television with overscan, so it is
    // set before the launch.
    Settings::Set("device.manufacturer", "Amazon");
    Settings::Set("device.model", "AFTB");
    Launch();
    ASSERT_TRUE(Services::HasOverscan());
    Tap("BTN_CLOSE");
    OpenTracks();
    Tap("BTN_CONTINUE");
    Step(2);
    EXPECT_THAT(Texts(), Contains("TIMBERLINE"));
}

TEST_F(MainRoadTest, TheLoadingScreenLeavesTheLogosCornerToAdsButNotOnATelevision) {
    WriteContent("Scenes/dummy_scene.json", "{}");
    Launch();
    for (const bool isTV : {false, true}) {
        Settings::Set("device.model", isTV ? "AFTB" : "Desktop");
        Settings::Set("device.manufacturer", isTV ? "Amazon" : "Generic");
        Open("main_menu");
        if (isTV)
            Tap("BTN_CLOSE"); // the tip about the picture's edges
        // No banner is up in either round, so the logo's corner has to be decided by the device
        // alone.
        ASSERT_FALSE(Services::IsBannerShowing());
        Tap("OPTIONS");
        const auto* loading = Scenes::FindComponent<LoadingScreenHandler>();
        ASSERT_NE(loading, nullptr);
        EXPECT_EQ(loading->GetObject().Find("LOGO")->IsActiveSelf(), isTV) << (isTV ? "on a television" : "on a phone");
        ASSERT_TRUE(RunUntil([] { return Scenes::Current() == "dummy_scene"; }, 2.0f));
        // Clears this round's screen, so the search in the next round can't find the old one.
        LoadingScreenHandler::ClearLoadingScreens();
    }
}

TEST_F(MainRoadTest, TheFlyThroughVisitsEachMarkerAndStaysAtTheLast) {
    const Transform& camera = Make(R"({"components": {"Camera": {}}})").GetTransform();
    // "Intro_no" differs from the others by its capital letter and must not be visited. With 2.5
    // seconds to each sample the camera is at 1, then at 2, and the third sample shows that it
    // stays there.
    Make(R"({"name": "environment", "children": [{"name": "intro_a", "position": [1, 0, 0]},
        {"name": "Intro_no", "position": [9, 0, 0]}, {"name": "intro_b", "position": [2, 0, 0]}]})");
    Make(R"({"components": {"GameIntroHandler": {}}})");
    for (const float x : {1.0f, 2.0f, 2.0f}) {
        RunFor(2.5f);
        EXPECT_EQ(camera.Position().x, x);
    }
}

TEST_F(MainRoadTest, WithoutMarkersTheFlyThroughLeavesTheCameraWhereItIs) {
    const Transform& camera = Make(R"({"components": {"Camera": {}}, "position": [5, 0, 0]})").GetTransform();
    // Two ways of having no markers are tried: no environment at all, and one whose only child is
    // not a marker.
    Make(R"({"components": {"GameIntroHandler": {}}})"); // no "environment"
    RunFor(1.0f);
    Make(R"({"name": "environment", "children": [{"name": "Intro_no", "position": [9, 0, 0]}]})");
    Make(R"({"components": {"GameIntroHandler": {}}})");
    RunFor(4.0f);
    EXPECT_EQ(camera.Position().x, 5.0f);
}

TEST_F(MainRoadTest, TheImageLoopFadesInItsOwnOrder) {
    SceneObject& loop = Make(R"({"components": {"ImageLoop": {}}})");
    std::vector<GuiSprite*> pictures;
    for (int number = 0; number < 5; ++number)
        pictures.push_back(&Scenes::Create(fmt::format("UIBackground{}", number), &loop).AddComponent<GuiSprite>());
    // The offset places each sample well after a change of picture. From then on the picture
    // changes every 5 seconds in the order 1, 3, 4, 0, 2, and the sixth sample shows it starting
    // over.
    RunFor(1.5f);
    for (const int number : {1, 3, 4, 0, 2, 1}) {
        EXPECT_TRUE(!pictures[number]->IsHidden() && pictures[number]->tint.a == 1.0f) << number;
        RunFor(5.0f);
    }
}

TEST_F(MainRoadTest, ALinkButtonOpensItsAddress) {
    std::vector<std::string> opened;
    // Catches the address where it would be handed to the system, so the test can compare it.
    SystemLinks::Opened().Subscribe(&m_owner, [&](const std::string& url) { opened.push_back(url); });
    Make(R"({"name": "Link", "components": {"GuiButton": {}, "UIUrlButton": {"URL": "https://example.org/help"}}})");
    Step();
    Tap("Link");
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/help"));
}

} // namespace
