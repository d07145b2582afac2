/*
 * Builds a small playable game on the framework and drives it through whole sessions: set-up,
 * intro handshake, countdown, time limit, results, replay and the move to the next scene. A
 * pending game is set before the level loads; the level then starts it, or its default when none
 * is pending, and the flags of the game state carry the session from stage to stage. The owner of
 * the state sets these flags itself, while a client gets them by replication. The last part
 * destroys or withholds a game, controller or player state and checks that the framework calls
 * cope with that.
 */
#include "FakeNetwork.h"
#include "framework/Types.h"
#include "framework/players/TQHUD.h"
#include "framework/players/TQPawn.h"
#include "framework/session/TQGame.h"
#include "framework/session/TQGameState.h"
#include "framework/session/TQWorldInfo.h"
#include "support/EngineTest.h"

namespace {

using namespace TQ_GameplayFramework;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr float kWalkingSpeed = 2.0f;
std::vector<std::string> heard;

/// The least that a game built on the framework has to add.
struct WalkGame : TQGame {
    // Describing a method lets it be called by name. Secret is described as well, so that a test
    // can show that this alone does not open a method to the network.
    static void Describe(TypeBuilder<WalkGame>& type) {
        type.Name("WalkGame").Base<TQGame>().Method("OnGameInitialize", &WalkGame::OnGameInitialize);
        type.Method("OnGameEnd", &WalkGame::OnGameEnd).Method("OnGameExit", &WalkGame::OnGameExit);
        type.Method("OnReplayEnd", &WalkGame::OnReplayEnd).Method("Secret", &WalkGame::Secret);
    }

    void OnGameInitialize() { FrameworkEvent("OnGameStart"); }
    void OnGameEnd() { heard.push_back("end"); }
    void OnGameExit() { heard.push_back("exit"); }
    void OnReplayEnd() { heard.push_back("replay end"); }
    void Secret() { heard.push_back("secret"); }

    // The same scene and game mode serve the run and its replay, so the start has to branch here.
    // In a run the input is locked once StartGame is done, and the pawn stands still until the
    // countdown unlocks it; front() needs a controller to exist by then.
    void OnGameStart() override {
        if (IsReplay())
            return StartReplay();
        StartGame();
        Controllers().front()->LockInput();
    }
    void BeginStartCountdownGameTimer(float seconds) override {
        m_startGameTimer = SetTimer(seconds, [this] {
            // A game state that is not owned leaves the unlocking to the host's GameStartUnlock,
            // which comes by replication.
            if (!GameState()->IsOwner())
                return;
            GameState()->GameStartUnlock = true;
            GameState()->UnlockAllInput();
            m_gameTimeLimit->Start();
            // Recording starts with the walking, so the wait before it is not in the replay.
            WorldInfo()->ReplayDispatcher().NetworkHashRecorder()->ReplayStartFrame =
                TQWorldInfo::GlobalFixedFrameCount();
        });
    }
    // The flag is set first, so that it is in place when EndGame brings the game to its close and
    // the results record didTimeRunOut.
    void GameTimeOver() override {
        GameState()->TimeRunOut = true;
        EndGame();
    }
};

struct Walker : TQPawn {
    static void Describe(TypeBuilder<Walker>& type) { type.Name("Walker").Base<TQPawn>(); }

    // A proxy takes the position last received, so in a replay it moves in steps. A possessed pawn
    // moves 2 units a second along z unless its input is locked.
    void Tick() override {
        if (IsSimulatedProxy())
            GetTransform().SetPosition(replicatedPosition);
        else if (IsPosessed() && !Controller()->IsInputLocked())
            GetTransform().SetPosition(GetTransform().Position() + kForward * kWalkingSpeed * Time::Delta());
    }
};

struct WalkerState : TQPlayerState {
    static void Describe(TypeBuilder<WalkerState>& type) { type.Name("WalkerState").Base<TQPlayerState>(); }

