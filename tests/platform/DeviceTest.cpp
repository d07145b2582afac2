/*
 * Checks the device side of the platform layer against a simulated host, from the class that a
 * device's specification earns to its lasting identifier, system texts, permissions, spinner,
 * links and audio session. A test sets the scene through Settings, key presses or focus changes,
 * lets time pass with Step() or RunFor(), and then reads the overlay, the logged errors or the
 * events kept in m_events. Tests that reach a service through Hub() call Boot() first, since Hub()
 * dereferences an instance that the boot creates.
 */
#include "platform/device/DEVICE.h"

#include "PlatformTest.h"
#include "engine/core/Localization.h"
#include "engine/input/InputFeed.h"
#include "host/device/SystemLinks.h"
#include "host/overlay/SystemOverlay.h"
#include "platform/device/TQAndroidAppPermission.h"
#include "platform/device/TQDeviceDatabase.h"
#include "platform/device/TQSystemInfo.h"
#include "platform/device/TQSystemStrings.h"
#include "platform/services/DolbyBinding.h"
#include "platform/services/DolbyManager.h"
#include "platform/services/ReviewRequest.h"
#include "platform/services/TQActivityView.h"
#include "platform/services/TQDeepLinks.h"

using namespace testing;
using namespace TQPlugin;

namespace {

using DeviceTest = PlatformTest;

TEST_F(DeviceTest, EachKindOfDeviceGetsItsClass) {
    struct Case {
        const char* device;
        const char* deviceClass;
        bool hasOverscan = false;
    };
    // The rows pin both sides of the limits: memory class 95 is slow even with 8 render targets,
    // 96 and 128 are medium, and the 129 that the loop supplies is medium high. Some facts outrank
    // the memory: a Google TV with 64 is still fast on 4 processors but slow on 2, and the editor
    // is ultra with 1. The GPU name counts when it is "powervr" but not when it is "A PowerVR 5",
    // so a mere mention is no match.
    const Case cases[] = {
        {R"({})", "AndroidMediumHighDevice"},
        {R"({"memoryClass": 95, "renderTargets": 8})", "AndroidSlowDevice"},
        {R"({"memoryClass": 95, "largeScreen": true})", "AndroidSlowLargeDevice"},
        {R"({"memoryClass": 96})", "AndroidMediumDevice"},
        {R"({"memoryClass": 128, "largeScreen": true})", "AndroidMediumLargeDevice"},
        {R"({"renderTargets": 8, "processors": 1})", "AndroidUltraDevice"},
        {R"({"glMajorVersion": 3, "renderTargets": 7})", "AndroidFastDevice"},
        {R"({"glMajorVersion": 3, "largeScreen": true, "processors": 2, "gpuName": "powervr"})",
         "AndroidMediumHighLargeDevice"},
        {R"({"glMajorVersion": 3, "processors": 2, "gpuName": "A PowerVR 5"})", "AndroidFastDevice"},
        {R"({"googleTv": true, "memoryClass": 64})", "AndroidFastDevice", true},
        {R"({"googleTv": true, "memoryClass": 64, "processors": 2})", "AndroidSlowDevice", true},
        {R"({"manufacturer": "Amazon", "model": "AFT", "tablet": true})", "AndroidFastLargeDevice", true},
        {R"({"manufacturer": "Amazon", "model": "AFTM1", "renderTargets": 8})", "AndroidSlowLargeDevice", true},
        {R"({"manufacturer": "Other", "model": "aftm"})", "AndroidMediumHighDevice"},
        {R"({"platform": "editor", "memoryClass": 1})", "AndroidUltraDevice"},
        {R"({"platform": "other", "googleTv": true})", "AndroidSlowDevice"},
    };
    for (const Case& each : cases) {
        // Loading afresh drops the keys of the row before, or largeScreen and googleTv would leak
        // into rows that leave them out.
        Settings::Load();
        // A row is merged over these defaults and wins: {"memoryClass": 96} keeps the 4 processors
        // and lowers 129 to 96.
        Json device = Json::Map({{"processors", 4}, {"memoryClass", 129}});
        device.Merge(Json::Parse(each.device));
        for (const auto& [name, value] : device.Entries())
            Settings::Set("device." + name, value);

        DEVICE::ProfileDevice();
        EXPECT_EQ(EnumToString(DEVICE::DEVICE_CLASS), each.deviceClass) << each.device;
        EXPECT_EQ(TQDeviceDatabase::Instance()->CurrentDefinition().HasOverscan(), each.hasOverscan) << each.device;
    }
}

TEST_F(DeviceTest, TheIdLastsUnderItsKey) {
    const std::string id = TQSystemInfo::deviceUniqueIdentifier();
    Restart();
    EXPECT_EQ(TQSystemInfo::deviceUniqueIdentifier(), id);
    // The id is looked up under this name at the call, so a new name yields a new id, again in the
    // 36 characters of a UUID's text form.
    TQSystemInfo::CUSTOM_UUID = "Other";
    EXPECT_THAT(TQSystemInfo::deviceUniqueIdentifier(), AllOf(Ne(id), SizeIs(36)));
}

TEST_F(DeviceTest, SystemTextsFollowTheLanguageOrFallBackToEnglish) {
    Localization::SetLanguage("ja");
    EXPECT_EQ(TQSystemStrings::GetKey("permission_button_retry"), "リトライ");
    EXPECT_THAT(TQSystemStrings::GetKey("permission_text2_calls"), Optional(HasSubstr("Zemikon")));
    Localization::SetLanguage("nl");
    EXPECT_EQ(TQSystemStrings::GetKey("permission_button_retry"), "RETRY");
    EXPECT_EQ(TQSystemStrings::GetKey("permission_button"), std::nullopt);
}

TEST_F(DeviceTest, APermissionIsAskedForOnlyOnceTheCheckHasStarted) {
    Boot();
    TQAppPermission& permissions = *Hub().AppPermission();
    permissions.AskPermission(TQAppPermissionType::LOCATION);
    EXPECT_FALSE(SystemOverlay::IsModalShown());

    TQAndroidAppPermission::StartPermissionCheck(false, false);
    Step();
    // Refusing first also shows that a refused permission can be asked for again, and that the
    // later grant ends the need for the dialog.
    for (const auto answer : {Key::Escape, Key::Space}) {
        permissions.AskPermission(TQAppPermissionType::LOCATION);
        InputFeed::SetKey(answer, true);
        InputFeed::SetKey(answer, false);
        Step(3);
        EXPECT_EQ(permissions.IsPermitted(TQAppPermissionType::LOCATION), answer == Key::Space);
        EXPECT_EQ(permissions.ShouldShowPermissionDialog(TQAppPermissionType::LOCATION), answer == Key::Escape);
    }
}

TEST_F(DeviceTest, TheSpinnerClosesByItselfUnlessItsDelayIsZero) {
    Boot();
    // With 2 seconds the spinner is still there at 1.9 and gone at 2.1; a delay of 0 means no
    // timeout, so it stays.
    for (const float delay : {2.0f, 0.0f}) {
        Hub().ActivityView()->SetActivityViewEnabled(true, delay);
        RunFor(1.9f);
        EXPECT_TRUE(SystemOverlay::IsSpinnerVisible());
        RunFor(0.2f);
        EXPECT_EQ(SystemOverlay::IsSpinnerVisible(), delay == 0.0f);
    }
}

TEST_F(DeviceTest, AReviewRequestIsLoggedAsAnErrorAndShowsNothing) {
    ReviewRequest::Request("Enjoying the ride?", "Rate us");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("review request")));
    EXPECT_FALSE(SystemOverlay::IsModalShown());
}

