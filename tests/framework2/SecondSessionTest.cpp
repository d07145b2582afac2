/*
 * Plays a tiny game through the second framework's session, from the scene load over countdown,
 * run and finish into the replay. Sprint supplies the rules, Runner the movement and RunnerState
 * the results, while the fixture writes the prefabs and the scene that tie them together as JSON.
 * A test queues a player and a pending game with Start, then moves time on with Step, RunFor or
 * RunUntil and reads the state through World, Game, State and Player. Handlers leave words in the
 * shared `heard` list, so its content tells both which events fired and in what order. Several
 * tests also read the first framework's statics, which a session of the second must leave
 * unchanged.
 */
#include "framework/FakeNetwork.h"
#include "framework/Types.h"
#include "framework/level/TQLevelInfo.h"
#include "framework/level/TQSpawnPoint.h"
#include "framework/quality/TQQualitySettings.h"
#include "framework/session/TQWorldInfo.h"
#include "framework2/Types.h"
#include "framework2/level/Preloading.h"
#include "framework2/players/TQHUD.h"
#include "framework2/quality/TQQualitySettings.h"
#include "framework2/session/TQGame.h"
#include "framework2/session/TQGameState.h"
#include "framework2/session/TQWorldInfo.h"
#include "support/EngineTest.h"

namespace {

using namespace TQGameplay;
using testing::ElementsAre;
using eFinishState = TQPlayerState::eFinishState;
using FakeNetwork = Shared::FakeConnection<TQMultiplayerInterface>;

// Together these set the length of a run: 10 units at 5 units a second take 2 seconds, and the
// time windows in the tests are built on that.
constexpr float kSpeed = 5.0f;
constexpr float kFinishLine = 10.0f;
// Outlives each fixture, so the constructor empties it before a test begins.
std::vector<std::string> heard;

struct Sprint : TQGame {
    static void Describe(TypeBuilder<Sprint>& type) {
        type.Name("Sprint").Base<TQGame>().Method("OnGameInitialize", &Sprint::OnGameInitialize);
        type.Method("OnGameEnd", &Sprint::OnGameEnd).Method("OnReplayEnd", &Sprint::OnReplayEnd);
    }

    // The replay passes through the same initialisation as the first run, so only the flag tells
    // the two apart.
    void OnGameInitialize() {
        if (isReplay)
            StartReplay();
    }
    void OnGameEnd() { heard.push_back("end"); }
    void OnReplayEnd() { heard.push_back("replay end"); }

    // The timer raises the event by name instead of calling OnGameStart directly, and it is kept
    // in m_startGameTimer, where the game can ask how long is left.
    void BeginStartCountdownGameTimer(float seconds) override {
        m_startGameTimer = SetTimer(seconds, [this] { FrameworkEvent("OnGameStart"); });
    }
    // The time limit starts here and not with the countdown, so waiting costs the player no time.
    // The current fixed frame becomes the first frame of the replay for the same reason: a replay
    // shows the run without the wait before it. A network hash recorder must exist by now.
    void OnGameStart() override {
        StartGame();
        GameState()->GameStartUnlock = true;
        m_gameTimeLimit->Start();
        WorldInfo()->ReplayDispatcher().NetworkHashRecorder()->ReplayStartFrame = TQWorldInfo::GlobalFixedFrameCount();
    }
    // Judges the first controller alone, by the replicated position and not by the transform, and
    // needs that controller to have a pawn. Exactly 10 is not yet a win.
    bool CheckForGameWin() override { return Controllers().front()->Pawn()->replicatedPosition.z > kFinishLine; }
};

struct Runner : TQPawn {
    static void Describe(TypeBuilder<Runner>& type) { type.Name("Runner").Base<TQPawn>(); }

    // Only the owner moves by its own speed, at a frame of 0.1 seconds by 0.5 units; any other
    // copy takes over the replicated position as it is.
    void Tick() override {
        const Vector3 step = kForward * kSpeed * Time::Delta();
        GetTransform().SetPosition(IsOwner() ? GetTransform().Position() + step : replicatedPosition);
    }
};

struct RunnerState : TQPlayerState {
    static void Describe(TypeBuilder<RunnerState>& type) { type.Name("RunnerState").Base<TQPlayerState>(); }