    std::shared_ptr<TQPlayerResults> CreatePlayerResults() const override {
        return std::make_shared<TQPlayerResults>(ToString(), PlayerInfo->IsRemote(), Score);
    }
};

struct WalkHud : TQHUD {
    static void Describe(TypeBuilder<WalkHud>& type) { type.Name("WalkHud").Base<TQHUD>(); }

    void SkipCinematic() override { Controller()->PlayerState()->isCinematic = false; }
};

class SessionTest : public EngineTest {
protected:
    // Types must be registered before the JSON that names them is spawned. The database lists
    // Test/Walk, and the tests ask for that game as Walk.
    SessionTest() {
        heard.clear();
        RegisterFrameworkTypes();
        RegisterTypes<WalkGame, Walker, WalkerState, WalkHud>();
        WriteContent("TQGameDatabase.json", R"({"GameModePrefabs": ["Test/Walk"]})");
        WriteContent("Test/Controller.json", R"({"components": {"TQController": {}}})");
        WriteContent("Test/Pawn.json", R"({"components": {"Walker": {}}})");
        WriteContent("Test/State.json", R"({"components": {"WalkerState": {}}})");
        WriteContent("Test/Hud.json", R"({"components": {"WalkHud": {}}})");
        WriteContent("Test/Walk.json", R"({"components": {"TQGameState": {}, "WalkGame": {
            "playerControllerPrefab": "@Test/Controller", "replicationControllerPrefab": "@Test/Controller",
            "pawnPrefab": "@Test/Pawn", "playerStatePrefab": "@Test/State", "hudPrefab": "@Test/Hud"}}})");
        WriteContent("Scenes/after.json", R"({"children": []})");
        // The level carries its own default game mode, a loading screen and one spawn point at z =
        // 100, from which Walked measures.
        WriteContent("Scenes/path.json", R"({"children": [
            {"name": "Info", "components": {"TQLevelInfo": {"defaultGameModePrefab": "@Test/Walk"}}},
            {"name": "Loading", "components": {"LoadingScreen": {}}},
            {"name": "start", "position": [0, 0, 100], "components": {"TQSpawnPoint": {}}}]})");
        // Ann joins first, so her controller and player state come at the front of the lists.
        World().AddPlayer(std::make_shared<TQPlayerInfo>("Ann", false, false, false, nullptr));
    }

    static TQWorldInfo& World() { return *TQWorldInfo::Instance(); }
    static TQGame& Game() { return *World().ActiveGame(); }
    static TQGameState& State() { return *Game().GameState(); }
    static TQController& Controller() { return *Game().Controllers().front(); }
    static float Walked() { return Controller().Pawn()->GetTransform().Position().z - 100.0f; }

    // The pending game has to be set before the scene loads, as loading the level is what takes it
    // up; the step then lets the new scene run once.
    void Start(TQGameStartInfo start) {
        World().SetPendingGame(std::move(start));
        LoadScene("path");
        Step();
    }

    std::shared_ptr<FakeNetwork> JoinAsClient() {
        auto network = std::make_shared<FakeNetwork>(eNetworkMode::Client);
        World().SetNetworkInterface(network);
        Start({.GameModePrefab = "Walk", .GameOverScene = "after", .IsMultiplayer = true});
        return network;
    }
};

