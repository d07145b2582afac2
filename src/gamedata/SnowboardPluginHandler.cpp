/*
 * Brings the platform services up once, in a fixed order, with Initialize as the entry point.
 * Quality settings come first, then ads, sharing, recording and crash reporting, and last the
 * device event, the review prompt and the analytics modules. The ads path continues on its own:
 * the config is loaded, the ads SDK is initialised, its reply is passed to the main thread, and a
 * successful one starts a delayed banner load. Services are reached through the plugin hub, which
 * must exist before Initialize runs.
 */
#include "gamedata/SnowboardPluginHandler.h"

#include "engine/core/Localization.h"
#include "engine/core/Preferences.h"
#include "engine/core/Text.h"
#include "framework/quality/TQQualitySettings.h"
#include "gamedata/SnowboardConst.h"
#include "gamedata/constants/PreferenceKeys.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "platform/PlatformSupport.h"
#include "platform/SnowboardRemoteConfigManager.h"
#include "platform/TQApplication.h"
#include "platform/TQPlugins.h"
#include "platform/analytics/TQAnalytics.h"
#include "platform/device/DEVICE.h"
#include "platform/device/TQEtcetera.h"
#include "platform/device/TQSystemInfo.h"
#include "platform/mediation/TQMediationController.h"
#include "platform/services/TQMarketUserReview.h"
#include "platform/services/TQRecorder.h"
#include "platform/services/TQTwitter.h"
#include "platform/settings/KEYS.h"
#include "platform/settings/PluginDatabase.h"
#include "platform/settings/TQBuildInfo.h"
#include "platform/web/TQVersionCheck.h"
#include "publisher/PelluxEvents.h"
#include "publisher/modules/Ads.h"
#include "publisher/modules/Analytics.h"

