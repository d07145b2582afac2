#include "../../ui/UITest.h"
#include "app/Types.h"
#include "customisation/lobby/MatchServer.h"
#include "customisation/lobby/MultiPlayerUIHandler.h"
#include "engine/core/Localization.h"
#include "engine/net/match/MatchClient.h"
#include "framework/players/TQController.h"
#include "framework/players/TQPlayerState.h"
#include "framework/session/TQGameState.h"
#include "framework/table/TQHashSerialization.h"
#include "framework/table/TQNetworkSerialization.h"
#include "gamedata/SnowboardConst.h"
#include "gamedata/SnowboardGameDatabase.h"
#include "gamedata/SnowboardPlayerInfo.h"
#include "gamedata/menus/SnowboardMenuHelper.h"
#include "riding/SnowboardPawn.h"
#include "scoring/session/SnowboardGame.h"
#include "scoring/session/SnowboardPlayerResults.h"
#include "server/relay/MatchRelay.h"

using namespace TQ_SnowboardGame;
using namespace TQ_SnowboardGame::UI;
using testing::Contains;
using testing::HasSubstr;

namespace {

class LobbyTest : public UITest {
protected:
    LobbyTest() {
        RegisterAllTypes();
        Settings::Set("match.port", m_relay.Port());
        SnowboardConst::GAME_MODE = eSnowboardGameMode::Multiplayer;
        Profile()._hasShownJoinTip = Profile()._hasShownHostModeTip = true;
    }

    void Open() {
        LoadScene("multi_player");
        RunFor(1.0f);
    }

    static std::vector<std::string> Texts() { return Gui::ReadableTexts(); }
    static TQWorldInfo& World() { return *TQWorldInfo::Instance(); }