TEST_F(SessionTest, RunsFromSetUpThroughTheTimeLimitToTheEndOfItsReplay) {
    // A timeLimit of 0.05 minutes is 3 seconds, which the TimeRemaining check below bears out. The
    // other parameter matches nothing and must not disturb the start.
    Start({.GameModePrefab = "Walk", .GameOverScene = "after", .GameParams = {{"timeLimit", 0.05}, {"nothing", 1}}});
    EXPECT_EQ(World().GetPendingGame(), nullptr);
    EXPECT_TRUE(State().MatchInProgress);
    EXPECT_EQ(Controller().Pawn()->Name(), World().GetMainPlayer()->TempGUID() + " Pawn");

    TQPlayerState& player = *Controller().PlayerState();
    player.isReadyToPlay = true;
    RunFor(1.0f);
    EXPECT_FALSE(State().SkipGameIntro) << "ready, but not loaded";
    EXPECT_EQ(Scenes::Find("Loading"), nullptr);
    player.isLoadedIntoGame = true;
    RunFor(0.2f);
    EXPECT_TRUE(State().SkipGameIntro && !State().AllPlayersReady);
    RunFor(3.9f);
    EXPECT_TRUE(State().AllPlayersReady);
    EXPECT_EQ(Walked(), 0.0f);

    ASSERT_TRUE(RunUntil([] { return State().GameStartUnlock; }, 0.3f));
    RunFor(1.0f);
    Game().PauseGame();
    RunFor(10.0f);
    Game().ResumeGame();
    // One of the 3 seconds has gone. The 10 seconds of pause count for nothing, or the limit would
    // have run out.
    EXPECT_NEAR(State().TimeRemaining, 2.0, 0.05);

    player.Score = 42;
    ASSERT_TRUE(RunUntil([] { return State().GameOver; }, 2.1f));
    // The game is over already, so this second call must not raise the end again: heard holds one
    // end.
    Game().EndGame();
    ASSERT_TRUE(RunUntil([] { return Game().IsReplay(); }, 1.1f));
    EXPECT_THAT(heard, ElementsAre("end", "exit"));
    const TQGameResults& results = *World().previousGameResults;
    EXPECT_TRUE(results.isMatchComplete && results.didTimeRunOut);
    EXPECT_EQ(results.levelName, "path");
    EXPECT_EQ(results.playerStateList.at(0)->score, 42);

    for (int second = 1; second <= 3; ++second) {
        RunFor(1.0f);
        // The proxy holds each record's position until the next, so it trails by up to a quarter
        // of a second. After 2 seconds the expected distance is 2 * 1.85 = 3.7, within 0.35.
        EXPECT_NEAR(Walked(), kWalkingSpeed * (second - 0.15f), 0.35f) << "records come four times a second";
    }
    ASSERT_TRUE(RunUntil([] { return Scenes::Current() == "after"; }, 1.2f));
    EXPECT_EQ(heard.back(), "replay end");
}

TEST_F(SessionTest, QuittingInMidReplayDoesNotHauntTheNextGame) {
    Start({.GameModePrefab = "Walk", .GameOverScene = "after", .GameQuitScene = "after"});
    Game().BeginStartCountdownGameTimer(0.0f);
    RunFor(2.0f);
    Game().ExitGame();
    RunFor(0.5f);
    ASSERT_TRUE(Game().IsReplay());
    World().QuitGame(true);
    Step();

    Start({.GameModePrefab = "Walk", .GameOverScene = "after"});
    // About 2 seconds were recorded, so 3 are enough for a replay left over from the first game to
    // reach its end and show up as a scene change or a replay end.
    RunFor(3.0f);
    EXPECT_EQ(Scenes::Current(), "path");
    EXPECT_THAT(heard, ElementsAre("exit"));
}

TEST_F(SessionTest, AGameLeftWhilePausedLeavesTheNextSceneRunning) {
    Start({.GameModePrefab = "Walk", .GameQuitScene = "after"});
    Game().PauseGame();
    World().QuitGame(true);
    Step();
    EXPECT_EQ(Scenes::Current(), "after");
    EXPECT_EQ(Time::Scale(), 1.0f);
}

TEST_F(SessionTest, ALevelFallsBackOnItsDefaultGameOnlyWhenNoneIsPending) {
    // The database has no Fly. The level's own default must not step in, since a game was asked
    // for.
    Start({.GameModePrefab = "Fly"});
    EXPECT_EQ(World().ActiveGame(), nullptr);
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("Fly")));

    World().SetPendingGame(std::nullopt);
    LoadScene("path");
    Step();
    EXPECT_EQ(Game().Name(), "Walk");
}