    // Carries the score into the results that outlast the game, where the replay test looks for
    // its 42.
    std::shared_ptr<TQPlayerResults> CreatePlayerResults() const override {
        return std::make_shared<TQPlayerResults>(ToString(), PlayerInfo->IsRemote(), Score);
    }
};

struct RunnerHud : TQHUD {
    static void Describe(TypeBuilder<RunnerHud>& type) { type.Name("RunnerHud").Base<TQHUD>(); }

    void SkipCinematic() override { Controller()->PlayerState()->isCinematic = false; }
};

/// Listens on the first framework.
struct Bystander : Shared::TQFrameworkBehaviour {
    static void Describe(TypeBuilder<Bystander>& type) {
        type.Name("Bystander").Base<Shared::TQFrameworkBehaviour>().Method("OnGameEnd", &Bystander::OnGameEnd);
    }
    // If the second framework's game end reached this listener, the extra word would break the
    // exact list the replay test expects.
    void OnGameEnd() { heard.push_back("overheard"); }
};

class SecondSessionTest : public EngineTest {
protected:
    // Types are registered before any content is loaded, since the JSON refers to components by
    // their registered names.
    SecondSessionTest() {
        heard.clear();
        RegisterFrameworkTypes();
        RegisterFramework2Types();
        RegisterTypes<Sprint, Runner, RunnerState, RunnerHud, Bystander>();
        // The database lists the path "Test/Sprint", whereas the tests ask for the game as plain
        // "Sprint".
        WriteContent("TQGameplay.TQGameDatabase.json", R"({"GameModePrefabs": ["Test/Sprint"]})");
        WriteContent("Test/Controller.json", R"({"components": {"TQGameplay.TQController": {}}})");
        WriteContent("Test/Pawn.json", R"({"components": {"Runner": {}}})");
        WriteContent("Test/State.json", R"({"components": {"RunnerState": {}}})");
        WriteContent("Test/Hud.json", R"({"components": {"RunnerHud": {}}})");
        WriteContent("Test/Sprint.json", R"({"components": {"TQGameplay.TQGameState": {}, "Sprint": {
            "playerControllerPrefab": "@Test/Controller", "replicationControllerPrefab": "@Test/Controller",
            "pawnPrefab": "@Test/Pawn", "playerStatePrefab": "@Test/State", "hudPrefab": "@Test/Hud"}}})");
        // The spawn point lies at x = 3, which is why the replayed runner is expected at x = 3
        // too.
        WriteContent("Scenes/lane_LOWRES.json", R"({"children": [
            {"components": {"TQGameplay.TQLevelInfo": {}}}, {"components": {"Bystander": {}}},
            {"position": [3, 0, 0], "components": {"TQGameplay.TQSpawnPoint": {}}}]})");
    }

    // These helpers dereference without a check: Game and State need an active game, and Player
    // needs at least one player state besides.
    static TQWorldInfo& World() { return *TQWorldInfo::Instance(); }
    static TQGame& Game() { return *World().ActiveGame(); }
    static TQGameState& State() { return *Game().GameState(); }
    static TQPlayerState& Player() { return *State().PlayerStates.front(); }

    static void AddPlayer(bool isAI = false) {
        World().AddPlayer(std::make_shared<TQPlayerInfo>("Ann", isAI, false, false, nullptr));
    }

    // Player and pending game are in place before the scene loads. Each call adds one more player,
    // so a test that has called AddPlayer itself ends up with two.
    void Start(TQGameStartInfo start) {
        AddPlayer();
        World().SetPendingGame(std::move(start));
        LoadScene("lane_LOWRES");
        Step(2);
    }
};

