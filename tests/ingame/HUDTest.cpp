#include "HUDFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/gui/GuiToggle.h"
#include "framework/FakeNetwork.h"
#include "ingame/pause/SkatingInGameOption.h"
#include "scoring/session/SnowboardPlayerResults.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

/// A connection on which the opponent never says anything.
class QuietConnection : public TQMultiplayerInterface {
public:
    void MatchmakeJoinGame(const std::string&, int, bool, const std::string&) override {}
    void Connect() override {}
    void Disconnect() override { CallDisconnectedEvent(); }
    void ShutDown() override {}
    int UserCount() override { return 2; }
    int GetMasterServerPing() const override { return 0; }
    void SendCommand(const std::string&) override {}
    void SendFrameworkEvent(const std::string&) override {}
    bool HasNetworkAgent() const override { return true; }
    void DispatchHash(const NetworkHashPtr&, bool) override {}
};

class HUDTest : public HUDFixture {
protected:
    void StartMatch() {
        WriteContent("Scenes/quit.json", R"({"children": []})");
        StandAtStart();
        Game().SetSceneToLoadOnQuit("quit");
        World().SetNetworkInterface(std::make_shared<QuietConnection>());
        World().SetNetMode(eNetworkMode::Server);
        TQMultiplayerInterface::timeSinceLastNetworkUpdate = Time::Now();
    }

    bool Reaches(std::string_view scene) {
        return RunUntil([scene] { return Scenes::Current() == scene; }, 1.5f);
    }
};

TEST_F(HUDTest, AKeySkipsTheIntroAndTheCountdownFollows) {
    Load();
    EXPECT_THAT(Gui::ReadableTexts(), Contains("PRESS SPACE TO SKIP"));
    Press(Key::Space);
    Press(Key::Escape);

    std::vector<std::string> shown{""};
    while (!State().GameStartUnlock && Time::SinceLevelLoad() < 10.0f) {
        Step();
        if (Message() != shown.back())
            shown.push_back(Message());
    }
    EXPECT_THAT(shown, ElementsAre("", "3", "2", "1", "GO!"));
    EXPECT_FALSE(State().GamePaused);
    EXPECT_FALSE(Child("CINEMATIC").IsActiveSelf());
    EXPECT_FALSE(Child("FADE_IN_OUT").IsActiveSelf());
}

// A guest that hears the host's start in the frame that it hears the countdown began, in one update or two and in
// either order, shows no count over its run: not even when the countdown came so late that it is nearly over.
TEST_F(HUDTest, AGuestShowsNoCountOverARunThatTheHostsWordBegan) {
    enum class Order { Together, StartFirst, CountdownLateFirst };
    for (const Order order : {Order::Together, Order::StartFirst, Order::CountdownLateFirst}) {
        SCOPED_TRACE(static_cast<int>(order));
        World().SetNetworkInterface(std::make_shared<FakeNetwork>(eNetworkMode::Client));
        Load();
        State().ApplyReplicationData({{"SkipGameIntro", true}}, 0.0f);
        RunFor(1.0f);
        if (order == Order::Together) {
            State().ApplyReplicationData({{"AllPlayersReady", true}, {"GameStartUnlock", true}}, 0.0f);
        } else if (order == Order::StartFirst) {
            State().ApplyReplicationData({{"GameStartUnlock", true}}, 0.0f);
            State().ApplyReplicationData({{"AllPlayersReady", true}}, 0.0f);
        } else {
            State().ApplyReplicationData({{"AllPlayersReady", true}}, 3.5f);
            State().ApplyReplicationData({{"GameStartUnlock", true}}, 0.0f);
        }
        std::vector<std::string> shown{""};
        for (int frame = 0; frame < 300; ++frame) {
            Step();
            if (Message() != shown.back())
                shown.push_back(Message());
        }
        EXPECT_THAT(shown, ElementsAre(""));
    }
}