TEST_F(SessionTest, AGameWithoutAStateSaysSoAndSetsNobodyUp) {
    WriteContent("Test/Walk.json", R"({"components": {"WalkGame": {"playerControllerPrefab": "@Test/Controller"}}})");
    Start({.GameModePrefab = "Walk"});
    RunFor(1.0f);
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("game state is missing")));
    EXPECT_TRUE(Game().Controllers().empty());
}

TEST_F(SessionTest, AListenerTakesOverTheLoadingOfARestart) {
    Start({.GameModePrefab = "Walk", .GameQuitScene = "after"});
    // The handle turns false once its game is destroyed, which tells whether the scene was really
    // reloaded.
    const Handle<TQGame> game = &Game();
    TQWorldInfo::CustomRestartLevel.Subscribe(&m_owner, [](const std::string& level) { heard.push_back(level); });
    World().RestartGame();
    Step(2);
    EXPECT_THAT(heard, ElementsAre("path"));
    EXPECT_TRUE(game);

    LoadScene("path");
    // The load made by hand replaces the old game. The new one is a plain run, not a replay, and
    // still has the quit scene of the first start.
    EXPECT_FALSE(game || Game().IsReplay());
    EXPECT_EQ(Game().GetSceneToLoadOnQuit(), "after");
}

TEST_F(SessionTest, EachPlayerIsSetUpOnceAndADroppedOneLeavesNothingBehind) {
    World().AddPlayer(std::make_shared<TQPlayerInfo>("Robot", true, false, false, nullptr));
    World().AddPlayer(std::make_shared<TQPlayerInfo>("Guest", false, true, false, nullptr));
    Start({.GameModePrefab = "Walk"});
    // Ann was set up during the start; a second call must not give her another controller.
    Game().SetupPlayer(World().GetPlayers().front());
    ASSERT_EQ(Game().Controllers().size(), 2u) << "the game has no controller for an AI";
    const TQController& guest = *Game().Controllers().back();
    EXPECT_TRUE(guest.Pawn()->IsSimulatedProxy() && !guest.HUD());

    Game().DropPlayer(*Controller().PlayerState());
    Step();
    EXPECT_THAT(Scenes::FindComponents<TQPawn>(), ElementsAre(guest.Pawn()));
    EXPECT_EQ(Scenes::FindComponent<TQHUD>(), nullptr);
}

TEST_F(SessionTest, TheEndOfTheGameCancelsQueuedSpawns) {
    // The long exit delay keeps the game from leaving the level during the 1.5 seconds waited
    // after its end.
    Start({.GameModePrefab = "Walk", .GameParams = {{"exitGameDelay", 5}}});
    const TQPawn* first = Controller().Pawn();
    EXPECT_TRUE(Game().RequestPawn(Controller()));
    EXPECT_TRUE(Game().RequestPawn(Controller()));
    RunFor(1.5f);
    EXPECT_NE(Controller().Pawn(), first);

    // Still queued when the game ends. The 1.5 seconds that served the earlier requests pass
    // again, and no pawn may come of it.
    Game().RequestPawn(Controller());
    Game().EndGame();
    RunFor(1.5f);
    EXPECT_EQ(Scenes::FindComponents<TQPawn>().size(), 2u);
}

TEST_F(SessionTest, AClientFollowsTheFlagsOfItsHost) {
    JoinAsClient();
    // The flag took 0.3 seconds to arrive, which comes off the countdown: 4 - 0.3 = 3.7, so both
    // sides start together.
    State().ApplyReplicationData({{"AllPlayersReady", true}}, 0.3f);
    EXPECT_FLOAT_EQ(Game().StartGameTimer()->TimerLength(), 3.7f);
    State().ApplyReplicationData({{"GameStartUnlock", true}}, 0.0f);
    EXPECT_FALSE(Controller().IsInputLocked());

    Controller().PlayerState()->Score = 500;
    State().ApplyReplicationData({{"GameOver", true}, {"TimeRunOut", true}}, 0.0f);
    EXPECT_THAT(heard, ElementsAre("end"));
    EXPECT_EQ(Controller().PlayerState()->Score, 0);
}

