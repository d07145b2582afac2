/*
 * Exercises the developer tools inside a running engine: the log console, timed logs, debug
 * shapes, flag buttons, the graphics menu, the settings loader and the cloud test scene. Most
 * tests build a small scene, advance it with Step or RunFor, and then look at what was logged,
 * drawn or stored. Several tools are reached through Instance() and TestManagerCloud keeps static
 * state, so values that matter are set again before use. The developer.debugBuild setting decides
 * whether the settings loader and the cloud scene work at all.
 */
#include "devtools/Types.h"
#include "devtools/drawing/TQDebugDrawRect.h"
#include "devtools/drawing/TQGizmosManager.h"
#include "devtools/log/TQLogHandler.h"
#include "devtools/log/TQTimedLogs.h"
#include "devtools/settings/DebugGraphicsMenu.h"
#include "devtools/settings/QLDebugFlagManager.h"
#include "devtools/settings/QLSettingsLoader.h"
#include "devtools/testscenes/TestManagerCloud.h"
#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "engine/core/Settings.h"
#include "engine/gui/Gui.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Types.h"
#include "engine/render/Window.h"
#include "platform/TQPlugins.h"
#include "platform/Types.h"
#include "support/EngineTest.h"
#include "support/LoopbackPeer.h"

using namespace testing;
using namespace TQPlugin;
using namespace TQPlugin::TQUtilities;

namespace {

class DevToolsTest : public EngineTest {
protected:
    // The types are registered before a test body runs, since scenes made from JSON name their
    // components by text.
    DevToolsTest() {
        RegisterRenderTypes();
        RegisterPlatformTypes();
        RegisterDevToolsTypes();
    }

