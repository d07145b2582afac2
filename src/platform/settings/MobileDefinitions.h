/*
 * Holds the settings of the phone and TV platforms as plain records, layered by inheritance: what
 * the phone stores share, then what the two Android stores add, then the fields of each store. The
 * tvOS record builds straight on PlatformDefinition, so it carries no ad network fields. Each
 * record describes its fields in its own static Describe, and the const getters read public
 * members that can also be used directly. PluginDatabase holds the concrete store records by value
 * and answers from the Google Play one.
 */
#pragma once

#include "platform/settings/AdDefinitions.h"
#include "platform/settings/PlatformDefinition.h"

namespace TQPlugin {

/// The ad networks that the phone stores have in common.
struct MobileDefinition : Cloneable<MobileDefinition, PlatformDefinition> {
    static void Describe(TypeBuilder<MobileDefinition>& type);

    bool AdmobEnabled() const { return admobEnabled; }
    bool FyberEnabled() const { return fyberEnabled; }
    bool MoPubEnabled() const { return moPubEnabled; }
    bool IronSourceEnabled() const { return ironSourceEnabled; }
    int DefaultReward() const { return defaultReward; }
    // This getter and the two after it pick the Lite member of a Lite and Pro pair; the Pro value
    // is reached through its field.
    const std::string& FyberAppID() const { return fyberLiteAppID; }
    const std::string& FyberToken() const { return fyberLiteToken; }
    const std::string& MediationURL() const { return mediationLiteURL; }

    TQMediation::MediatorData AdMobHashtable() const;
    TQMediation::MediatorData MoPubHashtable() const;
    TQMediation::MediatorData IronSourceHashtable() const;
    TQMediation::MediatorData FyberHashtable() const;

    // A newly built record has these four networks on, unlike the service switches of
    // PlatformDefinition, which start off.
    bool admobEnabled = true;
    bool fyberEnabled = true;
    bool moPubEnabled = true;
    bool ironSourceEnabled = true;
    std::vector<AdMobDefinition> adMobPlacementIDs;
    std::vector<AdMobDefinition> adMobFullPlacementIDs;
    // The MoPub and ironSource lists share the element type of the AdMob ones, which is what lets
    // PluginDatabase::GetAllIDs take any of them.
    std::vector<AdMobDefinition> moPubPlacementIDs;
    std::vector<AdMobDefinition> moPubFullPlacementIDs;
    std::vector<AdMobDefinition> ironSourcePlacementNames;
    std::string ironSourceID;
    std::string adMobID;
    std::string appLovinSdkKey;
    std::string fyberLiteAppID;
    std::string fyberProAppID;
    std::string fyberLiteToken;
    std::string fyberProToken;
    std::string mediationLiteURL;
    std::string mediationProURL;
    int defaultReward = 0;
};

struct AndroidDefinition : Cloneable<AndroidDefinition, MobileDefinition> {
    static void Describe(TypeBuilder<AndroidDefinition>& type);

    bool DolbyEnabled() const { return dolbyEnabled; }
    bool AmazonAdEnabled() const { return amazonAdEnabled; }
    // PluginDatabase::GetAdColonySetup reads the Lite field itself instead of calling this, so a
    // different choice of setup has to be made in both places.
    const AdColonyDefinition& AdColonySetup() const { return AdColonySetupLite; }

    bool dolbyEnabled = false;
    bool amazonAdEnabled = false;
    AdColonyDefinition AdColonySetupFull;
    AdColonyDefinition AdColonySetupLite;
};

// The one record that the getters of PluginDatabase read, and the one that the setting "plugins"
// is read into.
struct GooglePlayDefinition : Cloneable<GooglePlayDefinition, AndroidDefinition> {
    static void Describe(TypeBuilder<GooglePlayDefinition>& type);

    bool PushNotificationEnabled() const { return pushNotificationEnabled; }
    bool GameNetworkEnabled() const { return gameNetworkEnabled; }
    const PushNotificationAndroidDefinition& PushNotification() const { return pushNotification; }

    bool pushNotificationEnabled = false;
    bool gameNetworkEnabled = false;
    // PluginDatabase::PushNotification returns this member as a reference to
    // PushNotificationDefinition, so its type has to keep deriving from that one; a mere
    // conversion would leave the reference bound to a temporary.
    PushNotificationAndroidDefinition pushNotification;
};

struct AmazonDefinition : Cloneable<AmazonDefinition, AndroidDefinition> {
    static void Describe(TypeBuilder<AmazonDefinition>& type);

    // The outer braces make the table and the inner ones its single entry. The table is built anew
    // on each call.
    TQMediation::MediatorData AmazonHashtable() const { return {{"app_key", amazonAppKey}}; }

    bool gameNetworkEnabled = false;
    std::string amazonAppKey;
};

struct iOSDefinition : Cloneable<iOSDefinition, MobileDefinition> {
    /// Device models; those in between go by their numbers.
    enum class Blacklist { iPhone = 0, iPodTouchUnknown = 26, qty = 27 };
    // As a friend defined inside the struct, this is found through the enum argument alone. A
    // number such as 5 is a valid value without a name here, and qty is one past the highest named
    // model, 26 + 1 = 27.
    friend EnumNames DescribeEnum(Blacklist) {
        using enum Blacklist;
        return {{"iPhone", iPhone}, {"iPodTouchUnknown", iPodTouchUnknown}, {"qty", qty}};
    }

    static void Describe(TypeBuilder<iOSDefinition>& type);

    const std::string& ConversionReportLabelID() const { return conversionReportLabelID_Lite; }

    std::string iTunesAppID;
    std::string iTunesAppIDLite;
    bool localNotificationEnabled = false;
    bool pushNotificationEnabled = false;
    bool gameNetworkEnabled = false;
    PushNotificationDefinition pushNotification;
    std::vector<AdMobDefinition> ironSourceFullPlacementNames;
    std::string ironSourceFullID;
    std::string ironSourceUserID;
    std::string conversionReportID;
    std::string conversionReportLabelID_Lite;
    std::string conversionReportLabelID_Full;
    // An element may be a number that no enumerator names, so code that switches over these needs
    // a default case.
    std::vector<Blacklist> RewardBlacklist;
};

struct tvOSDefinition : Cloneable<tvOSDefinition, PlatformDefinition> {
    static void Describe(TypeBuilder<tvOSDefinition>& type);

    bool gameNetworkEnabled = false;
    std::string postProcessAssetsRoot;
};

} // namespace TQPlugin
