/*
 * Checks the ad controller from request to reward, and what analytics writes to the publisher's
 * journal. The constructor boots the hub and turns the controller's events into words in m_events;
 * StartAds() then attaches the Pellux mediator. The "ads." settings decide whether there is an ad
 * to fill a request, CloseAfter() lets an ad run and closes it with Escape, and the results are
 * read from the events or from the texts on screen.
 */
#include "PlatformTest.h"
#include "engine/core/Files.h"
#include "engine/gui/Gui.h"
#include "engine/input/InputFeed.h"
#include "platform/analytics/TQAnalytics.h"
#include "platform/mediation/TQMediationController.h"
#include "publisher/modules/Ads.h"
#include "publisher/modules/Analytics.h"
#include "publisher/modules/Events.h"

using namespace testing;
using namespace TQMediation;

namespace {

class MediationTest : public PlatformTest {
protected:
    MediationTest() {
        Boot(R"({"defaultReward": 77})");
        Ads().rewardReceivedEvent.Subscribe(&m_owner,
                                            [this](int exp) { m_events.push_back(fmt::format("paid {}", exp)); });
        Note(Ads().videoAdReadyEevent, "ready");
        Note(Ads().videoAdRequestFailedEevent, "failed");
        Note(Ads().videoAdRequestCancelledEvent, "cancelled");
        Note(Ads().fullscreenAdRequestFailedEvent, "no interstitial");
        Note(Ads().fullscreenAdClosedEvent, "closed");
    }

    static TQMediationController& Ads() { return *TQMediationController::INSTANCE; }

    void StartAds() {
        PelluxSdk::LoadConfig(Resources::ReadText("PluginDatabase/PelluxConfig.json"));
        PelluxSdk::Ads::Initialize();
        Ads().AddMediator(eMediator::Pellux);
        // The steps let the first video load without a request; the events of that start are
        // dropped, so that a test sees only what it causes itself.
        Step(3);
        TakeEvents();
    }

    std::vector<std::string> CloseAfter(float seconds) {
        RunFor(seconds);
        InputFeed::SetKey(Key::Escape, true);
        InputFeed::SetKey(Key::Escape, false);
        // This second leaves time for the ad to close and the next video to load, which a
        // following round relies on.
        RunFor(1.0f);
        return TakeEvents();
    }
};

TEST_F(MediationTest, AWatchedVideoPaysExactlyOnceAndIsReadyAgainWithoutSayingSo) {
    StartAds();
    Ads().AddMediator(eMediator::Pellux);
    Ads().AddMediator(eMediator::MoPub);
    EXPECT_THAT(TakeErrors(), ElementsAre("ONLY 1 MEDIATOR SUPPORTED", "ONLY 1 MEDIATOR SUPPORTED"));

    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(Ads().IsVideoAdLoaded());
        Ads().RequestVideoAd();
        Ads().ShowVideoAd();
        // Showing twice must not pay twice, and the request for a video that is already loaded
        // adds no "ready". The "cancelled" comes with every close here, paid or not, so it does
        // not mean that the reward was missed.
        Ads().ShowVideoAd();
        EXPECT_THAT(CloseAfter(6.0f), ElementsAre("paid 77", "cancelled"));
    }

    // Closed after 4 seconds the video pays nothing, while 6 were enough above.
    Ads().ShowVideoAd();
    EXPECT_THAT(CloseAfter(4.0f), ElementsAre("cancelled"));
}

TEST_F(MediationTest, TheRewardIsTheGamesWhateverTheLibraryReports) {
    StartAds();
    // The library's event pays even with no video shown, but the amount is the 77 of
    // defaultReward, not the 9999 it carries.
    PelluxSdk::Events::Emit(PelluxSdk::SystemEvents::ADS_REWARDED_VIDEO_Rewarded, "9999");
    Step();
    EXPECT_THAT(TakeEvents(), ElementsAre("paid 77"));
}