TEST_F(SecondSessionTest, RunsToTheEndOfItsReplayAndLeavesTheFirstFrameworkAlone) {
    Shared::TQWorldInfo& firstWorld = *Shared::TQWorldInfo::Instance();
    // A record sent through the first framework's event would put "stray record" into the list
    // compared further down.
    Shared::TQNetworkHashDispatcherInterface::EventHashtableReceived.Subscribe(
        &m_owner, [](const NetworkHashPtr&) { heard.push_back("stray record"); });
    TQQualitySettings::SetPreset(eQualityPreset::Ultra);

    // The time limit is given in minutes, so 2 becomes 120 seconds.
    Start({.GameModePrefab = "Sprint",
           .GameParams = {{"timeLimit", 2}, {"isPrivateMatch", true}},
           .isBlackDiamondMode = true});
    EXPECT_TRUE(Game().isBlackDiamondMode);
    EXPECT_FALSE(Game().isPrivateMatch) << "a public field is no parameter";
    EXPECT_EQ(State().TimeRemaining, 120.0);

    Player().isLoadedIntoGame = Player().isReadyToPlay = true;
    Player().Score = 42;
    // The wait before the match outlasts 4.1 seconds. As the run itself takes 2 seconds, a finish
    // within the next 2.5 leaves at most half a second more for the start.
    RunFor(4.1f);
    EXPECT_TRUE(State().AllPlayersReady && !State().MatchInProgress);
    ASSERT_TRUE(RunUntil([] { return State().GameOver; }, 2.5f));
    // 120 - 10 / 5 = 118 seconds remain, which holds only if the countdown was not charged to the
    // clock.
    EXPECT_NEAR(State().TimeRemaining, 120.0 - kFinishLine / kSpeed, 0.1);

    ASSERT_TRUE(RunUntil([] { return Game().isReplay; }, 1.1f));
    EXPECT_EQ(World().previousGameResults->LocalPlayerResults()->score, 42);
    EXPECT_EQ(World().previousGameResults->levelName, "lane_LOWRES");
    RunFor(1.5f);
    // At 5 units a second, 1.5 seconds cover 7.5 units; the tolerance of 1 around 6.7 leaves room
    // for a replay that begins a little late.
    EXPECT_THAT(Game().Controllers().front()->Pawn()->GetTransform().Position(), IsNear(Vector3(3, 0, 6.7f), 1.0f));
    RunFor(3.0f);
    EXPECT_THAT(heard, ElementsAre("end", "replay end"));
    EXPECT_TRUE(Game().isReplay) << "leaving is up to the game";

    EXPECT_EQ(firstWorld.ActiveGame(), nullptr);
    EXPECT_EQ(firstWorld.GetMainPlayer(), nullptr);
    EXPECT_EQ(firstWorld.ReplayDispatcher().NetworkHashRecorder(), nullptr);
    EXPECT_EQ(Shared::TQLevelInfo::Instance(), nullptr);
    EXPECT_TRUE(Shared::TQSpawnPoint::GetAllSpawnpoints().empty());
    // Ultra was set on the second framework's settings only, so the first one's shadows stay Low.
    EXPECT_EQ(Shared::TQQualitySettings::shadowQuality, eQualityLevel::Low);
}

TEST_F(SecondSessionTest, AClientShowsTheFullTimeUntilItsHostSpeaks) {
    const auto network = std::make_shared<FakeNetwork>(eNetworkMode::Client);
    World().SetNetworkInterface(network);
    Start({.GameModePrefab = "Sprint", .IsMultiplayer = true});
    // No time limit was passed, so this is the default of 10 minutes.
    EXPECT_EQ(State().TimeRemaining, 600.0);

    // The second argument is the age of the data in seconds: a countdown of 4 seconds that arrives
    // 0.3 late has 3.7 left.
    State().ApplyReplicationData({{"AllPlayersReady", true}}, 0.3f);
    ASSERT_NE(Game().StartGameTimer(), nullptr);
    EXPECT_NEAR(Game().StartGameTimer()->TimeRemaining(), 3.7, 1e-5) << "the host began counting as the news left";

    // A score and a locked input are set up first, so that the end of time has something to take
    // away.
    Player().Score = 500;
    Player().Controller->LockInput();
    // The input is free again as soon as the data is applied, while the finish state and the lost
    // score are checked after another frame.
    State().ApplyReplicationData({{"TimeRemaining", 0.0}, {"GameStartUnlock", true}, {"TimeRunOut", true}}, 0.0f);
    EXPECT_FALSE(Player().Controller->isInputLocked);
    Step();
    EXPECT_EQ(State().TimeRemaining, 0.0);
    EXPECT_EQ(Player().PlayerFinishState(), eFinishState::TIME_OUT);
    EXPECT_EQ(Player().Score, 0);

    World().ClearNetworkInterface();
    EXPECT_FALSE(network->connected);
}

