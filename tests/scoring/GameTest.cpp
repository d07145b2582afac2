/*
 * Plays whole runs of the game in a simulated world and checks what comes of the countdown, the
 * finish, a time-out, the replay, a pause, a respawn and a network match. A test loads a level
 * through RideFixture, steps time, and feeds in keys, positions, scores or replicated flags. It
 * then reads the live game state, the profile, the results kept from the finished game, or the log
 * of screens that were asked for. Runs on the guest's side get the host's word through
 * ApplyReplicationData. The last suite destroys a controller or a player state and makes one call
 * per case on what is left.
 */
#include "framework/FakeNetwork.h"
#include "framework/replay/TQNetworkHashRecorder.h"
#include "scoring/interface/SessionScreens.h"
#include "scoring/pickups/SnowboardPickupLetter.h"
#include "scoring/pickups/SnowboardPickupSnowflake.h"
#include "scoring/session/SnowboardPlayerResults.h"

#include "RideFixture.h"
#include "engine/input/InputFeed.h"

namespace {

using testing::ElementsAre;

// Logs one word per call instead of showing a screen, so a test can compare both which screens
// were asked for and in what order.
struct RecordedScreens : SessionScreens {
    void StartTutorial() override { calls.push_back("tutorial"); }
    void FailTutorialTask() override { calls.push_back("failed"); }
    void ShowQuickplayResults() override { calls.push_back("results"); }

    // Static because the installed instance is handed over as a unique_ptr and the tests keep no
    // pointer to it. It therefore outlives a test and has to be cleared between tests.
    static inline std::vector<std::string> calls;
};

class GameTest : public RideFixture {
protected:
    GameTest() {
        // Without this, words logged by an earlier test would count in this one.
        RecordedScreens::calls.clear();
        SessionScreens::Install(std::make_unique<RecordedScreens>());
    }

    // Appends fresh progress for each ID, so in a new profile quickplayProgress[0] belongs to the
    // first ID given. The definition is dereferenced at once, so every ID must exist in the
    // database. The tests call this before they load the run.
    static void DrawQuickplay(std::initializer_list<const char*> ids) {
        for (const char* id : ids) {
            const auto& definition = *SnowboardGameDatabase::Instance()->GetObjectiveDefinition(id);
            Profile().quickplayProgress.push_back(SnowboardQuickplayObjectiveHelper::CreateNewProgress(definition));
        }
    }

    // Reads the local player's entry in the results of the last game, so a game must have left
    // results before this is called.
    static const SnowboardPlayerResults& Results() {
        return *SnowboardPlayerResults::Local(World().previousGameResults.get());
    }
    static SnowboardPickupLetter& Letter() { return *Scenes::FindComponent<SnowboardPickupLetter>(); }

    /// A guest's freestyle match on the flat level, loaded, before its host has said anything of the run.
    void LoadAGuestsRun() {
        // The network, the mode and the pending game are all set before LoadScene, as the scene's
        // game starts from them. As a client, the run then waits for flags that the test applies
        // by hand.
        World().SetNetworkInterface(std::make_shared<FakeNetwork>(eNetworkMode::Client));
        SnowboardConst::GAME_MODE = eSnowboardGameMode::Multiplayer;
        World().SetPendingGame(TQGameStartInfo{
            .GameModePrefab = "SnowboardFreestyleGame", .GameOverScene = "session_results", .IsMultiplayer = true});
        LoadScene("flat_level");
        Step(2);
    }

    // The x coordinate is enough to tell them apart, since the flat level sets its snowflakes at
    // -20, -40 and -60 on one line. Comparing two of these lists compares their order as well.
    static std::vector<float> SnowflakePlaces() {
        std::vector<float> places;
        for (const auto* snowflake : Scenes::FindComponents<SnowboardPickupSnowflake>())
            places.push_back(snowflake->GetTransform().Position().x);
        return places;
    }

