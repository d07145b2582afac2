#pragma once

#include "platform/settings/MobileDefinitions.h"
#include "platform/settings/WindowsDefinitions.h"

namespace TQPlugin {

/// Which platform services are switched on, and their accounts. The game is built for one store, so every getter reads
/// the GooglePlay definition, with the setting "plugins" laid over it.
class PluginDatabase : public Asset {
public:
    using AdIds = std::optional<std::vector<std::string>>;
    using Table = std::optional<TQMediation::MediatorData>;

    static void Describe(TypeBuilder<PluginDatabase>& type);
    static std::shared_ptr<PluginDatabase> FromJson(const Json& json);

    /// Loaded on first use. Throws ContentError when the resource is missing or broken.
    static const PluginDatabase* Instance();

    /// Each ad id once, in the order first seen; nothing for an empty list.
    static AdIds GetAllIDs(const std::vector<AdMobDefinition>& placements);

    const GooglePlayDefinition& CurrentPlatformDefinition() const { return GooglePlay; }

    bool MailEnabled() const { return GooglePlay.mailEnabled; }
    bool ScreenResizeEnabled() const { return GooglePlay.screenResizeEnabled; }
    bool OverscanEnabled() const { return GooglePlay.overscanEnabled; }
    bool TwitterEnabled() const { return GooglePlay.twitterEnabled; }
    bool AnalyticsEnabled() const { return GooglePlay.analyticsEnabled; }
    bool DolbyEnabled() const { return GooglePlay.dolbyEnabled; }
    bool AdmobEnabled() const { return GooglePlay.admobEnabled; }
    bool FyberEnabled() const { return GooglePlay.fyberEnabled; }
    bool MoPubEnabled() const { return GooglePlay.moPubEnabled; }
    bool IronSourceEnabled() const { return GooglePlay.ironSourceEnabled; }
    bool GameNetworkEnabled() const { return GooglePlay.gameNetworkEnabled; }
    bool PushNotificationEnabled() const { return GooglePlay.pushNotificationEnabled; }
    bool RecordingEneabled() const { return GooglePlay.recordingEnabled; }
    bool FacebookEnabled() const { return false; }
    bool LocalNotificationEnabled() const { return false; }
    bool AmazonAdEnabled() const { return false; }

    bool IsRewardSupported() const { return true; }
    /// The EXP that a rewarded video pays.
    int DefaultReward() const { return GooglePlay.defaultReward; }

    const TwitterDefinition& Twitter() const { return GooglePlay.twitter; }
    const AnalyticsDefinition& Analytics() const { return GooglePlay.analytics; }
    const PushNotificationDefinition& PushNotification() const { return GooglePlay.pushNotification; }
    const std::string& CrashReportProjectIdFull() const { return crashReportProjectIdFull; }
    const std::string& CrashReportProjectId() const { return crashReportProjectId; }
    std::string ConversionReportID() const { return ""; }
    std::string ConversionReportLabelID() const { return ""; }

    const AdColonyDefinition& GetAdColonySetup() const { return GooglePlay.AdColonySetupLite; }
    const std::string& IronSourceID() const { return GooglePlay.ironSourceID; }
    const std::vector<AdMobDefinition>& MoPubAdDefinitions() const { return GooglePlay.moPubPlacementIDs; }
    AdIds MoPubAdIDs() const { return GetAllIDs(GooglePlay.moPubPlacementIDs); }
    AdIds IronSourceAdDefinitions() const { return GetAllIDs(GooglePlay.ironSourcePlacementNames); }

    Table AdMobDataHashtable() const { return GooglePlay.AdMobHashtable(); }
    Table FyberDataHashtable() const { return GooglePlay.FyberHashtable(); }
    Table MoPubDataHashtable() const { return GooglePlay.MoPubHashtable(); }
    Table IronSourceDataHashtable() const { return GooglePlay.IronSourceHashtable(); }
    Table AmazonDataHashtable() const { return std::nullopt; }
    Table PubCenterDataHashtable() const { return std::nullopt; }
    Table AdDuplexDataHashtable() const { return std::nullopt; }
    Table VungleDataHashtable() const { return std::nullopt; }

    // These have work to do only while the asset is being authored.
    void OnEditorSave() {}
    void UpdateReferenceList() {}

    std::string crashReportProjectIdFull;
    std::string crashReportProjectId;
    std::string EveryplayClientIdFull;
    std::string EveryplayClientIdLite;
    std::string EveryplayClientSecretFull;
    std::string EveryplayClientSecretLite;
    std::string PelluxConfigAndroid; ///< the resource name of the publisher's configuration
    std::string PelluxConfigIOS;
    std::string BackendSecretKey;
    std::string BackendAppId;
    std::string BackendVersion = "0.0.0";

    GooglePlayDefinition GooglePlay;
    AmazonDefinition Amazon;
    iOSDefinition iOS;
    tvOSDefinition tvOS;
    WSADefinition WSA;
    WPADefinition WPA;
    UAPDefinition UAP;
};

} // namespace TQPlugin
