/*
 * Runs version checks, server requests and push registration through a booted game, with loopback
 * peers standing in for the web server. Popups, opened links and callbacks are noted as events,
 * and the tests compare those events, the logged errors and the requests a peer received. Replies
 * arrive in real time, so tests wait for their effect before judging it, while frames, game time
 * and the UTC clock are moved by hand.
 */
#include "PlatformTest.h"
#include "engine/core/Preferences.h"
#include "host/device/SystemLinks.h"
#include "platform/settings/KEYS.h"
#include "platform/web/ServerManager.h"
#include "platform/web/TQPushNotificationAndroid.h"
#include "platform/web/TQPushNotificationFirebase.h"
#include "platform/web/TQVersionCheck.h"
#include "support/LoopbackPeer.h"

using namespace testing;
using namespace TQPlugin;

namespace {

class WebTest : public PlatformTest {
protected:
    // Only the android "lite" entry carries the arguments. The other two hold 99.0 as decoys, so a
    // check that read the wrong platform or type would raise a popup for any version under test.
    static std::string VersionFile(std::string_view version, std::string_view link = "https://example.org/get") {
        return LoopbackPeer::Reply(fmt::format(R"(<versions>
            <platform id="ios"><type id="lite"><version id="99.0" app_url="x" /></type></platform>
            <platform id="android"><type id="full"><version id="99.0" app_url="x" /></type>
                <type id="lite"><version id="{}" app_url="{}" /></type></platform></versions>)",
                                               version, link));
    }

    void BootVersion(std::string_view version) {
        WriteContent("BuildInfo.json", Json::Map({{"gameVersion", version}}).Dump());
        Boot();
        Note(TQVersionCheck::ShowPopup, "popup");
        SystemLinks::Opened().Subscribe(&m_owner, [this](const std::string& url) { m_events.push_back(url); });
    }

    /// The version check logs something whatever the reply.
    void CheckAgainst(const LoopbackPeer& peer) {
        Hub().VersionCheck()->StartVersionCheck(peer.Url());
        // Counted after the start call, so lines it logs at once don't end the wait early. A
        // failed ASSERT here leaves only this helper, and the calling test carries on.
        const std::size_t linesBefore = LogLines().size();
        ASSERT_TRUE(AwaitReal([&] { return LogLines().size() > linesBefore; }));
    }
};

TEST_F(WebTest, WithNoHostEveryRequestFailsOnTheNextFrameAndOnlyLiveCallbacksHearOfIt) {
    Boot();
    const ServerCallback::Function note = [this](const sServerResponse& response) {
        EXPECT_NE(response.m_requestedWWW.error, "");
        m_events.push_back(std::to_string(response.m_jobId));
    };
    // Owns the callback of request "c" and is destroyed before the frame that delivers the
    // failures.
    auto screen = std::make_unique<Object>();
    ServerManager& server = *ServerManager::INSTANCE;
    server.UpdateLeaderBoard("a", {&m_owner, note}, KEYS::SCORE_URL_LIVE(), "", "");
    server.UpdateLeaderBoard("b", {&m_owner, note}, KEYS::SCORE_URL_LIVE(), "", "")->RemoveCallBack();
    server.UpdateEmail("c", {screen.get(), note}, KEYS::EMAIL_URL_LIVE(), "", "");
    server.GetUUIDCount("d", {}, KEYS::UUID_COUNT_URL(), "", "");
    server.GetVersion({&m_owner, note}, KEYS::VERSION_URL());
    screen.reset();
    EXPECT_THAT(m_events, IsEmpty());

    Step();
    // Job ids count from 0 in call order. Of 0 to 4, job 1 had its callback removed, 2 lost its
    // owner and 3 never had a callback, which leaves 0 and 4.
    EXPECT_THAT(m_events, ElementsAre("0", "4"));
}

TEST_F(WebTest, OnlyANewerVersionRaisesThePopup) {
    BootVersion("1.10");
    // Parts compare as numbers and a missing part counts as zero: 1.10.0 equals 1.10, and 1.9.9 is
    // older because 9 is less than 10, though text order would say otherwise.
    const std::pair<const char*, bool> cases[] = {{"1.10.0", false}, {"1.10.1", true}, {"1.9.9", false},
                                                  {"0.99", false},   {"1.11", true},   {"2.0", true}};
    for (const auto& [version, isNewer] : cases) {
        CheckAgainst(LoopbackPeer(VersionFile(version)));
        EXPECT_EQ(TakeEvents().size(), isNewer) << version;
    }
}