    void AwaitReplay() {
        // Active() is tested first because Game() dereferences it, and the wait may pass through a
        // moment with no active game.
        ASSERT_TRUE(RunUntil([] { return SnowboardGame::Active() && Game().IsReplay(); }, 10.0f));
        Step(2);
    }
};

TEST_F(GameTest, EachCareerModeCountsDownEndsAtTheFinishAndReplays) {
    const std::pair<const char*, eSnowboardGameMode> modes[] = {{kFirstTrack, eSnowboardGameMode::Freestyle},
                                                                {"DB_HALFPIPE_ALPS_01", eSnowboardGameMode::Halfpipe},
                                                                {"DB_BIGAIR_JAPAN_01", eSnowboardGameMode::BigAir}};
    for (const auto& [track, mode] : modes) {
        // Load is used rather than StandAtStart because the countdown itself is being measured
        // here.
        Load(track);
        RiderHUD::Of(Controller())->ReadyToSkipCinematic();
        ASSERT_TRUE(RunUntil([] { return State().AllPlayersReady; }, 1.0f));
        // The countdown lasts 4 seconds. Input is still locked at 3.9 and free at 3.9 + 0.3 = 4.2,
        // which brackets its end.
        RunFor(3.9f);
        EXPECT_TRUE(Controller().IsInputLocked());
        RunFor(0.3f);
        EXPECT_FALSE(Controller().IsInputLocked());
        EXPECT_EQ(Game().ActiveObjectives().size(), 5u);

        // A score set by hand gives a known number to look for in the results, whatever the mode
        // would have scored.
        Player().Score = 123;
        MoveRider(kFinishPlace);
        EXPECT_TRUE(State().GameOver);
        AwaitReplay();
        EXPECT_EQ(World().previousGameResults->gameMode, mode);
        EXPECT_TRUE(Results().hasCompletedTrack);
        EXPECT_EQ(Results().score, 123);
        EXPECT_TRUE(Game().ActiveObjectives().empty());
        // Waiting for the closing scene lets this run end fully before the next mode is loaded.
        ASSERT_TRUE(RunUntil([] { return Scenes::Current() == "session_results"; }, 10.0f));
    }
}

TEST_F(GameTest, ARiderWhoRunsOutOfTheLevelsTimeLosesTheScore) {
    // The flat level overrides the time limit for Halfpipe alone, so a track of that mode is
    // needed for the clock to run out within the wait.
    StandAtStart("DB_HALFPIPE_ALPS_01");
    // Gives the rider something to lose, so that the zero at the end means the score was taken
    // away.
    ScoreGrab();
    ASSERT_TRUE(RunUntil([] { return State().TimeRunOut; }, 4.0f));
    AwaitReplay();
    EXPECT_TRUE(World().previousGameResults->didTimeRunOut);
    EXPECT_FALSE(Results().hasCompletedTrack);
    EXPECT_EQ(Results().score, 0);
}

TEST_F(GameTest, TheTutorialHasNoCountdownFinishOrReplay) {
    // The mode and the pending game are set by hand because Load takes them from a track
    // definition.
    SnowboardConst::GAME_MODE = eSnowboardGameMode::Tutorial;
    World().SetPendingGame(
        TQGameStartInfo{.GameModePrefab = "SnowboardTutorialGame", .GameOverScene = "session_results"});
    LoadScene("flat_level");
    Step(2);
    RiderHUD::Of(Controller())->ReadyToSkipCinematic();
    Step(2);
    EXPECT_FALSE(Controller().IsInputLocked());

    // In the tutorial the finish trigger reports a failed task instead of ending the game, which
    // is why "failed" follows "tutorial" in the log.
    MoveRider(kFinishPlace);
    EXPECT_FALSE(State().GameOver);
    EXPECT_THAT(RecordedScreens::calls, ElementsAre("tutorial", "failed"));
    Game().ExitGame();
    Step();
    EXPECT_EQ(Scenes::Current(), "session_results");
}

// Both objectives watch the same grabs. After two grabs the first is met and the second stands at
// 2 of 3, so the run goes on. If a trick counted twice, two grabs would make 4 and end it too
// early.
TEST_F(GameTest, QuickPlayEndsOnItsLastObjectiveAndCountsEachTrickOnce) {
    DrawQuickplay({"QP_TwoGrabs", "QP_ThreeGrabs"});
    StandAtStart("DB_QUICKPLAY_CANADA_01");
    // The level still holds a letter, but in quick play it counts as picked up from the start.
    EXPECT_TRUE(Letter().IsPickedUp());
    ScoreGrab();
    ScoreGrab();
    EXPECT_FALSE(State().GameOver);
    ScoreGrab();
    EXPECT_TRUE(State().GameExiting);
    EXPECT_THAT(Results().unlockedObjectives, ElementsAre("Quickplay_TwoGrabs", "Quickplay_ThreeGrabs"));

    // Long enough for a replay to have begun if one were coming. The results screen must have been
    // asked for exactly once by then.
    RunFor(8.0f);
    EXPECT_FALSE(Game().IsReplay());
    EXPECT_THAT(RecordedScreens::calls, ElementsAre("results"));
    // Quick play objectives are listed in the results of the run but are not added to the
    // profile's lasting unlocks.
    EXPECT_TRUE(Profile().unlockedObjectives.empty());
}

// The same progress entry is carried through three runs: one given up, one finished late and one
// finished at once. Only the last may complete it.
TEST_F(GameTest, AParTimeIsMetAtTheFinishButNotByGivingUp) {
    DrawQuickplay({"QP_ParTime100"});
    StandAtStart("DB_QUICKPLAY_CANADA_01");
    Game().GameTimeOver();
    Game().EndGame();
    EXPECT_FALSE(Profile().quickplayProgress[0].IsComplete());

    StandAtStart("DB_QUICKPLAY_CANADA_01");
    // StandAtStart has already let 2 seconds pass since the start, so the rider finishes after
    // about 102 seconds, too late for the goal.
    RunFor(100.0f);
    MoveRider(kFinishPlace);
    EXPECT_FALSE(Profile().quickplayProgress[0].IsComplete());

    StandAtStart("DB_QUICKPLAY_CANADA_01");
    MoveRider(kFinishPlace);
    EXPECT_TRUE(Profile().quickplayProgress[0].IsComplete());
    // One results screen for each of the three runs, including the one that was given up.
    EXPECT_EQ(RecordedScreens::calls.size(), 3u);
}

TEST_F(GameTest, ALetterIsTakenOnceShownInTheReplayAndThenGoneForGood) {
    // Marks four of the five letters as found on earlier runs. The flat level's letter has index
    // 2, so taking it completes the set and unlocks the objective checked below.
    for (const int other : {0, 1, 3, 4})
        Profile().SetItemPickupByIndexForLevel(kFirstTrack, other, true);
    StandAtStart();
    // The level has three snowflakes and its generator keeps two. Their places are noted so that
    // the replay can be held to the same choice.
    const std::vector<float> snowflakes = SnowflakePlaces();
    EXPECT_EQ(snowflakes.size(), 2u);

    MoveRider(kLetterPlace);
    // MoveRider has already brought the rider into the letter. Entering a second time by hand must
    // not list the item again.
    Letter().OnVolumeEnter(*Rider().GetObject().GetComponentInChildren<Collider>());
    EXPECT_THAT(Player().unlockedItems, ElementsAre(2));
    EXPECT_THAT(Player().unlockedObjectives, ElementsAre("DB_FREESTYLE_ROCKIES1_ACHIEVEMENT_05"));

    // Puts some time between the pickup and the finish, so the replay has a stretch in which the
    // letter is still there.
    RunFor(1.0f);
    MoveRider(kFinishPlace);
    AwaitReplay();
    EXPECT_EQ(SnowflakePlaces(), snowflakes);
    EXPECT_FALSE(Letter().IsPickedUp());
    EXPECT_TRUE(RunUntil([] { return Letter().IsPickedUp(); }, 4.0f));
    // Passing the letter again in the replay hides it but gives the player no second item.
    EXPECT_TRUE(Player().unlockedItems.empty());

    Load();
    EXPECT_TRUE(Letter().IsPickedUp());
    EXPECT_EQ(Game().CompletedObjectives().size(), 1u);
}

TEST_F(GameTest, ARiderWhoAsksIsPutBackOnTheCourse) {
    StandAtStart();
    // The start point has no position of its own in the level, so it lies at the origin, well over
    // the 1 unit of tolerance away from here.
    MoveRider({25, 0, 10});
    Rider().RequestRespawn();
    RunFor(0.7f);
    EXPECT_THAT(Rider().GetTransform().Position(), IsNear(kZero, 1.0f));
}

TEST_F(GameTest, AReplayedRiderWhoAsksForARespawnDoesNotDarkenTheScreen) {
    // Counts fades instead of drawing them, so that a respawn request during the replay can be
    // seen to cause none.
    struct FadeCounter : RiderHUD {
        void FadeInAndOutRespawn(bool, TQSpawnPoint*) override { ++fades; }
        int fades = 0;
    };
    StandAtStart();
    MoveRider(kFinishPlace);
    AwaitReplay();
    FadeCounter& hud = Scenes::Create("HUD").AddComponent<FadeCounter>();
    // The counter must be the controller's HUD before the respawn is requested, or a fade would go
    // to the other HUD and be missed.
    Controller().SetHud(&hud);
    Rider().RequestRespawn();
    Step(3);
    EXPECT_EQ(hud.fades, 0);
}

TEST_F(GameTest, ButtonsLetGoDuringAPauseAreLetGoAfterIt) {
    Load();
    SkipToGo();
    for (const Key key : {Key::Space, Key::J, Key::K})
        InputFeed::SetKey(key, true);
    Step(3);
    // Shows that the held keys did reach the rider. Without it, the three checks at the end would
    // also pass for keys that do nothing.
    ASSERT_TRUE(Rider().preparingToJump && !Rider().DesiredGrabTrick().IsNone() && Rider().IsTryingToGrind());

    Game().PauseGame();
    // The keys go up while the game is paused, so the rider has to learn of it after the game
    // resumes.
    InputFeed::ReleaseAll();
    Step(3);
    Game().ResumeGame();
    RunFor(0.7f);
    EXPECT_FALSE(Rider().preparingToJump);
    EXPECT_TRUE(Rider().DesiredGrabTrick().IsNone());
    EXPECT_FALSE(Rider().IsTryingToGrind());
}

TEST_F(GameTest, AMatchHasNoGoalsOrPickupsAndIsDroppedOnceAfterTenSilentSeconds) {
    // The test keeps its own pointer to the network so that it can watch the connection and
    // restore it later.
    const auto network = std::make_shared<FakeNetwork>(eNetworkMode::Server);
    World().SetNetworkInterface(network);
    SnowboardConst::GAME_MODE = eSnowboardGameMode::Multiplayer;
    World().SetPendingGame(TQGameStartInfo{.GameModePrefab = "SnowboardFreestyleGame", .IsMultiplayer = true});
    LoadScene("flat_level");
    RunFor(5.0f);
    EXPECT_TRUE(Game().ActiveObjectives().empty());
    EXPECT_TRUE(Scenes::FindComponent<SnowboardPickupSnowflake>()->IsPickedUp());

    // Starts the silence at a known moment. At 9.5 seconds the match is still connected and at
    // 10.5 it is dropped, which brackets the limit of 10.
    TQMultiplayerInterface::timeSinceLastNetworkUpdate = Time::Now();
    RunFor(9.5f);
    EXPECT_TRUE(network->connected);
    RunFor(1.0f);
    EXPECT_FALSE(network->connected);
    // The time of the last update is not renewed here, so the silence is still over the limit.
    // Staying connected shows that the drop happens once and is not repeated.
    network->Connect();
    RunFor(1.0f);
    EXPECT_TRUE(network->connected);
}

// A guest counts down from the host's word that the countdown began, and the host's word that the start is unlocked
// may come before that countdown has ended or after it. The run begins at whichever is first, and only once.
TEST_F(GameTest, AGuestsRunBeginsOnceAtItsCountdownsEndOrTheHostsUnlockWhicheverComesFirst) {
    // One moment falls just before the end of the 4 second countdown and one just after it.
    for (const float unlockedAt : {3.9f, 4.3f}) {
        SCOPED_TRACE(unlockedAt);
        LoadAGuestsRun();
        const TQNetworkHashRecorder& recorder = *World().ReplayDispatcher().NetworkHashRecorder();
        State().ApplyReplicationData({{"AllPlayersReady", true}}, 0.0f);
        const int countdownBegan = TQWorldInfo::GlobalFixedFrameCount();
        RunFor(unlockedAt);

        const int unlockedFrame = TQWorldInfo::GlobalFixedFrameCount();
        State().ApplyReplicationData({{"GameStartUnlock", true}}, 0.0f);
        // The recorder's start frame tells when the run began, and it would move if the run were
        // begun again.
        const int began = recorder.ReplayStartFrame;
        EXPECT_FALSE(Controller().IsInputLocked());
        if (unlockedAt < 4.0f)
            EXPECT_EQ(began, unlockedFrame);
        else
            EXPECT_NEAR(began, countdownBegan + 4.0f / Time::kPhysicsStep, 2);
        // For the early unlock this passes the countdown's own end, as 3.9 + 1.0 is 4.9 seconds,
        // so a second start would show here.
        RunFor(1.0f);
        EXPECT_EQ(recorder.ReplayStartFrame, began);
    }
}

// The countdown that the HUD shows ends where the run begins: a host's word of the start that comes early, or with
// its word that the countdown began, leaves no count or "GO!" to show over a run that is under way.
TEST_F(GameTest, AGuestsCountdownIsOverOnceTheHostsWordOfTheStartHasBegunItsRun) {
    for (const bool together : {false, true}) {
        SCOPED_TRACE(together);
        LoadAGuestsRun();
        if (together) {
            State().ApplyReplicationData({{"AllPlayersReady", true}, {"GameStartUnlock", true}}, 0.0f);
        } else {
            State().ApplyReplicationData({{"AllPlayersReady", true}}, 0.0f);
            // Half of the 4 second countdown, so there is still a count to cut short.
            RunFor(2.0f);
            State().ApplyReplicationData({{"GameStartUnlock", true}}, 0.0f);
        }
        Step(1);
        const TimerPtr& countdown = Game().StartGameTimer();
        // No timer and a finished timer both leave the HUD nothing to count.
        EXPECT_TRUE(!countdown || countdown->IsFinished());
    }
}

// Declared ahead because Departure's function takes a DepartureTest, while DepartureTest takes
// Departure as its parameter.
class DepartureTest;

/// A call that a run makes after its rider's controller or player state is gone.
struct Departure {
    // Also becomes the suffix of the test's name, so it must be unique and made of letters and
    // digits.
    const char* name;
    bool controllerGoes; ///< else the player state goes
    std::function<void(DepartureTest&)> act;
};

// GoogleTest finds this by argument lookup and prints the case's name in place of its raw bytes.
void PrintTo(const Departure& departure, std::ostream* out) {
    *out << departure.name;
}

// The inherited helpers are made public because the cases below are lambdas outside the class.
class DepartureTest : public GameTest, public testing::WithParamInterface<Departure> {
public:
    using GameTest::Game;
    using GameTest::RunFor;
    using GameTest::State;
    using GameTest::World;