    /// Fails the test unless a button of that label can be pressed.
    void Press(std::string_view label) {
        const std::vector<GuiPressable> buttons = Gui::Pressables();
        const auto button = std::ranges::find(buttons, label, &GuiPressable::name);
        // A fatal assertion returns from this helper alone; the calling test carries on after the
        // failure is recorded.
        ASSERT_NE(button, buttons.end()) << label << " cannot be pressed";
        InputFeed::Finger(0, button->screenPosition);
        // Touch and release fall in different frames, so the GUI gets to see the finger down
        // before it is lifted.
        Step();
        InputFeed::LiftFinger(0);
        Step();
    }
};

TEST_F(DevToolsTest, TheConsoleKeepsTheLatestLinesWhileItIsActive) {
    auto& console = Scenes::Create("Console").AddComponent<TQLogHandler>();
    for (int line = 1; line <= 600; ++line)
        Log::Info("{}", line);
    console.SetEnabled(false);
    Log::Info("unheard");

    // The console holds 499 lines, so of 600 the first 101 are dropped and the oldest one left is
    // 102. The line logged while it was disabled is not caught up on.
    ASSERT_THAT(console.Lines(), SizeIs(499));
    EXPECT_EQ(console.Lines().front().message, "102");
    EXPECT_EQ(console.Lines().back().message, "600");
}

TEST_F(DevToolsTest, ATagIsLoggedOnceInItsFirstInterval) {
    for (int frame = 0; frame < 10; ++frame) {
        // The interval of 1 second given in frame 0 stays in force although later calls pass 0.
        // Frames are 0.3 s apart, so frame 4 at 1.2 s is the first past the interval, and frame 8
        // comes another 1.2 s later.
        TQTimedLogs::Instance()->Log("tag", fmt::format("frame {}", frame), frame == 0 ? 1.0f : 0.0f);
        Step(1, 0.3f);
    }
    EXPECT_THAT(LogLines(), ElementsAre("frame 4", "frame 8"));
}

TEST_F(DevToolsTest, TheMarkedRectangleAndAFadingShapeAreDrawn) {
    const Window window({.width = 200, .height = 100, .offscreen = true});
    Make(R"({"position": [0, 0, -10], "components": {"Camera": {}, "GizmoView": {}}})");
    // Renders one more frame and counts the pixels whose given channel is above 100, so a shape
    // that has faded below that counts as not drawn.
    const auto countPixels = [&](std::uint8_t Pixel::*channel) {
        m_engine->Frame(kFrame, true);
        const Image frame = window.ReadFrame();
        return std::ranges::count_if(frame.Pixels(), [&](const Pixel& pixel) { return pixel.*channel > 100; });
    };

    TQDebugDrawRect::ApplyOnDebugCamera({10, 90}, {190, 90}, {10, 10}, {190, 10});
    TQDebugDrawRect::ApplyOnDebugCamera({50, 70}, {150, 70}, {50, 30}, {150, 30});
    // The second rectangle replaces the first. Its outline is 2 x (100 + 40) = 280 pixels long,
    // while the first would add another 520.
    EXPECT_NEAR(countPixels(&Pixel::r), 280, 20) << "the outline of the second alone";

    const auto shape = std::make_shared<TQGizmosSphere>(kZero, 2.0f);
    TQGizmosManager::Instance()->AddShape(shape);
    EXPECT_GT(countPixels(&Pixel::b), 50);
    RunFor(9.0f);
    EXPECT_EQ(countPixels(&Pixel::b), 0);
    RunFor(1.1f);
    // Faded from view at 9 s, the shape is let go of by the manager soon after 10 s, which leaves
    // the test's own pointer as the sole owner.
    EXPECT_EQ(shape.use_count(), 1);
}

TEST_F(DevToolsTest, AFlagCyclesWithItsButtonAndIsForgottenWhenNobodyAsks) {
    struct Panel : Component {
        void OnDebugGui() override { QLDebugFlagManager::Instance()->DrawGUI(); }
    };
    Gui::Start();
    Scenes::Create("Panel").AddComponent<Panel>();
    QLDebugFlagManager& flags = *QLDebugFlagManager::Instance();
    std::vector<std::string> values;
    flags.OnButton.Subscribe(&m_owner, [&] { values.push_back(EnumToString(flags.GetFlag("fog"))); });
    // Asking for a flag is what makes its button appear, so this has to precede the search for
    // something pressable.
    flags.GetFlag("fog");
    Step(2);

    InputFeed::MoveMouse(Gui::Pressables().at(0).screenPosition);
    // Even changes press the mouse button and odd ones release it, which makes four clicks: once
    // round the three values and back to enabled.
    for (int change = 0; change < 8; ++change) {
        InputFeed::SetMouseButton(change % 2 == 0);
        Step(3);
    }
    EXPECT_THAT(values, ElementsAre("enabled", "disabled", "none", "enabled"));
    RunFor(4.5f);
    EXPECT_EQ(flags.GetFlag("fog"), QLDebugFlag::eFlag::enabled);
    // The flag outlived 4.5 s without a query, but after a further 5.1 s it has fallen back to
    // none.
    RunFor(5.1f);
    EXPECT_EQ(flags.GetFlag("fog"), QLDebugFlag::eFlag::none);
}

TEST_F(DevToolsTest, TheGraphicsMenuBringsBackOnlyWhatItPutAway) {
    // MAIN_MENU_B is inactive from the start, so Hide must not switch it on along with the menu
    // that Display put away.
    const SceneObject& root = Make(R"({"components": {"DebugGraphicsMenu": {}}, "children": [
        {"name": "MAIN_MENU_A"}, {"name": "MAIN_MENU_B", "active": false}]})");
    root.GetComponent<DebugGraphicsMenu>()->Display();
    EXPECT_FALSE(root.Find("MAIN_MENU_A")->IsActiveSelf());
    root.GetComponent<DebugGraphicsMenu>()->Hide();
    EXPECT_TRUE(root.Find("MAIN_MENU_A")->IsActiveSelf());
    EXPECT_FALSE(root.Find("MAIN_MENU_B")->IsActiveSelf());
}

