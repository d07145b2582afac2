/*
 * Builds the hub: a service gets its own child object, a place in a common list and a typed
 * pointer for the game. OnCreate first settles which hub is the instance, then adds the services,
 * then checks that they ran their creation step. Most switches choose between a platform variant
 * and its family's base class, so a service that is off can still be called; push messages are the
 * exception and stay null.
 */
#include "platform/TQPlugins.h"

#include "engine/scene/Scenes.h"
#include "platform/analytics/TQAnalyticsPellux.h"
#include "platform/cloud/TQCloudGooglePlayAndroid.h"
#include "platform/device/TQAndroidAppPermission.h"
#include "platform/device/TQScreen.h"
#include "platform/games/TQGameNetworkAndroid.h"
#include "platform/mediation/TQMediationController.h"
#include "platform/services/TQActivityView.h"
#include "platform/services/TQAlert.h"
#include "platform/services/TQDolby.h"
#include "platform/services/TQLocalNotification.h"
#include "platform/services/TQMail.h"
#include "platform/services/TQMarketUserReview.h"
#include "platform/services/TQMediaPlaylist.h"
#include "platform/services/TQRecorder.h"
#include "platform/services/TQTwitter.h"
#include "platform/settings/PluginDatabase.h"
#include "platform/time/TQDailyReward.h"
#include "platform/time/TQTimeAndroid.h"
#include "platform/web/TQPushNotificationAndroid.h"
#include "platform/web/TQVersionCheck.h"

namespace TQPlugin {

void TQPlugins::Describe(TypeBuilder<TQPlugins>& type) {
    type.Name("TQPlugin.TQPlugins").Base<Component>();
}

// The new child object is named after the type. The list holds TQPluginBase pointers, so T must
// derive from that class, and InitPlugins checks only what was added here.
template <class T>
T* TQPlugins::AddPlugin() {
    T& plugin = Scenes::Create(TypeOf<T>().Name(), &GetObject()).template AddComponent<T>();
    m_allPlugins.push_back(&plugin);
    return &plugin;
}

template <class Variant, class Family>
Family* TQPlugins::AddPlugin(bool isEnabled) {
    // Both branches must convert to Family*, so Variant has to derive from Family. With analytics
    // off, for example, m_analytics points to a plain TQAnalytics.
    return isEnabled ? AddPlugin<Variant>() : AddPlugin<Family>();
}

void TQPlugins::OnCreate() {
    // The first hub stays the instance. A later one removes its whole object before it has added a
    // single service.
    if (m_instance) {
        Log::Error("Second instance of TQPlugins found.");
        GetObject().Destroy();
        return;
    }
    // Without the settings there will be no services, and nobody should find a hub that has none.
    const PluginDatabase& settings = *PluginDatabase::Instance();

    // Set before the services are added, so code that runs during their creation can already find
    // the hub. Pointers not yet assigned are still null at that time.
    m_instance = this;
    if (!GetObject().Parent())
        GetObject().KeepAcrossScenes();
    AddPlugins(settings);
    InitPlugins();
}

void TQPlugins::AddPlugins(const PluginDatabase& settings) {
    m_twitter = AddPlugin<TQTwitter>();
    m_mail = AddPlugin<TQMailAndroid, TQMail>(settings.MailEnabled());
    m_screen = AddPlugin<TQScreenAndroid, TQScreen>(settings.ScreenResizeEnabled());
    m_mediaPlaylist = AddPlugin<TQMediaPlaylist>();
    m_gameNetwork = AddPlugin<TQGameNetworkAndroid, TQGameNetwork>(settings.GameNetworkEnabled());
    m_dolby = AddPlugin<TQDolby>();
    m_localNotification = AddPlugin<TQLocalNotification>();
    if (settings.PushNotificationEnabled())
        m_pushNotification = AddPlugin<TQPushNotificationAndroid>();
    m_analytics = AddPlugin<TQAnalyticsPellux, TQAnalytics>(settings.AnalyticsEnabled());
    m_recorder = AddPlugin<TQRecorder>();
    // The recorder is initialized right here, while the analytics variant drops its events until
    // its own Initialize is called.
    m_recorder->Initialize();
    m_time = AddPlugin<TQTimeAndroid>();
    m_dailyReward = AddPlugin<TQDailyReward>();
    m_cloud = AddPlugin<TQCloudGooglePlayAndroid, TQCloud>(settings.CurrentPlatformDefinition().cloudEnabled);
    m_alert = AddPlugin<TQAlert>();
    m_activityView = AddPlugin<TQActivityViewAndroid>();
    m_marketUserReview = AddPlugin<TQMarketUserReviewAndroid>();
    m_mediationController = AddPlugin<TQMediation::TQMediationController>();
    m_versionCheck = AddPlugin<TQVersionCheck>();
    m_applicationPermission = AddPlugin<TQAndroidAppPermission>();
}

// The first plugin that fails throws out of OnCreate, and the ones after it are not checked.
void TQPlugins::InitPlugins() const {
    for (const TQPluginBase* plugin : m_allPlugins)
        plugin->CheckValidateDependencies();
}

void TQPlugins::EnableCrashReporting(const std::string& projectId, const std::string& gameVersion,
                                     const std::string& userId) const {
    Log::Info("Crash reporter started: {} GameVersion: {} UserId: {}", projectId, gameVersion, userId);
}

} // namespace TQPlugin