// A guest counts down from when the host's countdown began, less the time its word took: what has passed of it is not
// shown in a burst, the word heard again starts no second count, and a start heard during the count ends it at "GO!".
TEST_F(HUDTest, AGuestShowsEachFigureOfItsCountdownOnceAndOnlyWhileItIsDue) {
    struct Case {
        float late;       ///< seconds that the word of the countdown took
        int againAt = -1; ///< the frame at which the word of the countdown comes again, and at twice that
        int startAt = -1; ///< the frame at which the host's word of the start comes
        std::vector<std::string> figures;
    };
    const Case cases[] = {
        {0.0f, -1, -1, {"3", "2", "1", "GO!"}},
        {1.5f, -1, -1, {"2", "1", "GO!"}},
        {2.5f, -1, -1, {"1", "GO!"}},
        {3.5f, -1, -1, {"GO!"}},
        {3.95f, -1, -1, {"GO!"}},
        {0.0f, 45, -1, {"3", "2", "1", "GO!"}},
        {0.0f, -1, 90, {"3", "2", "GO!"}},
        {3.0f, -1, 2, {"GO!"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.late << " again at " << test.againAt << " start at " << test.startAt);
        World().SetNetworkInterface(std::make_shared<FakeNetwork>(eNetworkMode::Client));
        Load();
        State().ApplyReplicationData({{"SkipGameIntro", true}}, 0.0f);
        RunFor(1.0f);
        State().ApplyReplicationData({{"AllPlayersReady", true}}, test.late);
        std::vector<std::string> shown;
        for (int frame = 0; frame < 300; ++frame) {
            if (frame == test.againAt || frame == 2 * test.againAt)
                State().ApplyReplicationData({{"AllPlayersReady", true}}, 0.0f);
            if (frame == test.startAt)
                State().ApplyReplicationData({{"GameStartUnlock", true}}, 0.0f);
            Step();
            if (!Message().empty() && (shown.empty() || Message() != shown.back()))
                shown.push_back(Message());
        }
        EXPECT_EQ(shown, test.figures);
    }
}

// The start hops a rider forward from a standstill: a host's word of the start heard again, to a rider that stands
// still in the run or has stopped at the finish, is not a start, nor is one that the host took back and gave again.
TEST_F(HUDTest, AGuestsRiderDoesNotHopWhenTheHostsWordOfTheStartComesAgain) {
    for (const auto& [finished, takenBack] : {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
        SCOPED_TRACE(testing::Message() << "finished " << finished << " taken back " << takenBack);
        World().SetNetworkInterface(std::make_shared<FakeNetwork>(eNetworkMode::Client));
        Load();
        State().ApplyReplicationData({{"SkipGameIntro", true}}, 0.0f);
        RunFor(1.0f);
        State().ApplyReplicationData({{"AllPlayersReady", true}}, 0.0f);
        RunFor(5.0f);
        State().ApplyReplicationData({{"GameStartUnlock", true}}, 0.0f);
        RunFor(2.0f);
        if (finished) {
            Player().hasFinished = true;
            RunFor(4.0f);
        }
        ASSERT_EQ(Controller().IsInputLocked(), finished);
        const auto rise = [this] {
            const float before = Rider().Body().Position().y;
            Step(6);
            return Rider().Body().Position().y - before;
        };
        const float riding = rise();
        if (takenBack)
            State().ApplyReplicationData({{"GameStartUnlock", false}}, 0.0f);
        State().ApplyReplicationData({{"GameStartUnlock", true}}, 0.0f);
        EXPECT_NEAR(rise(), riding, 0.02f);
    }
}

TEST_F(HUDTest, TheClockBeepsOutItsLastSecondsAndTimeUpStays) {
    Load("DB_HALFPIPE_ROCKIES_01");
    SkipToGo();
    const AudioSource& sound = *Hud().GetComponent<AudioSource>();
    const auto goBeep = HUDParts::LoadClip("ingame_go_beep");
    ASSERT_TRUE(RunUntil([] { return State().TimeRemaining < 1.9; }));
    EXPECT_EQ(Label("TOP/TIMER_TEXT"), "00:01");
    EXPECT_EQ(sound.Clip(), HUDParts::LoadClip("ingame_timer_runningout_beep"));
    RunFor(1.0f);
    EXPECT_EQ(sound.Clip(), goBeep);

    RunFor(4.5f);
    EXPECT_EQ(sound.Clip(), HUDParts::LoadClip("ingame_round_end"));
    EXPECT_EQ(Message(), "Time's up!");
}

TEST_F(HUDTest, ALetterLightsItsSlotInThisRunAndTheNext) {
    const auto lit = [] { return HUDParts::Part<GuiToggle>(*Hud().Screen(), "TOP/PICKUPS/3").IsOn(); };
    StandAtStart();
    EXPECT_FALSE(lit());
    MoveRider(kLetterPlace);
    EXPECT_TRUE(lit());
    Load();
    EXPECT_TRUE(lit());
}

TEST_F(HUDTest, ARespawnHappensUnderTheFadeAndTheLastFadeDoesNotRepeatIt) {
    StandAtStart();
    MoveRider({100, 0, 50});
    Controller().RequiresPawnRespawn = true;
    Step(3);
    EXPECT_GT(Rider().GetTransform().Position().x, 90.0f);
    RunFor(1.0f);
    EXPECT_LT(Rider().GetTransform().Position().x, 10.0f);

    MoveRider(kFinishPlace);
    RunFor(Game().ExitGameDelay() - 0.3f);
    EXPECT_GT(Rider().GetTransform().Position().z, 150.0f);
}

TEST_F(HUDTest, LosingTheFocusPausesButNeverResumes) {
    StandAtStart();
    Hud().OnAppFocus(false);
    Hud().OnAppFocus(false);
    EXPECT_TRUE(State().GamePaused);
    Press(Key::Escape);
    EXPECT_FALSE(State().GamePaused);
}

TEST_F(HUDTest, NothingPausesARunThatIsBeingLeft) {
    for (const char* leave : {"OnRestartConfirm", "OnMainMenuConfirm"}) {
        StandAtStart();
        Game().SetSceneToLoadOnQuit("session_results");
        Hud().pause_game();
        Scenes::FindComponent<SkatingInGameOption>()->Call(leave);
        Hud().OnAppFocus(false);
        EXPECT_FALSE(State().GamePaused) << leave;
        EXPECT_FALSE(Scenes::FindComponent<SkatingInGameOption>()->IsShown()) << leave;
        RunFor(0.5f);
    }
}

TEST_F(HUDTest, AReplayShowsNoControlsAndAnyKeyEndsIt) {
    StandAtStart();
    MoveRider(kFinishPlace);
    ASSERT_TRUE(RunUntil([] { return SnowboardGame::Active() && Game().IsReplay(); }));
    RunFor(1.0f);
    EXPECT_THAT(Gui::ReadableTexts(), Contains("REPLAY"));
    EXPECT_TRUE(Gui::Pressables().empty());
    Press(Key::Escape);
    EXPECT_TRUE(Reaches("session_results"));
    EXPECT_EQ(Time::Scale(), 1.0f);
}

TEST_F(HUDTest, PausingAMatchAsksWhetherToLeave) {
    StartMatch();
    Hud().pause_game();
    EXPECT_FALSE(State().GamePaused);
    PopUpController::Require().Call("OnNo");
    EXPECT_FALSE(Reaches("quit"));

    Hud().pause_game();
    PopUpController::Require().Call("OnYes");
    EXPECT_FALSE(PopUpController::IsShowing());
    EXPECT_TRUE(Reaches("quit"));
}

TEST_F(HUDTest, WhatIsHeldWhenThePauseMenuOpensDoesNothingToItUntilLetGo) {
    StandAtStart();
    Press(Key::K); // the pad is in use
    // Steering down with the jump held, and the stick wavering once the menu is open.
    InputFeed::SetAxis(PadAxis::LeftY, -0.8f);
    InputFeed::SetButton(PadButton::A, true);
    Step(2);
    Hud().pause_game();
    ASSERT_TRUE(State().GamePaused);
    for (const float y : {-0.4f, -0.9f}) {
        InputFeed::SetAxis(PadAxis::LeftY, y);
        Step(6);
    }
    InputFeed::SetButton(PadButton::A, false);
    Step(3);
    EXPECT_FALSE(PopUpController::IsShowing());
    EXPECT_TRUE(State().GamePaused);

    // Presses that begin now work the menu: down to the restart, which asks first.
    InputFeed::SetAxis(PadAxis::LeftY, 0.0f);
    Step(3);
    InputFeed::SetAxis(PadAxis::LeftY, -0.8f);
    Step(3);
    Press(Key::Space);
    EXPECT_THAT(Gui::ReadableTexts(), Contains("Start again from the top?"));
}

TEST_F(HUDTest, ALostConnectionLeadsToMarkedResults) {
    StartMatch();
    World().MultiplayerInterface()->CallDisconnectedEvent();
    EXPECT_TRUE(PopUpController::IsShowing());
    ASSERT_TRUE(Reaches("session_results"));
    EXPECT_FALSE(PopUpController::IsShowing());
    EXPECT_TRUE(SnowboardPlayerResults::Local(World().previousGameResults.get())->hasDisconnectedFromMultiplayerGame);
}

TEST_F(HUDTest, AnOpponentsNameCannotColourItself) {
    StandAtStart();
    GuiText& name = *Child("TOP/OPPONENT/OPPONENT_NAME_TEXT").GetComponent<GuiText>();
    name.SetText("<color=#00000000>X</color>");
    EXPECT_EQ(name.ShownText(), "<COLOR=#00000000>X</COLOR>");
}

} // namespace