TEST_F(DevToolsTest, TheSettingsFileIsReadFromAFolderOrAnAddressInADebugBuildOnly) {
    const LoopbackPeer peer(LoopbackPeer::Reply("served"));
    ASSERT_TRUE(Files::WriteAtomically(TempFolder() + "/CheatSettings.txt", "stored"));
    // Restarts the engine so that the loader reads anew, and puts both settings in place before
    // asking for it. The result is a reference into the loader, valid until the next call restarts
    // the engine.
    const auto wake = [this](bool isDebug, const std::string& place) -> auto& {
        Restart();
        Settings::Set("developer.debugBuild", isDebug);
        Settings::Set("developer.streamingAssets", place);
        return QLSettingsLoader::Instance()->JSONCachedSettings;
    };
    EXPECT_EQ(wake(false, TempFolder()), std::nullopt);
    EXPECT_EQ(wake(true, TempFolder() + "/missing"), std::nullopt);
    EXPECT_EQ(wake(true, TempFolder()), "stored");
    // Kept as a reference because the reply arrives later: the wait watches the loader's own value
    // change in real time.
    const auto& fetched = wake(true, peer.Url());
    EXPECT_TRUE(AwaitReal([&] { return fetched == "served"; }));
}

TEST_F(DevToolsTest, TheCloudScreenRefusesAReleaseBuild) {
    // The debug build setting is left alone here, and the default counts as a release build.
    LoadScene("CloudTestScene");
    Step(2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot run debug code in release application!")));
    EXPECT_THAT(Gui::ReadableTexts(), Contains("isDebug==false!!!"));
}

TEST_F(DevToolsTest, AnUnreadableUploadKeepsTheStoredCloudSave) {
    Settings::Set("developer.debugBuild", true);
    Preferences::SetString(TestManagerCloud::DEBUG_CLOUD_SAVE_KEY, "the good one");
    LoadScene("CloudTestScene");
    // No simulated error is asked for, so the serialization error can come from nothing but the
    // broken text.
    TestManagerCloud::m_debugUploadInfo = {0.0f, TestManagerCloud::UploadError::none};
    TestManagerCloud::SimulateUpload("<broken");
    Step(2);

    EXPECT_EQ(Preferences::GetString(TestManagerCloud::DEBUG_CLOUD_SAVE_KEY), "the good one");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Error:serialization")));
    EXPECT_FALSE(WasLogged("OnCloudSaveUploaded"));
}

TEST_F(DevToolsTest, DeletingAllProgressUploadsWithTheLastUploadSettings) {
    Settings::Set("developer.debugBuild", true);
    const struct {
        std::optional<TestManagerCloud::TQCloudDebugUpload> lastUpload;
        const char* error;
    } cases[] = {{{{0.5f, TestManagerCloud::UploadError::native}}, "Error:native"},
                 {std::nullopt, "Cannot debug upload because the upload info is null!"}};
    // One round replays a simulated native error; the other has no earlier upload to take settings
    // from. Neither may report a finished upload.
    for (const auto& [lastUpload, error] : cases) {
        SCOPED_TRACE(error);
        TestCloudData syncing;
        syncing.UserSyncedWithCloud = TestCloudData::eUserCloudSaveChoice::yes;
        Preferences::SetString(TestManagerCloud::DEBUG_LOCAL_SAVE_KEY, syncing.ToXML());
        LoadScene("CloudTestScene");
        RunFor(7.0f);
        // Discards what starting the scene logged, so the later check sees the errors of the
        // deletion.
        TakeErrors();
        // As the game leaves the service once it has synchronised.
        TQPlugins::Instance()->Cloud()->SetMode(TQCloud::eTQCloudMode::ingame_synched);
        TestManagerCloud::m_debugUploadInfo = lastUpload;
        Step();

        Press("OPTION MENU: Delete all progress");
        RunFor(4.0f);
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr(error)));
        EXPECT_FALSE(WasLogged("OnCloudSaveUploaded"));
        // Lets whatever is still under way finish and clears its errors before the next round.
        RunFor(7.0f);
        TakeErrors();
    }
}

} // namespace
