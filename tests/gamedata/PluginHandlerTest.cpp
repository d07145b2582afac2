/*
 * Starts the plugin handler under a chosen setting and run count, then checks ads, prompts and log
 * lines. Each test goes through StartRun, which relaunches first and has the setting and count in
 * place before the handler initializes. Tests that call it repeatedly rely on preferences
 * outliving a relaunch.
 */
#include "CareerFixture.h"
#include "engine/core/Settings.h"
#include "gamedata/SnowboardPluginHandler.h"
#include "host/overlay/SystemOverlay.h"
#include "platform/Types.h"
#include "platform/mediation/TQMediationController.h"
#include "platform/web/TQVersionCheck.h"

namespace {

struct PluginHandlerTest : CareerFixture {
    static SnowboardPluginHandler& Handler() { return *SnowboardPluginHandler::GetInstance(); }
    static auto& Ads() { return *TQMediation::TQMediationController::INSTANCE; }

    void StartRun(int runCount, const char* setting = "device.googleTv", const Json& value = false) {
        Relaunch();
        Settings::Set(setting, value);
        SnowboardConst::APP_RUN_COUNT = runCount;
        RegisterPlatformTypes();
        Scenes::Spawn("Prefabs/TQCore");
        Handler().Initialize();
        Step(3);
    }
};

TEST_F(PluginHandlerTest, APhoneHasAVideoAtOnceAndAsksForBannersAfterThreeSecondsOfGameTime) {
    StartRun(1, "ads.banners", true);
    // StartRun has initialized the handler already, so what follows must also hold after a second
    // call.
    Handler().Initialize();
    EXPECT_TRUE(Ads().IsVideoAdLoaded());

    // At scale zero, four seconds of running add no game time, so the banner delay must not
    // elapse.
    Time::SetScale(0.0f);
    RunFor(4.0f);
    EXPECT_FALSE(Ads().HasBannerAd());
    Time::SetScale(1.0f);
    RunFor(3.2f);
    EXPECT_TRUE(Ads().HasBannerAd());

    TQPlugin::TQVersionCheck::ShowPopup.Raise();
    EXPECT_TRUE(Handler().showVersionPopup);
}

TEST_F(PluginHandlerTest, ATvBoxGetsNoAdsAndUsesUpItsReviewPromptUnseen) {
    StartRun(8, "device.googleTv", true);
    EXPECT_FALSE(Ads().IsVideoAdLoaded() || SystemOverlay::IsModalShown());
    EXPECT_FALSE(WasLogged("Loading Pellux Config"));
    EXPECT_EQ(Preferences::GetInt("KEY_RATE_IT_SHOWN"), 1);
}

TEST_F(PluginHandlerTest, TheReviewPromptComesOnceFromTheEighthRunOnWhenOnline) {
    // The order matters: run 8 is offline and must leave the prompt unspent, run 9 shows it, and
    // run 10 is online but finds it used.
    const std::tuple<int, const char*, bool> runs[] = {
        {7, "lan", false}, {8, "none", false}, {9, "lan", true}, {10, "lan", false}};
    for (const auto& [count, network, isAsked] : runs) {
        StartRun(count, "device.network", network);
        EXPECT_EQ(SystemOverlay::IsModalShown(), isAsked) << count;
    }
}

TEST_F(PluginHandlerTest, ABrokenConfigurationLeavesTheGameWithoutAdsButRunning) {
    // A lone brace is incomplete JSON, and it has to be in place before StartRun initializes the
    // handler.
    WriteContent("PluginDatabase/PelluxConfig.json", "{");
    StartRun(1);
    EXPECT_TRUE(WasLogged("Exception when loading config settings:"));
    EXPECT_TRUE(WasLogged("Mediation system started!"));
    EXPECT_FALSE(Ads().IsVideoAdLoaded());
}

} // namespace