TEST_F(DeviceTest, ASocialLinkFallsBackToTheWebUnlessAnAppTookTheFocus) {
    SystemLinks::Opened().Subscribe(&m_owner, [this](const std::string& url) { m_events.push_back(url); });
    constexpr auto kPlatform = TQApplication::eSocialPlatform::youtube;
    TQDeepLinks::Instance()->SetSocialLinks(kPlatform, {"app://game", "https://example.org"});

    TQDeepLinks::Instance()->OpenSocialLink(kPlatform);
    RunFor(1.1f);
    EXPECT_THAT(TakeEvents(), ElementsAre("app://game", "https://example.org"));

    TQDeepLinks::Instance()->OpenSocialLink(kPlatform);
    // Losing the focus even for a moment cancels the web link; that it is back before the wait
    // ends makes no difference.
    Engine::SetFocused(false);
    Engine::SetFocused(true);
    RunFor(1.1f);
    EXPECT_THAT(TakeEvents(), ElementsAre("app://game"));
}

TEST_F(DeviceTest, TheAudioLibraryKeepsItsSessionInStepWithTheApplication) {
    DolbyManager& manager = Scenes::Create("Audio").AddComponent<DolbyManager>();
    Step();
    EXPECT_FALSE(DolbyBinding::isAvailable()) << "nothing opens a session by itself";

    EXPECT_EQ(DolbyBinding::initialize(), 0);
    EXPECT_EQ(DolbyBinding::setProfile(DolbyBinding::PROFILE::GAME), 0);
    EXPECT_EQ(DolbyBinding::setProfile(static_cast<DolbyBinding::PROFILE>(4)), -1);
    manager.OnAppPause(true);
    EXPECT_FALSE(DolbyBinding::isAvailable());
    // Regaining the focus is enough to reopen the session; no OnAppPause(false) has to come first.
    manager.OnAppFocus(true);
    EXPECT_TRUE(DolbyBinding::isAvailable());
    manager.OnAppQuit();
    EXPECT_FALSE(DolbyBinding::isAvailable());
    // After quitting, the session cannot be restarted, unlike after a pause.
    EXPECT_EQ(DolbyBinding::restartSession(), -1);
}

} // namespace