// In the run the other player counts only records as news: one who stands still must not be taken for gone.
TEST_F(SessionTest, APlayersStateGoesOutFourTimesASecondWhenNothingChanges) {
    const std::shared_ptr<FakeNetwork> network = JoinAsClient();
    TQPlayerState& player = *Controller().PlayerState();
    player.SetNetAuthority(eNetworkAuthority::Owner);
    State().ApplyReplicationData({{"SkipGameIntro", true}}, 0.0f);
    RunFor(1.0f);
    network->sent.clear();
    RunFor(2.0f);
    const auto fromPlayer = [&](const NetworkHashPtr& record) { return record->Label == player.GetUpdateCommand(); };
    // Four a second for 2 seconds is 8; 7 allows for a record that falls just outside the stretch.
    EXPECT_THAT(std::ranges::count_if(network->sent, fromPlayer), testing::AllOf(testing::Ge(7), testing::Le(8)));
}

TEST_F(SessionTest, AHostCannotCallWhateverMethodItLikes) {
    const std::shared_ptr<FakeNetwork> network = JoinAsClient();
    // Described, but not an event a host may raise, so nothing is heard.
    network->FrameworkEventReceived("Secret");
    network->FrameworkEventReceived("OnGameEnd");
    // Once this side is the server the same event is refused, so heard still holds one end.
    network->SetNetMode(eNetworkMode::Server);
    network->FrameworkEventReceived("OnGameEnd");
    EXPECT_THAT(heard, ElementsAre("end"));
}

class MissingPartTest;

/// A call that meets nothing where it expects a game, a controller or a player state.
struct MissingPart {
    const char* name;
    // Runs before the scene and pawns are noted; null where no game is to be started.
    std::function<void(MissingPartTest&)> arrange;
    std::function<void(MissingPartTest&)> act;
    const char* error; ///< what the one error says, or null for none
    std::size_t pawnsMade = 0;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes.
void PrintTo(const MissingPart& part, std::ostream* out) {
    *out << part.name;
}

// The using declarations make the fixture's protected members public, since the cases below are
// lambdas outside the class.
class MissingPartTest : public SessionTest, public testing::WithParamInterface<MissingPart> {
public:
    using SessionTest::Controller;
    using SessionTest::Game;
    using SessionTest::RunFor;
    using SessionTest::State;
    using SessionTest::Step;
    using SessionTest::World;

    void StartWalking() { Start({.GameModePrefab = "Walk", .GameQuitScene = "after"}); }
    /// With a second player, so that one of two controllers can go.
    void StartWalkingWithAGuest() {
        // Joined before the start and after Ann, so the guest ends up last in the lists, where
        // Guest looks.
        World().AddPlayer(std::make_shared<TQPlayerInfo>("Guest", false, true, false, nullptr));
        StartWalking();
    }
    void StartWalkingAndLeave() {
        StartWalking();
        LoadScene("after");
        Step();
    }
    void JoinWithAGuest() {
        World().AddPlayer(std::make_shared<TQPlayerInfo>("Guest", false, true, false, nullptr));
        JoinAsClient();
    }
    /// Its template has no game state, which is an error of its own.
    void StartWalkingWithoutAState() {
        WriteContent("Test/Walk.json",
                     R"({"components": {"WalkGame": {"playerControllerPrefab": "@Test/Controller"}}})");
        StartWalking();
        // Takes the error of the set-up out of the log, so that the case sees just what act logs.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("game state is missing")));
    }