    // Taken before anything is destroyed. Player() and Rider() go through the controller, so the
    // cases cannot rely on them once it is gone.
    Handle<SnowboardPlayerState> player;
    Handle<SnowboardPawn> rider;
};

// Each goes past what is gone, without an error.
TEST_P(DepartureTest, GoesPastWhatIsGone) {
    // Load stops before the intro is skipped, so the intro and the countdown are still ahead for
    // the cases that play them.
    Load();
    player = &Player();
    rider = &Rider();
    (GetParam().controllerGoes ? Controller().GetObject() : Player().GetObject()).DestroyNow();
    EXPECT_NO_THROW(GetParam().act(*this));
}

// The time-out and the end of a match are run both ways, once without the controller and once
// without the player state.
INSTANTIATE_TEST_SUITE_P(
    Game, DepartureTest,
    testing::Values(Departure{"DeadPawnsAreAskedFor", true, [](DepartureTest& test) { test.Game().SpawnDeadPawns(); }},
                    Departure{"TheCountdownRunsAndUnlocks", true,
                              [](DepartureTest& test) {
                                  test.Game().BeginStartCountdownGameTimer(0.1f);
                                  test.RunFor(0.3f);
                                  EXPECT_TRUE(test.State().GameStartUnlock);
                              }},
                    Departure{"TheIntroEnds", true,
                              [](DepartureTest& test) {
                                  RiderHUD::OnCinematicOver.Raise(*test.player);
                                  EXPECT_FALSE(test.player->isCinematic);
                              }},
                    Departure{"TheTimeRunsOut", true,
                              [](DepartureTest& test) {
                                  test.Game().GameTimeOver();
                                  EXPECT_TRUE(test.State().GameOver && test.player->hasFinished);
                              }},
                    Departure{"AMatchEnds", true,
                              [](DepartureTest& test) {
                                  test.Game().SetIsMultiplayerGame(true);
                                  test.Game().EndGame();
                                  EXPECT_TRUE(test.State().GameOver);
                              }},
                    Departure{"TheFinishIsReached", false,
                              [](DepartureTest& test) { test.Game().PawnReachedFinish(*test.rider); }},
                    Departure{"TheRunEndsOnceNoRiderIsLeft", false,
                              [](DepartureTest& test) {
                                  // Nothing is called here: the game has to notice by itself,
                                  // within its normal updates, that no rider is left.
                                  test.RunFor(0.2f);
                                  EXPECT_TRUE(test.State().GameOver);
                              }},
                    Departure{"TheTimeRunsOutWithoutTheState", false,
                              [](DepartureTest& test) {
                                  test.Game().GameTimeOver();
                                  EXPECT_TRUE(test.State().GameOver);
                              }},
                    Departure{"AMatchWatchesForSilenceWithoutTheState", false,
                              [](DepartureTest& test) {
                                  test.World().SetNetworkInterface(std::make_shared<FakeNetwork>(eNetworkMode::Server));
                                  // As on a guest, whose flags the host sets: nothing else forgets the state first.
                                  test.State().MatchInProgress = false;
                                  test.State().GameStartUnlock = true;
                                  test.RunFor(0.2f);
                              }},
                    Departure{"AMatchEndsWithoutTheState", false,
                              [](DepartureTest& test) {
                                  test.Game().SetIsMultiplayerGame(true);
                                  test.Game().EndGame();
                                  EXPECT_TRUE(test.State().GameOver);
                              }}),
    [](const testing::TestParamInfo<Departure>& info) { return std::string(info.param.name); });

} // namespace