TEST_F(MediationTest, WithoutAnAdapterRequestsFailAtOnceAndTheRestDoesNothing) {
    Ads().AddMediator(eMediator::MoPub);
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("MoPub <color=red>Fatal error:")));

    Ads().ShowBannerAd();
    Ads().CloseBannerAd();
    Ads().CloseFullScreenAd();
    Ads().RequestVideoAd();
    Ads().RequestInterstitialAd();
    EXPECT_THAT(TakeEvents(), ElementsAre("failed", "no interstitial"));
}

TEST_F(MediationTest, WithoutFillOrNetworkNothingIsShown) {
    Settings::Set("ads.rewardedVideos", false);
    StartAds();
    Ads().ShowBannerAd();
    Ads().RequestInterstitialAd();
    Ads().RequestVideoAd();
    Step(3);
    // Only the video reports its missing fill; the interstitial stays silent, although without an
    // adapter its request fails with an event.
    EXPECT_THAT(TakeEvents(), ElementsAre("failed"));
    EXPECT_FALSE(Ads().IsBannerAdShowing() || Ads().ShowFullScreenAd());

    Settings::Set("ads.rewardedVideos", true);
    Settings::Set("device.network", "none");
    Ads().RequestVideoAd();
    Step(3);
    Ads().ShowVideoAd();
    // The "ready" comes from the request. Showing the video without a network adds neither "paid"
    // nor "cancelled".
    EXPECT_THAT(CloseAfter(6.0f), ElementsAre("ready"));
}

TEST_F(MediationTest, WithFillBannersComeAndGoAndAnInterstitialIsUsedUp) {
    Settings::Set("ads.banners", true);
    Settings::Set("ads.interstitials", true);
    StartAds();
    Ads().ShowBannerAd();
    Ads().RequestInterstitialAd();
    Step(3);
    EXPECT_THAT(Gui::ReadableTexts(), ElementsAre("Advertisement"));
    Ads().CloseBannerAd();
    Step(3);
    EXPECT_THAT(Gui::ReadableTexts(), IsEmpty());

    EXPECT_TRUE(Ads().ShowFullScreenAd());
    EXPECT_THAT(CloseAfter(0.1f), ElementsAre("closed"));
    // Unlike a video, an interstitial is not loaded again by itself: the next one needs its own
    // request.
    EXPECT_FALSE(Ads().IsFullScreenAdLoaded());
}

TEST_F(MediationTest, TheMediumAdIsABannerOfItsOwnThatTheFullScreenCloseTakesAway) {
    Settings::Set("ads.banners", true);
    StartAds();
    Ads().ShowFullScreenMediumAd();
    Step(3);
    EXPECT_THAT(Gui::ReadableTexts(), ElementsAre("Advertisement"));
    EXPECT_FALSE(Ads().IsBannerAdShowing());

    Ads().ShowBannerAd();
    Step(3);
    // Banner and medium ad are both up now. This takes away only the medium one, so a single text
    // remains and the banner still counts as showing.
    Ads().CloseFullScreenAd();
    Step(3);
    EXPECT_THAT(Gui::ReadableTexts(), ElementsAre("Advertisement"));
    EXPECT_TRUE(Ads().IsBannerAdShowing());
}

TEST_F(MediationTest, AnalyticsDropEventsUntilInitialisedAndEscapeTheRest) {
    TQPlugin::TQAnalytics& analytics = *Hub().Analytics();
    PelluxSdk::Analytics::Initialize();
    analytics.LogEvent("early");
    analytics.Initialize();
    analytics.LogEvent("number", "n", -3);
    // Unescaped, the quotes in this value would end its string and add a second parameter "b";
    // escaped, they stay part of the one value.
    analytics.LogEvent("text", "a\"", "\",\"b\":\"\\");

    EXPECT_THAT(Files::Read(Files::DataFolder() + "/publisher/journal.jsonl"),
                Optional(AllOf(Not(HasSubstr("early")), HasSubstr(R"("parameters":{"n":"-3"})"),
                               HasSubstr(R"("parameters":{"a\"":"\",\"b\":\"\\"})"))));
}

} // namespace