    static TQPlayerState& Guest() { return *State().Players().back(); }
    // DestroyNow leaves no step in between for the game state to tidy up, so the next call meets
    // the list as it stands.
    static void DestroyFirstPlayerState() { State().Players().front()->GetObject().DestroyNow(); }
};

// Each logs what is missing, or goes past it, and changes nothing else: no scene load, no pending game, no stray pawn.
TEST_P(MissingPartTest, IsLoggedOrPassedAndChangesNothingElse) {
    if (GetParam().arrange)
        GetParam().arrange(*this);
    const std::string scene = Scenes::Current();
    // Taken after arrange and before act, so that what the set-up makes is not counted against the
    // call.
    const std::size_t pawns = Scenes::FindComponents<TQPawn>().size();

    EXPECT_NO_THROW(GetParam().act(*this));
    const std::vector<std::string> errors = TakeErrors();
    if (GetParam().error)
        EXPECT_THAT(errors, ElementsAre(HasSubstr(GetParam().error)));
    else
        EXPECT_THAT(errors, testing::IsEmpty());
    // A load that has been asked for but not finished would escape the comparison of scene names.
    EXPECT_FALSE(Scenes::IsLoading());
    EXPECT_EQ(Scenes::Current(), scene);
    EXPECT_EQ(World().GetPendingGame(), nullptr);
    EXPECT_EQ(Scenes::FindComponents<TQPawn>().size(), pawns + GetParam().pawnsMade);
}

INSTANTIATE_TEST_SUITE_P(
    Session, MissingPartTest,
    testing::Values(
        MissingPart{"RestartWithoutAGame", nullptr, [](MissingPartTest& test) { test.World().RestartGame(); },
                    "no game to restart"},
        MissingPart{"ReplayWithoutAGame", nullptr, [](MissingPartTest& test) { test.World().StartReplay(); },
                    "no game to replay"},
        MissingPart{"QuitWithoutAGame", nullptr, [](MissingPartTest& test) { test.World().QuitGame(true); },
                    "no game to quit"},
        MissingPart{"RestartOnceTheLevelIsLeft", &MissingPartTest::StartWalkingAndLeave,
                    [](MissingPartTest& test) { test.World().RestartGame(); }, "no game to restart"},
        MissingPart{"QuitOnceTheLevelIsLeft", &MissingPartTest::StartWalkingAndLeave,
                    [](MissingPartTest& test) { test.World().QuitGame(false); }, "no game to quit"},
        MissingPart{"QueuedSpawnOfAControllerDestroyedMeanwhile", &MissingPartTest::StartWalking,
                    [](MissingPartTest& test) {
                        // The request is accepted while the controller lives; the failure can come
                        // only when the queue reaches it, within the 1.5 seconds.
                        ASSERT_TRUE(test.Game().RequestPawn(test.Controller()));
                        test.Controller().GetObject().DestroyNow();
                        test.RunFor(1.5f);
                    },
                    "controller that is gone"},
        MissingPart{"SpawningEveryPawnPastADestroyedController", &MissingPartTest::StartWalkingWithAGuest,
                    [](MissingPartTest& test) {
                        test.Controller().GetObject().DestroyNow();
                        // Ann's controller is reported, and the guest behind it still gets a pawn,
                        // hence one pawn made.
                        test.Game().StartGame();
                    },
                    "controller that is gone", 1},
        MissingPart{"FindingAControllerPastADestroyedOne", &MissingPartTest::StartWalkingWithAGuest,
                    [](MissingPartTest& test) {
                        TQController& guest = *test.Game().Controllers().back();
                        test.Controller().GetObject().DestroyNow();
                        EXPECT_EQ(test.Game().GetControllerForPlayer(guest.PlayerState()), &guest);
                    },
                    nullptr},
        MissingPart{"SettingUpAPlayerPastADestroyedState", &MissingPartTest::StartWalking,
                    [](MissingPartTest& test) {
                        test.Game().GameState()->Players().front()->GetObject().DestroyNow();
                        test.Game().SetupPlayer(std::make_shared<TQPlayerInfo>("Guest", false, true, false, nullptr));
                        EXPECT_EQ(test.Game().Controllers().size(), 2u);
                    },
                    nullptr},
        MissingPart{"HandshakePastADestroyedPlayerState", &MissingPartTest::StartWalkingWithAGuest,
                    [](MissingPartTest& test) {
                        // The first player never reports ready. The intro is skipped all the same,
                        // so the destroyed state is no longer waited for.
                        test.Guest().isLoadedIntoGame = test.Guest().isReadyToPlay = true;
                        test.DestroyFirstPlayerState();
                        test.RunFor(0.5f);
                        EXPECT_TRUE(test.State().SkipGameIntro);
                    },
                    nullptr},
        MissingPart{"IntroSkipPastADestroyedPlayerState", &MissingPartTest::StartWalkingWithAGuest,
                    [](MissingPartTest& test) {
                        test.DestroyFirstPlayerState();
                        test.State().SkipCinematicAllPlayers();
                    },
                    nullptr},
        MissingPart{"InputUnlockPastADestroyedController", &MissingPartTest::StartWalkingWithAGuest,
                    [](MissingPartTest& test) {
                        TQController& guest = *test.Game().Controllers().back();
                        // Locked by hand so that the unlock has something to change, and a stop at
                        // the dead entry would show.
                        guest.LockInput();
                        test.Controller().GetObject().DestroyNow();
                        test.State().UnlockAllInput();
                        EXPECT_FALSE(guest.IsInputLocked());
                    },
                    nullptr},
        MissingPart{"CountdownWaitsForAGameToCountDown", &MissingPartTest::StartWalking,
                    [](MissingPartTest& test) {
                        // References are taken first, because Game and State go through the active
                        // game, which is about to be null.
                        TQGame& game = test.Game();
                        TQGameState& state = test.State();
                        state.Players().front()->isLoadedIntoGame = true;
                        state.Players().front()->isReadyToPlay = true;
                        test.World().setActiveGame(nullptr);
                        test.RunFor(0.5f);
                        // The player is ready, but there is no game to run the countdown, so the
                        // flag waits; one step after the game is back it is set.
                        EXPECT_FALSE(state.AllPlayersReady);
                        test.World().setActiveGame(&game);
                        test.Step();
                        EXPECT_TRUE(state.AllPlayersReady);
                    },
                    nullptr},
        MissingPart{"HostNewsPastADestroyedPlayerState", &MissingPartTest::JoinWithAGuest,
                    [](MissingPartTest& test) {
                        test.DestroyFirstPlayerState();
                        // Of the host's flags these unlock input and clear scores, so both have to
                        // get past the destroyed player state.
                        test.State().ApplyReplicationData({{"GameStartUnlock", true}, {"TimeRunOut", true}}, 0.0f);
                    },
                    nullptr},
        MissingPart{"ResultsPastADestroyedPlayerState", &MissingPartTest::StartWalkingWithAGuest,
                    [](MissingPartTest& test) {
                        test.DestroyFirstPlayerState();
                        const TQGameResults results(test.Game().GameState());
                        ASSERT_EQ(results.playerStateList.size(), 1u);
                        EXPECT_TRUE(results.playerStateList.front()->isRemote);
                    },
                    nullptr},
        MissingPart{"PawnRequestedOfAGameWithoutAState", &MissingPartTest::StartWalkingWithoutAState,
                    [](MissingPartTest& test) {
                        // The game has set nobody up, so a controller is spawned by hand. The
                        // request is refused without an error, and the caller learns of it by the
                        // return value.
                        auto& stray = *Scenes::Spawn("Test/Controller").GetComponent<TQController>();
                        EXPECT_FALSE(test.Game().RequestPawn(stray));
                    },
                    nullptr}),
    [](const testing::TestParamInfo<MissingPart>& info) { return std::string(info.param.name); });

} // namespace