TEST_F(SecondSessionTest, MissingTemplatesSkipTheirStep) {
    // Replaces the fixture's prefab before the scene loads. It names no prefab for the replication
    // controller, the player state or the HUD.
    WriteContent("Test/Sprint.json", R"({"components": {"TQGameplay.TQGameState": {}, "Sprint": {
        "playerControllerPrefab": "@Test/Controller", "pawnPrefab": "@Test/Pawn", "timeLimit": 0}}})");
    AddPlayer(true);
    Start({.GameModePrefab = "Sprint"});
    ASSERT_EQ(Game().Controllers().size(), 1u);
    EXPECT_TRUE(State().PlayerStates.empty());
    // No player state exists that could report itself ready, so the game is started by hand.
    Game().StartGame();
    EXPECT_TRUE(Game().Controllers().front()->Pawn()->IsOwner());
    // A limit of 0 gives this marker instead of a clock that has already run out.
    EXPECT_EQ(State().TimeRemaining, TQGameState::INVALID_GAME_TIME);

    // A preloaded object is renamed with a prefix and parked at 10000 on each axis.
    Make(R"({"name": "Rail", "components": {"TQGameplay.TQPreloadedObject": {}}})");
    EXPECT_EQ(Scenes::Find("preloaded_Rail")->GetTransform().Position(), Vector3(10000.0f));

    // The database knows no such game, which costs one error and leaves no game active.
    Start({.GameModePrefab = "Crawl"});
    EXPECT_EQ(World().ActiveGame(), nullptr);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(SecondSessionTest, AGameLeftWhilePausedGivesTheTimeBackItsPace) {
    Start({.GameModePrefab = "Sprint"});
    Game().PauseGame();
    ASSERT_EQ(Time::Scale(), 0.0f);
    // The time scale is global, so a paused game that is destroyed without resuming must put it
    // back to 1 itself.
    Game().GetObject().DestroyNow();
    EXPECT_EQ(Time::Scale(), 1.0f);
}

TEST_F(SecondSessionTest, WithoutAGameThereIsNothingToReplayOrRestart) {
    World().StartReplay();
    World().RestartGame();
    // One error from each of the two calls, and no scene load begun by either.
    EXPECT_EQ(TakeErrors().size(), 2u);
    EXPECT_FALSE(Scenes::IsLoading());
}

TEST_F(SecondSessionTest, TheGameGoesOnWithoutAPlayerWhoHasLeft) {
    WriteContent("Test/State.json", R"({"components": {"RunnerState": {"netAuthority": "Owner"}}})");
    AddPlayer();
    Start({.GameModePrefab = "Sprint"});
    EXPECT_TRUE(Player().IsOwner());

    // State and controller of the second player go separately, and the first player's readiness
    // alone must then be enough to begin the match.
    State().PlayerStates.back()->GetObject().DestroyNow();
    Game().Controllers().back()->GetObject().DestroyNow();
    Player().isLoadedIntoGame = Player().isReadyToPlay = true;
    ASSERT_TRUE(RunUntil([] { return State().MatchInProgress; }));
    EXPECT_NE(Game().GetControllerForPlayer(&Player())->Pawn(), nullptr);
    EXPECT_EQ(Game().GetControllerForPlayer(nullptr), nullptr);
}

TEST_F(SecondSessionTest, AListenerForPlayersRunsOnce) {
    // There are no players yet, so this listener waits. The first AddPlayer runs it, the second
    // must not run it again, and a listener added afterwards runs at once.
    TQWorldInfo::AddPlayersInitListener(&m_owner, [] { heard.push_back("early"); });
    EXPECT_TRUE(heard.empty());
    AddPlayer();
    AddPlayer();
    TQWorldInfo::AddPlayersInitListener(&m_owner, [] { heard.push_back("late"); });
    EXPECT_THAT(heard, ElementsAre("early", "late"));
}

TEST_F(SecondSessionTest, SlowFramesLowerOnlyItsOwnQuality) {
    TQQualitySettings::LoadQualitySettings(false);
    // 45 frames of 0.1 seconds make 4.5 seconds at 10 frames a second, enough to lower the bias by
    // exactly one step.
    Step(45, 0.1f);
    EXPECT_EQ(TQQualitySettings::Values.qualityBias, -1);
    EXPECT_EQ(Shared::TQQualitySettings::qualityBias, 0);
    TQQualitySettings::ResetQualityBias();
    EXPECT_EQ(TQQualitySettings::Values.qualityBias, 0);
}

} // namespace