    MatchRelay m_relay{{.port = 0}};
};

TEST_F(LobbyTest, PickersWrapAndOnlyAPublicGuestMayAskForAnyMode) {
    const std::pair<const char*, const char*> steps[] = {
        {"BTN_MODE_TAB", "PRIVATE"},         {"BTN_MODE_LEFT", "ANY MODE"},
        {"TOGGLE_HOST", "FREESTYLE"},        {"BTN_LEFT_ARROW", "GHOST MOUNTAIN"},
        {"BTN_RIGHT_ARROW", "TIMBERLINE"},   {"TOGGLE_JOIN", "ANY MODE"},
        {"BTN_GAMEMODE_RIGHT", "FREESTYLE"}, {"BTN_GAMEMODE_LEFT", "ANY MODE"},
        {"TOGGLE_HOST", "FREESTYLE"},        {"BTN_GAMEMODE_ARROW_LEFT", "LODGEPOLE PIPE"},
        {"TOGGLE_JOIN", "HALFPIPE"},
    };
    Open();
    for (const auto& [button, text] : steps) {
        Tap(button);
        EXPECT_THAT(Texts(), Contains(text)) << "after " << button;
    }
}

TEST_F(LobbyTest, ContinueIsRefusedForALockedTrackAMissingNameAndNoNetwork) {
    const auto expectRefusal = [this](const char* reason) {
        Tap("BTN_CONTINUE");
        RunFor(1.0f);
        EXPECT_THAT(Texts(), Contains(HasSubstr(reason)));
        EXPECT_FALSE(World().HasNetworkConnected());
        Tap("BTN_CLOSE");
    };
    Open();
    Tap("BTN_MODE_RIGHT");
    expectRefusal("Enter the player name");
    Tap("TOGGLE_HOST");
    Tap("BTN_RIGHT_ARROW");
    expectRefusal("still locked");
    Tap("BTN_LEFT_ARROW");
    Settings::Set("device.network", "none");
    expectRefusal("no connection to the internet");
}

TEST_F(LobbyTest, AFriendsNameIsCleanedOrAskedForAgain) {
    Open();
    Component& lobby = *Scenes::FindComponent<MultiPlayerUIHandler>();
    lobby.Call("OnConfirmSaveProfile", std::string("snow-fox of the north"));
    EXPECT_EQ(MultiPlayerUIHandler::CachedHelper().HOST_NAME, "SNOWFOXOFTHE");
    for (const std::string name : {"", "Player", "Zoë"}) {
        Popup().HidePopup();
        lobby.Call("OnConfirmSaveProfile", name);
        EXPECT_TRUE(Popup().IsPopupActive()) << name;
        EXPECT_EQ(MultiPlayerUIHandler::CachedHelper().HOST_NAME, "SNOWFOXOFTHE");
    }
}

TEST_F(LobbyTest, KeysAloneHostAPrivateMatchAndGiveUp) {
    Profile().SetCurrentTrack("DB_HALFPIPE_ALPS_01");
    Open();
    EXPECT_EQ(Profile().GetCurrentTrack(), "DB_HALFPIPE_ALPS_01");
    WakePad();
    Press({Key::Left, Key::Up, Key::Up, Key::Right, Key::Down, Key::Right, Key::Return, Key::Down, Key::Return});
    Press({Key::Down, Key::Return});
    EXPECT_THAT(Texts(), Contains(testing::EndsWith("\n\n20")));
    EXPECT_TRUE(World().MultiplayerInterface()->IsPrivate());
    EXPECT_EQ(World().GetPendingGame()->GameModePrefab, "SnowboardBigAirGame");

    RunFor(21.0f);
    EXPECT_THAT(Texts(), Contains(HasSubstr("Try again?")));
    Press({Key::Escape, Key::Escape});
    EXPECT_EQ(SnowboardMenuHelper::Instance()->KEY_CURRENT_SCENE, "character_mod");
}

TEST_F(LobbyTest, AHostIsToldWhenItsNameIsHostedAlreadyAndHostsOnceItIsFree) {
    Open();
    // Another game that hosts, or joins, a private match under this player's name.
    const auto seek = [this](MatchClient& client, const char* command) {
        client.Connect("127.0.0.1", m_relay.Port());
        client.loggedIn.Subscribe(nullptr, [&client] { client.JoinRoom("The Lobby"); });
        client.roomJoined.Subscribe(nullptr, [&client, command](const MatchRoom& room) {
            if (!room.isGame)
                client.Request(command, NetParams()
                                            .Put("private", true)
                                            .Put("game_mode", 0)
                                            .Put("host_id", World().GetMainPlayer()->GetName()));
        });
        client.connection.Subscribe(nullptr, [&client](bool, const std::string&) { client.Login(MatchServer::kZone); });
    };
    MatchClient other;
    seek(other, "host_game");
    ASSERT_TRUE(AwaitReal([&] {
        other.Pump();
        return other.LastJoinedRoom() && other.LastJoinedRoom()->isGame;
    }));

    WakePad();
    Press({Key::Left, Key::Up, Key::Up, Key::Right, Key::Down, Key::Right, Key::Return, Key::Down, Key::Return});
    Press({Key::Down, Key::Return});
    ASSERT_TRUE(World().MultiplayerInterface()->IsPrivate());
    EXPECT_TRUE(AwaitReal([&] {
        Step();
        return std::ranges::count_if(Texts(), [](const std::string& text) {
                   return text.find("already hosted under your player name") != std::string::npos;
               }) > 0;
    }));
    EXPECT_LT(Time::Now(), 21.0f) << "told at once, not when the wait is over";

    // Once the other game has gone, another try hosts, and the friend finds this player's match.
    other.Request("disconnect_user", NetParams());
    ASSERT_TRUE(AwaitReal([&] {
        other.Pump();
        return !other.IsConnected();
    }));
    Tap("BTN_YES");
    RunFor(1.0f);
    MatchClient friendOfThePlayer;
    seek(friendOfThePlayer, "join_game");
    EXPECT_TRUE(AwaitReal([&] {
        Step();
        friendOfThePlayer.Pump();
        const auto& room = friendOfThePlayer.LastJoinedRoom();
        return room && room->isGame && room->userCount == 2;
    }));
}

TEST_F(LobbyTest, ThePlayerCountStaysAsItWasWithoutANetworkInterface) {
    Open();
    Tap("BTN_CONTINUE");
    ASSERT_TRUE(AwaitReal([this] {
        Step();
        return std::ranges::count(Texts(), "1 PLAYER ONLINE") > 0;
    }));
    World().ClearNetworkInterface();
    RunFor(2.5f);
    EXPECT_THAT(Texts(), Contains("1 PLAYER ONLINE"));
}

TEST_F(LobbyTest, TheTestComponentConnectsWithoutTheScreen) {
    Make(R"({"components": {"SnowboardMultiplayerSetupTest": {}}})").Send("StartGame");
    EXPECT_TRUE(AwaitReal([this] {
        Step();
        return WasLogged("Joined to The Lobby as Client");
    }));
    EXPECT_EQ(World().GetPlayers().back()->GetName(), "Client");
}

/// The game meets an opponent that the test plays by hand, through the real relay.
class StrangeOpponentTest : public LobbyTest {
protected:
    /// Takes the opponent to the lobby, and then asks for a match with "host_game" or "join_game".
    void Seek(std::string_view command, NetParams wish) {
        m_peer.Connect("127.0.0.1", m_relay.Port());
        Await([this] { return m_peer.IsConnected(); });
        m_peer.Login(MatchServer::kZone);
        m_peer.JoinRoom("The Lobby");
        Await([this] { return !m_peer.IsJoining(); });
        m_peer.Request(command, std::move(wish));
    }

