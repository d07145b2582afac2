#pragma once

#include "platform/TQPluginBase.h"

namespace TQMediation {
class TQMediationController;
}

namespace TQPlugin {

class PluginDatabase;
class TQActivityView;
class TQAlert;
class TQAnalytics;
class TQAppPermission;
class TQCloud;
class TQDailyReward;
class TQDolby;
class TQFacebook;
class TQGameNetwork;
class TQLocalNotification;
class TQMail;
class TQMarketUserReview;
class TQMediaPlaylist;
class TQPushNotification;
class TQRecorder;
class TQScreen;
class TQTime;
class TQTwitter;
class TQVersionCheck;

/// Creates every platform service, in a fixed order and as the plugin settings choose, and keeps them for the run.
/// The services are children of its object, so they last exactly as long as it does.
class TQPlugins : public Component {
public:
    using MetroBoolEventHandler = std::function<bool()>;
    using MetroStringEventHandler = std::function<std::string()>;
    using MetroULongEventHandler = std::function<std::uint64_t()>;

    // A desktop store's host may set these. On Android they stay empty.
    static inline MetroBoolEventHandler IsTouchPresent;
    static inline MetroStringEventHandler MetroCPUArchitecture;
    static inline MetroULongEventHandler MemoryUsageLimit;
    static inline MetroBoolEventHandler IsDebug;
    static inline MetroBoolEventHandler IsXAMLVisible;
    static inline MetroBoolEventHandler IsWindowsPhoneTen;

    static void Describe(TypeBuilder<TQPlugins>& type);

    /// Null until the hub has been created. Asking never creates it.
    static TQPlugins* Instance() { return m_instance; }
    static TQPlugins* GetInstance() { return m_instance; }

    void OnCreate() override;
    void EnableCrashReporting(const std::string& projectId, const std::string& gameVersion,
                              const std::string& userId) const;

    TQTwitter* Twitter() const { return m_twitter; }
    TQMail* Mail() const { return m_mail; }
    TQScreen* Screen() const { return m_screen; }
    TQMediaPlaylist* MediaPlaylist() const { return m_mediaPlaylist; }
    TQGameNetwork* GameNetwork() const { return m_gameNetwork; }
    TQDolby* Dolby() const { return m_dolby; }
    TQLocalNotification* LocalNotification() const { return m_localNotification; }
    TQAnalytics* Analytics() const { return m_analytics; }
    TQRecorder* Recorder() const { return m_recorder; }
    TQTime* Time() const { return m_time; }
    TQDailyReward* DailyReward() const { return m_dailyReward; }
    TQCloud* Cloud() const { return m_cloud; }
    TQAlert* Alert() const { return m_alert; }
    TQActivityView* ActivityView() const { return m_activityView; }
    TQMarketUserReview* MarketUserReview() const { return m_marketUserReview; }
    TQMediation::TQMediationController* MediationController() const { return m_mediationController; }
    TQVersionCheck* VersionCheck() const { return m_versionCheck; }
    TQAppPermission* AppPermission() const { return m_applicationPermission; }
    /// Null unless the settings enable push messages.
    TQPushNotification* PushNotification() const { return m_pushNotification; }
    /// No platform has it.
    TQFacebook* Facebook() const { return nullptr; }

private:
    template <class T>
    T* AddPlugin();
    /// The variant when `isEnabled`, otherwise its family's base class.
    template <class Variant, class Family>
    Family* AddPlugin(bool isEnabled);
    void AddPlugins(const PluginDatabase& settings);
    void InitPlugins() const;

    static inline Handle<TQPlugins> m_instance;

    std::vector<TQPluginBase*> m_allPlugins;
    TQTwitter* m_twitter = nullptr;
    TQMail* m_mail = nullptr;
    TQScreen* m_screen = nullptr;
    TQMediaPlaylist* m_mediaPlaylist = nullptr;
    TQGameNetwork* m_gameNetwork = nullptr;
    TQDolby* m_dolby = nullptr;
    TQLocalNotification* m_localNotification = nullptr;
    TQPushNotification* m_pushNotification = nullptr;
    TQAnalytics* m_analytics = nullptr;
    TQRecorder* m_recorder = nullptr;
    TQTime* m_time = nullptr;
    TQDailyReward* m_dailyReward = nullptr;
    TQCloud* m_cloud = nullptr;
    TQAlert* m_alert = nullptr;
    TQActivityView* m_activityView = nullptr;
    TQMarketUserReview* m_marketUserReview = nullptr;
    TQMediation::TQMediationController* m_mediationController = nullptr;
    TQVersionCheck* m_versionCheck = nullptr;
    TQAppPermission* m_applicationPermission = nullptr;
};

} // namespace TQPlugin