TEST_F(WebTest, NonsenseFromTheServerIsLoggedAndNeverThrown) {
    BootVersion("1.0");
    // "2" and "2.x" would beat 1.0 if read leniently, yet each must give one error and no popup.
    for (const std::string& reply : {LoopbackPeer::Reply("<html>\x01</b></b>"), VersionFile("2"), VersionFile("2.x")}) {
        CheckAgainst(LoopbackPeer(reply));
        EXPECT_THAT(TakeErrors(), SizeIs(1)) << reply;
    }
    Hub().VersionCheck()->CheckAppVersion();
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(WebTest, TheVersionFileIsFetchedAtMostOnceInAHundredSeconds) {
    BootVersion("1.0");
    const LoopbackPeer peer(VersionFile("1.1"));
    // The pauses add up, putting the checks at about 0, 50 and 101 seconds. The second falls
    // within the hundred and still raises the popup without a fetch, hence three events but two
    // requests.
    for (const float pause : {0.0f, 50.0f, 51.0f}) {
        RunFor(pause);
        Hub().VersionCheck()->CheckVersion(peer.Url() + "/v.xml");
        ASSERT_TRUE(AwaitReal([&] { return !TakeEvents().empty(); }));
    }
    EXPECT_THAT(peer.Requests(), AllOf(SizeIs(2), Each(ContainsRegex("^GET /v.xml\\?nocache=[0-9]+ "))));
}

TEST_F(WebTest, TheStoreLinkOpensOnlyIfItIsAWebAddressAndTheNetworkIsLocal) {
    BootVersion("9.0");
    // The offered version is below 9.0, so no popup joins the events and only opened links can
    // appear there.
    CheckAgainst(LoopbackPeer(VersionFile("1.0", "file:///etc/passwd")));
    Hub().VersionCheck()->GoToMarket();
    CheckAgainst(LoopbackPeer(VersionFile("1.0")));
    Hub().VersionCheck()->GoToMarket();
    Settings::Set("device.network", "carrier");
    Hub().VersionCheck()->GoToMarket();
    EXPECT_THAT(TakeEvents(), ElementsAre("https://example.org/get"));
}

TEST_F(WebTest, APushReportIsFreshForTenDaysOnlyOnceItIsAccepted) {
    const LoopbackPeer refusing(LoopbackPeer::Reply("", 500));
    const LoopbackPeer accepting(LoopbackPeer::Reply("OK"));
    Settings::Set("web.host", refusing.Url());
    Settings::Set("web.requestKey", std::string(24, 'k'));
    Settings::Set("web.pushIv", "12345678");
    // An unreadable saved time must count as expired, not stop the boot.
    Preferences::SetString(TQPushNotificationAndroid::KEY_VALID_TIME, "damaged");
    constexpr double kMidJune = 1907755200.0;
    constexpr double kTenDays = 10 * 86400.0;
    Time::SetUtc(kMidJune);
    Boot(R"({"pushNotificationEnabled": true})");
    auto& push = dynamic_cast<TQPushNotificationAndroid&>(*Hub().PushNotification());
    ASSERT_TRUE(AwaitReal([&] { return !TakeErrors().empty(); }));
    EXPECT_TRUE(push.IsCacheExpire());

    TQPushNotification::SERVER_URL = accepting.Url();
    push.registrationSucceededEvent("secret-token");
    ASSERT_TRUE(AwaitReal([&] { return !push.IsCacheExpire(); }));
    // Sixteen hex digits are eight bytes, so the data must fill whole eight-byte blocks.
    EXPECT_THAT(accepting.Requests(),
                ElementsAre(ContainsRegex("app_name=Zemikon&data=([0-9A-F]{16})+&push_mode=prod$")));
    EXPECT_FALSE(WasLogged("secret-token"));

    Time::SetUtc(kMidJune + kTenDays - 1);
    EXPECT_FALSE(push.IsCacheExpire());
    Time::SetUtc(kMidJune + kTenDays + 600);
    EXPECT_TRUE(push.IsCacheExpire());
}

TEST_F(WebTest, ThePublishersPushServiceRegistersWhenItsModuleIsReady) {
    const auto& push = Scenes::Create("Push").AddComponent<TQPushNotificationFirebase>();
    EXPECT_FALSE(push.IsRegistered());
    // Registration isn't immediate: it needs frames to run after the component is created.
    Step(3);
    EXPECT_TRUE(push.IsRegistered());
}

} // namespace
