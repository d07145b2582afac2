#include "../../ui/UITest.h"
#include "app/Types.h"
#include "customisation/lobby/MatchServer.h"
#include "customisation/lobby/MultiPlayerUIHandler.h"
#include "engine/net/match/MatchClient.h"
#include "framework/table/TQHashSerialization.h"
#include "framework/table/TQNetworkSerialization.h"
#include "gamedata/SnowboardGameDatabase.h"
#include "gamedata/SnowboardPlayerInfo.h"
#include "gamedata/menus/SnowboardMenuHelper.h"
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

TEST_F(LobbyTest, TheTestComponentConnectsWithoutTheScreen) {
    Make(R"({"components": {"SnowboardMultiplayerSetupTest": {}}})").Send("StartGame");
    EXPECT_TRUE(AwaitReal([this] {
        Step();
        return WasLogged("Joined to The Lobby as Client");
    }));
    EXPECT_EQ(World().GetPlayers().back()->GetName(), "Client");
}

/// The game joins a host that says whatever the test wants.
class StrangeHostTest : public LobbyTest {
protected:
    StrangeHostTest() {
        m_host.Connect("127.0.0.1", m_relay.Port());
        Await([this] { return m_host.IsConnected(); });
        m_host.Login(MatchServer::kZone);
        m_host.JoinRoom("The Lobby");
        Await([this] { return !m_host.IsJoining(); });
        m_host.Request("host_game", {});
        m_host.response.Subscribe(&m_owner, [this](const std::string&, const NetParams&) { m_hasGuest = true; });

        Open();
        Tap("BTN_CONTINUE");
        RunFor(0.3f);
        Await([this] { return m_hasGuest; });
    }

    /// The game's clock stands still meanwhile, so that the lobby cannot time out.
    void Await(const std::function<bool()>& condition) {
        Time::SetScale(0.0f);
        ASSERT_TRUE(AwaitReal([&] {
            m_host.Pump();
            if (World().HasNetworkConnected())
                World().MultiplayerInterface()->NetUpdate();
            return condition();
        }));
        Time::SetScale(1.0f);
    }

    void Say(std::string_view command, const Table& table) {
        m_host.Request(command, NetParams().Put("payload", toBytes(table)));
    }

    void AskFor(const std::string& scene) {
        Say("loadLevel", {{"Scene", scene}, {"StartInfo", TQHashSerialization::ToHash(RecordOf(m_game))}});
    }

    TQGameStartInfo m_game{
        .GameModePrefab = "SnowboardHalfpipeGame", .GameOverScene = "session_results", .GameQuitScene = "multi_player"};
    MatchClient m_host;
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
    m_host.response.Subscribe(
        &m_owner, [&](const std::string& command, const NetParams&) { heartbeats += command == "heartbeat"; });
    RunFor(4.1f);
    // Its answer comes after the heartbeats that the guest sent before it.
    m_host.JoinRoom("Nowhere");
    Await([this] { return !m_host.IsJoining(); });
    EXPECT_THAT(heartbeats, testing::AllOf(testing::Ge(2), testing::Le(3)));
}

TEST_F(StrangeHostTest, ARetryDoesNotWaitForTheServerToEndTheOldConnection) {
    TQMultiplayerInterface& network = *World().MultiplayerInterface();
    network.Disconnect();
    network.HostGame("Level1", 0, false);
    Await([this] { return WasLogged("Mode: Server room:"); });
}

} // namespace