    /// The game's clock stands still meanwhile, so that the lobby cannot time out.
    void Await(const std::function<bool()>& condition) {
        Time::SetScale(0.0f);
        const bool hasCome = AwaitReal([&] {
            m_peer.Pump();
            if (World().HasNetworkConnected())
                World().MultiplayerInterface()->NetUpdate();
            return condition();
        });
        Time::SetScale(1.0f);
        ASSERT_TRUE(hasCome);
    }

    void Say(std::string_view command, const Table& table) {
        m_peer.Request(command, NetParams().Put("payload", toBytes(table)));
    }

    static Table Rider(std::string_view id) {
        return {{"playerName", std::string("MALLORY")}, {"tempGUID", std::string(id)}};
    }

    static TQGameState& GameState() { return *SnowboardGame::Active()->GameState(); }

    /// The word to load comes through the relay, however long that takes, and the load itself takes only frames.
    void AwaitLevel() {
        ASSERT_NO_FATAL_FAILURE(Await([this] { return WasLogged("Load level:"); }));
        ASSERT_TRUE(RunUntil([] { return SnowboardGame::Active() != nullptr; }));
        m_loadedAt = Time::Now();
        TQMultiplayerInterface::mmExtensionResponseEevent.Subscribe(
            &m_owner,
            [this](const std::string& command, const Table&) { m_heartbeatsHeard += command == "heartbeat"; });
    }

    /// Runs the game until that long after its level loaded, with whatever the opponent says every two seconds and then
    /// a heartbeat, for as long as the game stays connected: it stops in the frame in which the connection goes,
    /// however soon the server makes it go. What the opponent says each beat the game hears in that same frame: the
    /// relay passes it on in order, and the clock stands still until the heartbeat behind it has come.
    void RideAlongUntil(float secondsAfterLoad, const std::function<void()>& alsoSay = {}) {
        constexpr float kBeat = 2.0f;
        // Within half a frame of it, as near as frames come.
        while (!HasFatalFailure() && World().HasNetworkConnected() &&
               Time::Now() - m_loadedAt < secondsAfterLoad - kFrame / 2) {
            const int frames = RoundToInt(std::min(kBeat, secondsAfterLoad - (Time::Now() - m_loadedAt)) / kFrame);
            for (int frame = 0; frame < frames && World().HasNetworkConnected(); ++frame)
                Step();
            if (alsoSay)
                alsoSay();
            const int heard = m_heartbeatsHeard;
            Say("heartbeat", {{"COMMAND", std::string("Heartbeat")}});
            Await([&] { return m_heartbeatsHeard > heard || !World().HasNetworkConnected(); });
        }
    }

    /// The run has not begun, and the game gives up on it as on a lost connection once the bound has passed.
    void ExpectToBeLeftWithoutAStart(const std::function<void()>& alsoSay = {}) {
        const float bound = SnowboardGame::kSecondsToStartMatch;
        RideAlongUntil(bound - 2.0f, alsoSay);
        ASSERT_TRUE(World().HasNetworkConnected());
        EXPECT_FALSE(GameState().AllPlayersReady);

        RideAlongUntil(bound + 2.0f, alsoSay);
        ExpectToBeLeftAsALostConnection();
    }

    /// The player is told, the results are marked, and the game goes on to them.
    void ExpectToBeLeftAsALostConnection() {
        ASSERT_FALSE(World().HasNetworkConnected());
        Step();
        EXPECT_THAT(Texts(), Contains(HasSubstr("CONNECTION LOST")));
        const auto& results = World().previousGameResults;
        ASSERT_TRUE(results);
        EXPECT_TRUE(SnowboardPlayerResults::Local(results.get())->hasDisconnectedFromMultiplayerGame);
        RunFor(1.5f);
        EXPECT_EQ(Scenes::Current(), "session_results");
    }

    /// A replicated record, as the opponent's object of that label would send it.
    void SayRecord(const std::string& label, Table fields) {
        fields.Set("COMMAND", label);
        fields.Set("SENDERPING", 0);
        Say("sendTransform", fields);
    }

    static TQPlayerState& OpponentState() {
        const std::vector<TQPlayerState*> players = GameState().Players();
        return **std::ranges::find_if(players,
                                      [](const TQPlayerState* player) { return player->PlayerInfo->IsRemote(); });
    }