namespace TQ_SnowboardGame {
namespace {

using namespace TQPlugin;
using TQMediation::TQMediationController;

constexpr float kBannerDelaySeconds = 3.0f;

// Turns a missing hub into an exception with a clear message instead of a null dereference at
// whichever service is touched first.
TQPlugins& Hub() {
    if (!TQPlugins::Instance())
        throw std::logic_error("The platform services cannot be set up before the plugin hub exists.");
    return *TQPlugins::Instance();
}

void StartCrashReporting() {
    const std::string& projectId = PluginDatabase::Instance()->crashReportProjectId;
    const TQ_BuildInfo::TQBuildInfo* build = TQ_BuildInfo::TQBuildInfo::GetInfo();
    // An empty project id leaves crash reporting off. Build info may be null, in which case the
    // version is sent as an empty string.
    if (!projectId.empty())
        Hub().EnableCrashReporting(projectId, build ? build->gameVersion : "", TQSystemInfo::deviceUniqueIdentifier());
}

/// Once for each installation. A TV box uses its turn up without asking.
void AskForReviewWhenDue() {
    // All three must hold: not yet shown, online, and enough runs. A start without a connection
    // leaves the flag at 0, so a later start can still ask.
    const bool isDue = Preferences::GetInt(SnowboardConst::KEY_RATE_IT_SHOWN) == 0 && TQApplication::IsOnline() &&
                       SnowboardConst::APP_RUN_COUNT >= SnowboardConst::SHOW_POP_UP_AFTER;
    if (!isDue)
        return;
    // Stored before the prompt is raised, so it counts as shown whatever the player answers.
    Preferences::SetInt(SnowboardConst::KEY_RATE_IT_SHOWN, 1);
    if (!TQEtcetera::IsTvBox())
        Hub().MarketUserReview()->AskForUserReview(Localization::Text("popup_rate_title"),
                                                   Localization::Text("popup_rate_message"), "");
}

} // namespace

void SnowboardPluginHandler::Describe(TypeBuilder<SnowboardPluginHandler>& type) {
    type.Name("SnowboardPluginHandler").Base<Component>();
}

SnowboardPluginHandler* SnowboardPluginHandler::GetInstance() {
    if (!sInstance)
        sInstance = &Scenes::Create("SnowboardPluginHandler").AddComponent<SnowboardPluginHandler>();
    return sInstance;
}

// Not left until OnBegin: a scene load or the version file's reply may come before that.
void SnowboardPluginHandler::OnCreate() {
    // The hasInitialized flag lives on this component. If it went away with its scene, the next
    // GetInstance would make a new one that sets everything up again.
    GetObject().KeepAcrossScenes();
    TQVersionCheck::ShowPopup.Subscribe(this, &SnowboardPluginHandler::OnShowVersionCheckPopup);
}

void SnowboardPluginHandler::Initialize() {
    Log::Info("Has Init :{}", BoolText(hasInitialized));
    if (hasInitialized)
        return;

    // Done before the profile's SyncWithQualitySettings further down, so that the sync meets
    // settings already loaded and applied.
    TQ_GameplayFramework::TQQualitySettings::LoadQualitySettings(false);
    TQ_GameplayFramework::TQQualitySettings::ApplyQualitySettings();
    if (!TQEtcetera::IsTvBox())
        StartAds();

    const TwitterDefinition& twitter = PluginDatabase::Instance()->Twitter();
    Hub().Twitter()->Init(twitter.ConsumerKey(), twitter.ConsumerSecret());
    Hub().Recorder()->SetLowQualityDevice(true);
    StartCrashReporting();
    if (SnowboardPlayerProfile* profile = SnowboardPlayerProfile::Current())
        profile->SyncWithQualitySettings();
    // Set only after the steps that set up the services. If the hub is missing, the exception
    // leaves this false, and a later call starts again from the top.
    hasInitialized = true;

    Hub().Analytics()->LogEvent(KEYS::EventName(KEYS::LocalyticsEventTags::DeviceClassGroup), "DeviceClass",
                                EnumToString(DEVICE::DEVICE_CLASS));
    AskForReviewWhenDue();
    if (!TQEtcetera::IsTvBox()) {
        // A starting list. OnRemoteConfigInitComplete calls the same setter with the mediators
        // named by the remote config.
        Hub().MediationController()->SetAdMediators({"MoPub"});
        InitializePelluxModules();
    }
}

void SnowboardPluginHandler::OnRemoteConfigInitComplete() {
    const std::string mediators = SnowboardRemoteConfigManager::Instance()->GetActiveMediator();
    // The remote value is one comma-separated string: "a,b" becomes the two names a and b.
    Hub().MediationController()->SetAdMediators(Split(mediators, ','));
}

void SnowboardPluginHandler::StartAds() {
    // Failures derived from std::exception are caught inside, so mediation is still started when
    // the config cannot be read.
    LoadPelluxConfig();
    Hub().MediationController()->AddMediator(TQMediation::eMediator::Pellux);
    Hub().MediationController()->StartMediation();
}

void SnowboardPluginHandler::LoadPelluxConfig() {
    const std::string& name = PluginDatabase::Instance()->PelluxConfigAndroid;
    // With no config name the ads SDK is never initialised from here, and no banner load is
    // scheduled.
    if (name.empty())
        return;
    Log::Info("Loading Pellux Config\n{}", name);
    // Covers reading the file, parsing it and starting the SDK, since an exception from any of
    // them would otherwise cut Initialize short. The name has no extension: "ads" reads
    // "ads.json".
    try {
        const bool isLoaded = PelluxSdk::LoadConfig(Resources::ReadText(name + ".json"));
        Log::Info("Pellux Config Loaded:{}", BoolText(isLoaded));
        if (isLoaded)
            InitializePellux();
    } catch (const std::exception& error) {
        Log::Warning("Exception when loading config settings:{}", error.what());
    }
}

void SnowboardPluginHandler::InitializePellux() {
    // The reply comes later, so the handler is looked up when it arrives rather than captured now.
    PelluxSdk::Ads::Initialize([](bool isReady) { GetInstance()->OnPelluxAdsInitialized(isReady); });
}

void SnowboardPluginHandler::OnPelluxAdsInitialized(bool isReady) {
    Log::Info("Enqueue:{}", BoolText(isReady));
    hasPelluxInitialized = isReady;
    // Follow-up work is queued for the main thread, where the banner routine is started. The
    // lambda holds a handle, not a raw pointer, because it runs some time after this call returns.
    PelluxEvents::RunOnMainThread([self = Handle(this), isReady] {
        if (isReady)
            self->OnInitPelluxSuccess();
        else
            self->OnInitPelluxError();
    });
}

void SnowboardPluginHandler::OnInitPelluxSuccess() {
    Log::Info("OnInitPelluxSuccess");
    StartRoutine(WaitAndLoadBanner());
}

void SnowboardPluginHandler::OnInitPelluxError() const {
    Log::Info("OnInitPelluxError");
}

Routine SnowboardPluginHandler::WaitAndLoadBanner() {
    co_await Wait::Seconds(kBannerDelaySeconds);
    // Checked after the wait, not before, as the controller may have gone during those three
    // seconds.
    if (TQMediationController::IsVaild())
        TQMediationController::INSTANCE->LoadBannerAds();
}

void SnowboardPluginHandler::InitializePelluxModules() {
    PelluxSdk::Analytics::Initialize();
    Hub().Analytics()->Initialize();
}

} // namespace TQ_SnowboardGame
