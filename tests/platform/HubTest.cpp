/*
 * Checks the hub that creates the plugin services as its child objects: which variants the
 * settings choose, in which order, and when the core objects follow. Boot() stores the plugin
 * settings before it spawns the core prefab, and ServiceNames() reads the hub's children
 * afterwards, so the expected strings pin both choice and order. The other tests cover a duplicate
 * hub, a plugin that skips its base step, and screen resizes.
 */
#include "PlatformTest.h"
#include "engine/core/Screen.h"
#include "engine/core/Text.h"
#include "engine/gui/Types.h"
#include "platform/TQCore.h"
#include "platform/device/TQScreenWindows.h"
#include "platform/web/ServerManager.h"

using namespace testing;
using namespace TQPlugin;

namespace {

class HubTest : public PlatformTest {
protected:
    // Only the prefix "TQPlugin.TQ" is cut, so "TQPlugin.TQMailAndroid" becomes "MailAndroid",
    // while TQMediation.TQMediationController keeps its full name.
    static std::string ServiceNames() {
        std::vector<std::string> names;
        for (const SceneObject* child : Hub().GetObject().Children())
            names.push_back(ReplaceAll(child->Name(), "TQPlugin.TQ", ""));
        return Join(names, " ");
    }
};

TEST_F(HubTest, WithEverythingOnItCreatesTheVariantsInOrder) {
    WriteContent("Scenes/Empty.json", "{}");
    Boot(R"({"gameNetworkEnabled": true, "cloudEnabled": true, "pushNotificationEnabled": true})");
    LoadScene("Empty");

    EXPECT_EQ(ServiceNames(), "Twitter MailAndroid ScreenAndroid MediaPlaylist GameNetworkAndroid Dolby "
                              "LocalNotification PushNotificationAndroid AnalyticsPellux Recorder TimeAndroid "
                              "DailyReward CloudGooglePlayAndroid Alert ActivityViewAndroid MarketUserReviewAndroid "
                              "TQMediation.TQMediationController VersionCheck AndroidAppPermission");
    Step(3);
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Registering with the game's server failed")));
}

TEST_F(HubTest, WithEverythingOffItCreatesTheBaseClassesAndNoPushService) {
    // Game network, cloud and push are not named here because they are off unless switched on. The
    // first two still get a base class, but push gets no object, so callers must check its pointer
    // for null.
    Boot(R"({"mailEnabled": false, "screenResizeEnabled": false, "analyticsEnabled": false})");

    EXPECT_EQ(ServiceNames(), "Twitter Mail Screen MediaPlaylist GameNetwork Dolby LocalNotification Analytics "
                              "Recorder TimeAndroid DailyReward Cloud Alert ActivityViewAndroid "
                              "MarketUserReviewAndroid TQMediation.TQMediationController VersionCheck "
                              "AndroidAppPermission");
    EXPECT_EQ(Hub().PushNotification(), nullptr);
}

TEST_F(HubTest, TheCoreObjectsFollowASecondLaterEvenWhenPausedButTheRequestQueueDoesNotWait) {
    // Scaled time stands still at 0, so a delay counted in it would not end. DolbyManager has to
    // appear between 0.9 and 1.1 seconds all the same.
    Time::SetScale(0.0f);
    Boot();
    EXPECT_TRUE(ServerManager::INSTANCE);
    RunFor(0.9f);
    EXPECT_FALSE(Scenes::Find("DolbyManager"));
    RunFor(0.2f);
    EXPECT_TRUE(Scenes::Find("DolbyManager"));
    RunFor(1.1f);
    EXPECT_EQ(Scenes::FindComponent<TQUtilities::TQCore>()->State(), TQUtilities::TQCore::eState::done);
}

TEST_F(HubTest, ASecondHubRemovesItself) {
    Boot();
    const TQPlugins* first = TQPlugins::Instance();
    // The handle turns false once its object is destroyed, which a plain pointer could not tell.
    const Handle<SceneObject> second = &Make(R"({"components": {"TQPlugins": {}}})");
    Step();

    EXPECT_FALSE(second);
    EXPECT_EQ(TQPlugins::Instance(), first);
    EXPECT_THAT(TakeErrors(), ElementsAre("Second instance of TQPlugins found."));
}

TEST_F(HubTest, APluginThatSkipsTheBaseCreationStepFailsTheCheck) {
    struct Forgetful : TQPluginBase {
        void OnCreate() override {}
    };
    EXPECT_THROW(Scenes::Create("Odd").AddComponent<Forgetful>().CheckValidateDependencies(), std::logic_error);
    EXPECT_THAT(TakeErrors(), ElementsAre("Odd not initialized properly."));
}

TEST_F(HubTest, AResizeIsReportedOnceAndTheDesktopVariantRefusesExtremeShapes) {
    Boot();
    RegisterGuiTypes();
    const auto& desktop = Scenes::Create("Desktop").AddComponent<TQScreenWindows>();
    Note(Hub().Screen()->OnScreenResize, "resized");

    // At a height of 1000 these widths are ratios of 0.799, 0.8, 2.0 and 2.001, so both limits are
    // themselves allowed, and a refusal is lifted by the next good size.
    for (const auto& [width, isRefused] : {std::pair{799, true}, {800, false}, {2000, false}, {2001, true}}) {
        Screen::SetSize(width, 1000);
        Step(3);
        EXPECT_THAT(TakeEvents(), SizeIs(1));
        EXPECT_EQ(desktop.IsScreenError(), isRefused) << width;
    }
}

} // namespace