    MatchClient m_peer;
    float m_loadedAt = 0.0f;
    int m_heartbeatsHeard = 0;
};

/// The game joins a host that says whatever the test wants.
class StrangeHostTest : public StrangeOpponentTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Seek("host_game", {}));
        m_peer.response.Subscribe(&m_owner, [this](const std::string&, const NetParams&) { m_hasGuest = true; });

        Open();
        Tap("BTN_CONTINUE");
        RunFor(0.3f);
        Await([this] { return m_hasGuest; });
    }

    void AskFor(const std::string& scene) {
        Say("loadLevel", {{"Scene", scene}, {"StartInfo", TQHashSerialization::ToHash(RecordOf(m_game))}});
    }

    TQGameStartInfo m_game{
        .GameModePrefab = "SnowboardHalfpipeGame", .GameOverScene = "session_results", .GameQuitScene = "multi_player"};
    bool m_hasGuest = false;
};

TEST_F(StrangeHostTest, AnUnknownLoadoutBecomesTheFirstAndThereIsOnlyOneOpponent) {
    const Table rider = {{"playerName", std::string("MALLORY")},
                         {"currentCharacter", std::string("../../Settings")},
                         {"currentBoard", std::string("plank")},
                         {"currentOutfit", 99}};
    Say("sendUserInfo", {{"MALLORY", 7}});
    Say("sendUserInfo", {{"MALLORY", rider}});
    Say("sendUserInfo", {{"TWIN", rider}});
    AskFor("Halfpipe3_LOWRES");
    Await([this] { return WasLogged("Load level: Halfpipe3"); });

    ASSERT_EQ(World().GetPlayers().size(), 2u);
    const auto& opponent = dynamic_cast<SnowboardPlayerInfo&>(*World().GetPlayers().back());
    const SnowboardGameDatabase& database = *SnowboardGameDatabase::Instance();
    EXPECT_EQ(opponent.CurrentCharacter(), database.GetOrderedCharacterDefinition(0)->id);
    EXPECT_EQ(opponent.CurrentBoard(), database.GetOrderedBoardDefinition(0)->id);
    EXPECT_EQ(opponent.CurrentOutfit(), 0);
    EXPECT_EQ(Profile().GetCurrentTrack(), "DB_HALFPIPE_JAPAN_01");
}

TEST_F(StrangeHostTest, AGameThatTheLobbyWouldNotStartEndsTheConnection) {
    const SnowboardMatchReferee referee;
    ASSERT_TRUE(referee.AllowsGame(m_game, "Halfpipe1"));
    for (const char* scene : {"Level1", "../Halfpipe1", "Halfpipe1_LOWRES_LOWRES", "tutorial", ""})
        EXPECT_FALSE(referee.AllowsGame(m_game, scene)) << scene;
    for (const auto field :
         {&TQGameStartInfo::GameModePrefab, &TQGameStartInfo::GameOverScene, &TQGameStartInfo::GameQuitScene}) {
        TQGameStartInfo game = m_game;
        game.*field = "CrashTestScene";
        EXPECT_FALSE(referee.AllowsGame(game, "Halfpipe1"));
    }

    AskFor("CrashTestScene");
    Await([] { return !World().HasNetworkConnected(); });
    RunFor(21.0f);
    EXPECT_EQ(Scenes::Current(), "multi_player");
    EXPECT_THAT(Texts(), Contains(HasSubstr("Try again?")));
}

TEST_F(StrangeHostTest, ALevelMessageIsTakenOnceEvenWhenItCannotBeRead) {
    Say("loadLevel", {{"StartInfo", TQHashSerialization::ToHash(RecordOf(m_game))}});
    Await([this] { return WasLogged("Exception handling response:"); });
    AskFor("Halfpipe1");
    Await([this] { return WasLogged("Loading Bug due to dupe message token!"); });
    RunFor(1.0f);
    EXPECT_EQ(Scenes::Current(), "multi_player");
    EXPECT_FALSE(WasLogged("Load level:"));
}

TEST_F(StrangeHostTest, TheGuestSendsAHeartbeatEveryTwoSeconds) {
    int heartbeats = 0;
    m_peer.response.Subscribe(
        &m_owner, [&](const std::string& command, const NetParams&) { heartbeats += command == "heartbeat"; });
    RunFor(4.1f);
    // The guest's heartbeats and the relay's answers to the opponent come over two connections, so either may be heard
    // first. The game's clock stands still while the test waits, so no heartbeat is added meanwhile.
    Await([&heartbeats] { return heartbeats >= 2; });
    m_peer.JoinRoom("Nowhere");
    Await([this] { return !m_peer.IsJoining(); });
    EXPECT_THAT(heartbeats, testing::AllOf(testing::Ge(2), testing::Le(3)));
}

TEST_F(StrangeHostTest, ARetryDoesNotWaitForTheServerToEndTheOldConnection) {
    TQMultiplayerInterface& network = *World().MultiplayerInterface();
    network.Disconnect();
    network.HostGame("Level1", 0, false);
    Await([this] { return WasLogged("Mode: Server room:"); });
}

TEST_F(StrangeHostTest, AHostThatNeverStartsTheRunIsLeftAsALostConnection) {
    Say("sendUserInfo", {{"MALLORY", Rider("MALLORY-1")}});
    AskFor("Halfpipe1");
    ASSERT_NO_FATAL_FAILURE(AwaitLevel());
    ExpectToBeLeftWithoutAStart();
}

TEST_F(StrangeHostTest, AHostThatStopsAfterTheCountdownIsLeftAsALostConnection) {
    Say("sendUserInfo", {{"MALLORY", Rider("MALLORY-1")}});
    AskFor("Halfpipe1");
    ASSERT_NO_FATAL_FAILURE(AwaitLevel());
    SayRecord(GameState().GetUpdateCommand(), {{"SkipGameIntro", true}, {"AllPlayersReady", true}});
    const float bound = SnowboardGame::kSecondsToStartMatch;
    RideAlongUntil(bound - 2.0f);
    ASSERT_TRUE(World().HasNetworkConnected());
    EXPECT_TRUE(GameState().AllPlayersReady);
    RideAlongUntil(bound + 2.0f);
    ExpectToBeLeftAsALostConnection();
}

/// What a host says in the run, besides its heartbeats.
enum class HostInTheRun {
    FallsSilent,
    OnlyItsGame,
    OnlyItsRider,
    OnlyItsRidersMovement,
    NoEnd,
    ItsRiderUnderAnotherId,
    ExitsWithoutAnEnd, ///< says that the game is exiting, and goes on riding
    WithoutARider,     ///< never told who its rider is
};

struct RunCase {
    HostInTheRun host;
    const char* track = "Halfpipe1"; ///< its scene
};

/// The game joins a host that starts the run and then says what the test wants, every two seconds.
class HostInTheRunTest : public StrangeHostTest, public testing::WithParamInterface<RunCase> {
protected:
    /// Of the game template, for silence from the opponent.
    static constexpr float kSilenceLimit = 10.0f;
    /// A host that falls silent says everything for so long first.
    static constexpr float kTalkingFor = 5.0f;
    /// What the player has made of the run when it is given up.
    static constexpr std::int64_t kScore = 20'000;

    /// In SetUp, so that a step that fails skips the test's body, which would go on without a level.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StrangeHostTest::SetUp());
        if (Host() != HostInTheRun::WithoutARider)
            Say("sendUserInfo", {{"MALLORY", Rider("MALLORY-1")}});
        m_game.GameModePrefab =
            SnowboardGameDatabase::Instance()->GetLevelDefinationBySceneName(GetParam().track)->GameModePrefab();
        AskFor(GetParam().track);
        ASSERT_NO_FATAL_FAILURE(AwaitLevel());
        SayGame({{"SkipGameIntro", true}, {"AllPlayersReady", true}});
        ASSERT_NO_FATAL_FAILURE(RideAlongUntil(6.0f));
        SayGame({{"GameStartUnlock", true}});
        ASSERT_NO_FATAL_FAILURE(Await([] { return GameState().GameStartUnlock; }));
        m_runBegan = m_riderSaidAt = Time::Now();
        OwnState().Score = kScore;
        m_expBefore = Profile().profileEXP;
    }

    HostInTheRun Host() const { return GetParam().host; }
    void SayGame(const Table& fields) { SayRecord(GameState().GetUpdateCommand(), fields); }

    static std::string RiderLabel(std::string_view id) {
        return fmt::format("NetUpdate_{} PlayerState_TQ_SnowboardGame.SnowboardPlayerState", id);
    }

    void SayWhatTheHostSays() {
        if (!SnowboardGame::Active())
            return; // between the run and its replay, which loads the level again
        const float inRun = Time::Now() - m_runBegan;
        using enum HostInTheRun;
        const HostInTheRun host = Host();
        const bool saysAll = host == NoEnd || host == ItsRiderUnderAnotherId || host == ExitsWithoutAnEnd ||
                             host == WithoutARider || (host == FallsSilent && inRun < kTalkingFor);
        if (saysAll || host == OnlyItsGame)
            SayGame({{"TimeRemaining", SnowboardGame::Active()->TimeLimit() * 60.0f - inRun},
                     {"GameExiting", host == ExitsWithoutAnEnd}});
        if (host == OnlyItsRidersMovement) {
            TQPawn& rider = *OpponentState().Controller->Pawn();
            SayRecord(rider.GetUpdateCommand(), {{"replicatedPosition", rider.GetTransform().Position()}});
            m_riderSaidAt = Time::Now();
        }
        if (saysAll || host == OnlyItsRider) {
            SayRecord(RiderLabel(host == ItsRiderUnderAnotherId ? "MALLORY-2" : "MALLORY-1"),
                      {{"Score", RoundToInt(inRun) * 100}});
            if (host != ItsRiderUnderAnotherId && host != WithoutARider)
                m_riderSaidAt = Time::Now();
        }
    }

    void RideTheRunUntil(float secondsInRun) {
        RideAlongUntil(m_runBegan - m_loadedAt + secondsInRun, [this] { SayWhatTheHostSays(); });
    }

    /// The game time at which the run should be given up: at the silence limit after the last word of the host's
    /// rider, or soon after the time limit for a host whose rider goes on.
    float GivenUpAt() const {
        using enum HostInTheRun;
        const HostInTheRun host = Host();
        if (host == OnlyItsRider || host == OnlyItsRidersMovement || host == NoEnd || host == ExitsWithoutAnEnd)
            return m_runBegan + SnowboardGame::Active()->TimeLimit() * 60.0f + SnowboardGame::kSecondsPastTimeLimit;
        return m_riderSaidAt + kSilenceLimit;
    }

    static TQPlayerState& OwnState() {
        const std::vector<TQPlayerState*> players = GameState().Players();
        return **std::ranges::find_if(players,
                                      [](const TQPlayerState* player) { return !player->PlayerInfo->IsRemote(); });
    }

    /// The score, and the bonus for the track if the rider got to its end meanwhile.
    void ExpectTheRunSoFarToBePaid() {
        const SnowboardPlayerResults* rider = SnowboardPlayerResults::Local(World().previousGameResults.get());
        ASSERT_TRUE(rider);
        const bool hasCompleted = rider->hasCompletedTrack;
        RunFor(5.0f);
        const auto& game = dynamic_cast<const SnowboardGame&>(*World().ActiveGamePrefab());
        const std::int64_t gain = hasCompleted ? game.GetLevelGain(kScore) : game.GetLevelGainWithoutBase(kScore);
        EXPECT_EQ(Profile().profileEXP, m_expBefore + gain);
    }

    float m_runBegan = 0.0f;
    float m_riderSaidAt = 0.0f;
    std::int64_t m_expBefore = 0;
};

// A host whose rider goes unheard of is given up after the silence limit, heartbeats or not; one whose rider goes on
// is given up soon after the time limit, when the run should have ended. Either way the player is paid for the run so
// far.
TEST_P(HostInTheRunTest, IsLeftAsALostConnection) {
    RideTheRunUntil(kTalkingFor + 1.0f);
    const float end = GivenUpAt();
    RideTheRunUntil(end - m_runBegan - 1.0f);
    ASSERT_TRUE(World().HasNetworkConnected());
    EXPECT_FALSE(GameState().GameOver);

    RideTheRunUntil(end - m_runBegan + 2.5f);
    ExpectToBeLeftAsALostConnection();
    ExpectTheRunSoFarToBePaid();
    // The results show a stand-in for an opponent who never came.
    if (Host() == HostInTheRun::WithoutARider) {
        EXPECT_THAT(TakeErrors(), testing::ElementsAre("MISSING REMOTE PLAYER"));
    }
}

std::string NameOfHost(const testing::TestParamInfo<RunCase>& info) {
    constexpr const char* kNames[] = {"FallsSilent",           "OnlyItsGame",  "OnlyItsRider",
                                      "OnlyItsRidersMovement", "NoEnd",        "ItsRiderUnderAnotherId",
                                      "ExitsWithoutAnEnd",     "WithoutARider"};
    return fmt::format("{}On{}", kNames[static_cast<int>(info.param.host)], info.param.track);
}

// Each mode that a match can use has a time limit of its own.
INSTANTIATE_TEST_SUITE_P(
    Hosts, HostInTheRunTest,
    testing::Values(RunCase{HostInTheRun::FallsSilent}, RunCase{HostInTheRun::OnlyItsGame},
                    RunCase{HostInTheRun::OnlyItsRider}, RunCase{HostInTheRun::OnlyItsRidersMovement},
                    RunCase{HostInTheRun::NoEnd}, RunCase{HostInTheRun::NoEnd, "Level1"},
                    RunCase{HostInTheRun::NoEnd, "BigAir1"}, RunCase{HostInTheRun::ItsRiderUnderAnotherId},
                    RunCase{HostInTheRun::ExitsWithoutAnEnd}, RunCase{HostInTheRun::WithoutARider}),
    NameOfHost);

/// A host that falls silent in the run, for what the player does meanwhile.
class SilentHostTest : public HostInTheRunTest {
protected:
    /// Asks to leave the match, as the pause key does in one, a moment after the host fell silent.
    void PressPause() {
        RideTheRunUntil(kTalkingFor + 1.0f);
        Press({Key::Escape});
        ASSERT_TRUE(Popup().IsPopupActive());
    }
};

TEST_P(SilentHostTest, APauseStopsNoClockAndTheMatchIsGivenUpAllTheSame) {
    PressPause();
    EXPECT_EQ(Time::Scale(), 1.0f);
    RideTheRunUntil(GivenUpAt() - m_runBegan + 2.5f);
    ExpectToBeLeftAsALostConnection();
    ExpectTheRunSoFarToBePaid();
}

TEST_P(SilentHostTest, APlayerWhoLeavesMeanwhileForfeitsTheRun) {
    PressPause();
    Tap("BTN_YES");
    ASSERT_TRUE(RunUntil([] { return Scenes::Current() == "multi_player"; }));
    EXPECT_FALSE(World().HasNetworkConnected());
    RunFor(5.0f);
    EXPECT_EQ(Profile().profileEXP, m_expBefore);
}

INSTANTIATE_TEST_SUITE_P(Hosts, SilentHostTest, testing::Values(RunCase{HostInTheRun::FallsSilent}), NameOfHost);

// The game starts and ends by itself; a host that says so again, as often as it likes, changes nothing.
TEST_P(SilentHostTest, AHostThatStartsOrEndsTheGameAgainChangesNothing) {
    const auto pawns = [] { return Scenes::FindComponents<SnowboardPawn>(); };
    const std::size_t riders = pawns().size();
    for (int again = 0; again < 20; ++again) {
        Say("sendStartGame", {{"COMMAND", std::string("OnGameStart")}});
        Say("sendEndGame", {{"COMMAND", std::string("OnGameEnd")}});
    }
    RideTheRunUntil(kTalkingFor);
    EXPECT_EQ(pawns().size(), riders);
    for (SnowboardPawn* pawn : pawns())
        EXPECT_EQ(WriteJson(pawn->Record())["pendingWinLoseReaction"].Dump(), "\"None\"") << pawn->Name();
    EXPECT_FALSE(SnowboardGame::Active()->HasEnded());
}

// Once the run is over the game goes on to its replay and its results, whether the host falls silent or starts over.
TEST_P(SilentHostTest, AfterTheEndTheGameGoesOnToItsResultsWhateverTheHostSays) {
    // Heard before any frame passes: later, the game may already have left the run for its replay.
    SayGame({{"GameOver", true}});
    const int heardBefore = m_heartbeatsHeard;
    Say("heartbeat", {{"COMMAND", std::string("Heartbeat")}});
    ASSERT_NO_FATAL_FAILURE(Await([&] { return m_heartbeatsHeard > heardBefore; }));
    ASSERT_TRUE(GameState().GameOver);
    RideTheRunUntil(kTalkingFor);
    ASSERT_TRUE(RunUntil([] { return SnowboardGame::Active() && SnowboardGame::Active()->IsReplay(); }));
    for (int beat = 0; beat < 30 && Scenes::Current() != "session_results"; ++beat) {
        Say("sendStartGame", {{"COMMAND", std::string("OnGameStart")}});
        const int heard = m_heartbeatsHeard;
        Say("heartbeat", {{"COMMAND", std::string("Heartbeat")}});
        Await([&] { return m_heartbeatsHeard > heard; });
        RunFor(2.0f);
    }
    EXPECT_EQ(Scenes::Current(), "session_results");
    EXPECT_FALSE(SnowboardPlayerResults::Local(World().previousGameResults.get())->hasDisconnectedFromMultiplayerGame);
}

// What no run can score is not believed: it is shown in the run and on the results, and compared, as the nearest score
// that a run can make.
TEST_P(SilentHostTest, AnOpponentsScoreIsTakenAsOneThatARunCanMake) {
    constexpr std::int64_t kTop = SnowboardConst::MAX_SESSION_POINTS;
    constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kHighest = std::numeric_limits<std::int64_t>::max();
    // Each is taken as something else than the one before, so that the test can tell when it has come.
    const std::pair<std::int64_t, std::int64_t> claims[] = {
        {12'345, 12'345}, {kHighest, kTop}, {kLowest, 0}, {kTop + 1, kTop}, {-1'000'000, 0}};
    for (const auto& [said, taken] : claims) {
        const std::int64_t before = OpponentState().Score;
        SayRecord(RiderLabel("MALLORY-1"), {{"Score", said}});
        Await([&] { return OpponentState().Score != before; });
        RunFor(0.1f);
        EXPECT_EQ(OpponentState().Score, taken) << said;
        EXPECT_THAT(Texts(), Contains(Localization::Grouped(taken))) << said;
    }

    OwnState().Score = 0;
    SayGame({{"GameOver", true}});
    for (int beat = 0; beat < 30 && Scenes::Current() != "session_results"; ++beat) {
        const int heard = m_heartbeatsHeard;
        Say("heartbeat", {{"COMMAND", std::string("Heartbeat")}});
        Await([&] { return m_heartbeatsHeard > heard; });
        RunFor(2.0f);
    }
    ASSERT_EQ(Scenes::Current(), "session_results");
    RunFor(1.0f);
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"0 PTS", "A DRAW"}));
}

/// What the opponent says of its rider once the level is loading.
enum class RiderState { Nothing, UnderAnotherId, UnderItsOwnId };

/// The game hosts a guest that says whatever the test wants.
class HostingTest : public StrangeOpponentTest {
protected:
    void SetUp() override {
        Open();
        Tap("TOGGLE_HOST");
        Tap("BTN_CONTINUE");
        RunFor(0.3f);
        ASSERT_NO_FATAL_FAILURE(
            Seek("join_game", NetParams().Put("private", false).Put("game_mode", 3).Put("host_id", std::string())));
        ASSERT_NO_FATAL_FAILURE(Await([this] { return m_peer.LastJoinedRoom() && m_peer.LastJoinedRoom()->isGame; }));
        Say("sendUserInfo", {{"MALLORY", Rider(kId)}});
        AwaitLevel();
    }

    /// Loaded, ready, and done with its intro: all that the host waits for.
    void SendRiderState(RiderState state = RiderState::UnderItsOwnId) {
        std::string label = OpponentState().GetUpdateCommand();
        if (state == RiderState::UnderAnotherId)
            label.replace(label.find(kId), std::string_view(kId).size(), "MALLORY-2");
        SayRecord(label, {{"isLoadedIntoGame", true}, {"isReadyToPlay", true}, {"isCinematic", false}});
    }

    static constexpr char kId[] = "MALLORY-1";
};

TEST_F(HostingTest, AGuestWhoseRiderFallsSilentInTheRunIsLeftAsALostConnection) {
    const auto sayState = [this] { SendRiderState(); };
    constexpr float kTalkingFor = 20.0f;
    RideAlongUntil(kTalkingFor, sayState);
    ASSERT_TRUE(GameState().GameStartUnlock);
    const float riderSaidAt = Time::Now();

    constexpr float kSilenceLimit = 10.0f;
    RideAlongUntil(riderSaidAt - m_loadedAt + kSilenceLimit - 1.0f);
    ASSERT_TRUE(World().HasNetworkConnected());
    RideAlongUntil(riderSaidAt - m_loadedAt + kSilenceLimit + 2.5f);
    ExpectToBeLeftAsALostConnection();
}

class StrangeGuestTest : public HostingTest, public testing::WithParamInterface<RiderState> {};

// Only a guest whose rider state comes under its own id lets the run start; the other two are given up.
TEST_P(StrangeGuestTest, TheRunStartsOnlyWhenTheGuestsOwnRiderIsReady) {
    const auto sayState = [this] {
        if (GetParam() != RiderState::Nothing)
            SendRiderState(GetParam());
    };
    if (GetParam() != RiderState::UnderItsOwnId) {
        ExpectToBeLeftWithoutAStart(sayState);
        return;
    }
    RideAlongUntil(SnowboardGame::kSecondsToStartMatch + 2.0f, sayState);
    EXPECT_TRUE(World().HasNetworkConnected());
    EXPECT_TRUE(GameState().GameStartUnlock);
}

std::string NameOf(const testing::TestParamInfo<RiderState>& info) {
    constexpr const char* kNames[] = {"Nothing", "UnderAnotherId", "UnderItsOwnId"};
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Opponents, StrangeGuestTest,
                         testing::Values(RiderState::Nothing, RiderState::UnderAnotherId, RiderState::UnderItsOwnId),
                         NameOf);

} // namespace
