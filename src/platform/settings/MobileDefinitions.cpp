/*
 * Registers the plugin settings of each platform and packs the ad networks' part of them for the
 * mediators. The types form a tree: Google Play and Amazon extend the Android definition, which
 * shares the mobile fields with iOS, while tvOS stands apart. Each Describe adds only its own
 * fields and names its base for the rest. The Hashtable methods then read the mobile fields and
 * return them under the text keys by which a mediator finds them.
 */
#include "platform/settings/MobileDefinitions.h"

namespace TQPlugin {
namespace {

// Turns a list of records into a lookup from placement to ad ID. It relies on a placement
// occurring once in the list. An empty list gives an empty lookup, and an empty ad ID is passed on
// as it is.
TQMediation::PlacementIds IdsOf(const std::vector<AdMobDefinition>& placements) {
    TQMediation::PlacementIds ids;
    for (const AdMobDefinition& placement : placements)
        ids.emplace(placement.placementID, placement.adID);
    return ids;
}

} // namespace

// Registers what the Android and iOS definitions have in common. The values for both editions are
// registered side by side, as Lite and Pro or with and without Full, and the Hashtable methods
// below pick from them.
void MobileDefinition::Describe(TypeBuilder<MobileDefinition>& type) {
    type.Name("TQPlugin.MobileDefinition").Base<PlatformDefinition>();
    type.Field("admobEnabled", &MobileDefinition::admobEnabled);
    type.Field("fyberEnabled", &MobileDefinition::fyberEnabled);
    type.Field("moPubEnabled", &MobileDefinition::moPubEnabled);
    type.Field("ironSourceEnabled", &MobileDefinition::ironSourceEnabled);
    type.Field("adMobPlacementIDs", &MobileDefinition::adMobPlacementIDs);
    type.Field("adMobFullPlacementIDs", &MobileDefinition::adMobFullPlacementIDs);
    type.Field("moPubPlacementIDs", &MobileDefinition::moPubPlacementIDs);
    type.Field("moPubFullPlacementIDs", &MobileDefinition::moPubFullPlacementIDs);
    type.Field("ironSourcePlacementNames", &MobileDefinition::ironSourcePlacementNames);
    type.Field("ironSourceID", &MobileDefinition::ironSourceID);
    type.Field("adMobID", &MobileDefinition::adMobID);
    type.Field("appLovinSdkKey", &MobileDefinition::appLovinSdkKey);
    type.Field("fyberLiteAppID", &MobileDefinition::fyberLiteAppID);
    type.Field("fyberProAppID", &MobileDefinition::fyberProAppID);
    type.Field("fyberLiteToken", &MobileDefinition::fyberLiteToken);
    type.Field("fyberProToken", &MobileDefinition::fyberProToken);
    type.Field("mediationLiteURL", &MobileDefinition::mediationLiteURL);
    type.Field("mediationProURL", &MobileDefinition::mediationProURL);
    type.Field("defaultReward", &MobileDefinition::defaultReward);
}

// Adds the fields that the Google Play and Amazon definitions share, so a field placed here
// reaches both.
void AndroidDefinition::Describe(TypeBuilder<AndroidDefinition>& type) {
    type.Name("TQPlugin.AndroidDefinition").Base<MobileDefinition>();
    type.Field("dolbyEnabled", &AndroidDefinition::dolbyEnabled);
    type.Field("amazonAdEnabled", &AndroidDefinition::amazonAdEnabled);
    type.Field("AdColonySetupFull", &AndroidDefinition::AdColonySetupFull);
    type.Field("AdColonySetupLite", &AndroidDefinition::AdColonySetupLite);
}

void GooglePlayDefinition::Describe(TypeBuilder<GooglePlayDefinition>& type) {
    type.Name("TQPlugin.GooglePlayDefinition").Base<AndroidDefinition>();
    type.Field("pushNotificationEnabled", &GooglePlayDefinition::pushNotificationEnabled);
    // Registered by each store or platform that has it, because neither AndroidDefinition nor
    // MobileDefinition does so.
    type.Field("gameNetworkEnabled", &GooglePlayDefinition::gameNetworkEnabled);
    type.Field("pushNotification", &GooglePlayDefinition::pushNotification);
}

// Unlike the Google Play definition, this one registers no push notification fields.
void AmazonDefinition::Describe(TypeBuilder<AmazonDefinition>& type) {
    type.Name("TQPlugin.AmazonDefinition").Base<AndroidDefinition>();
    type.Field("gameNetworkEnabled", &AmazonDefinition::gameNetworkEnabled);
    type.Field("amazonAppKey", &AmazonDefinition::amazonAppKey);
}

void iOSDefinition::Describe(TypeBuilder<iOSDefinition>& type) {
    type.Name("TQPlugin.iOSDefinition").Base<MobileDefinition>();
    type.Field("iTunesAppID", &iOSDefinition::iTunesAppID);
    type.Field("iTunesAppIDLite", &iOSDefinition::iTunesAppIDLite);
    type.Field("localNotificationEnabled", &iOSDefinition::localNotificationEnabled);
    type.Field("pushNotificationEnabled", &iOSDefinition::pushNotificationEnabled);
    type.Field("gameNetworkEnabled", &iOSDefinition::gameNetworkEnabled);
    type.Field("pushNotification", &iOSDefinition::pushNotification);
    // The Full counterparts of ironSourcePlacementNames and ironSourceID, which the mobile base
    // registers; IronSourceHashtable reads only the base's pair.
    type.Field("ironSourceFullPlacementNames", &iOSDefinition::ironSourceFullPlacementNames);
    type.Field("ironSourceFullID", &iOSDefinition::ironSourceFullID);
    type.Field("ironSourceUserID", &iOSDefinition::ironSourceUserID);
    type.Field("conversionReportID", &iOSDefinition::conversionReportID);
    type.Field("conversionReportLabelID_Lite", &iOSDefinition::conversionReportLabelID_Lite);
    type.Field("conversionReportLabelID_Full", &iOSDefinition::conversionReportLabelID_Full);
    type.Field("RewardBlacklist", &iOSDefinition::RewardBlacklist);
}

// Builds on PlatformDefinition directly, so it has none of the ad fields of the mobile
// definitions.
void tvOSDefinition::Describe(TypeBuilder<tvOSDefinition>& type) {
    type.Name("TQPlugin.tvOSDefinition").Base<PlatformDefinition>();
    type.Field("gameNetworkEnabled", &tvOSDefinition::gameNetworkEnabled);
    type.Field("postProcessAssetsRoot", &tvOSDefinition::postProcessAssetsRoot);
}

// Takes the list without Full in its name, as this game uses the Lite values. The keys are plain
// text, so a change to one must be matched where the mediator reads it.
TQMediation::MediatorData MobileDefinition::AdMobHashtable() const {
    return {{"ids", IdsOf(adMobPlacementIDs)}, {"admobid", adMobID}};
}

// Carries only the placements; no ID for the app as a whole goes with them.
TQMediation::MediatorData MobileDefinition::MoPubHashtable() const {
    return {{"ids", IdsOf(moPubPlacementIDs)}};
}

// The list holds AdMobDefinition records too, so IdsOf serves it as well, with the adID field
// carrying the placement's name.
TQMediation::MediatorData MobileDefinition::IronSourceHashtable() const {
    return {{"ids", IdsOf(ironSourcePlacementNames)}, {"ironsourceid", ironSourceID}};
}

// Has no "ids" entry: Fyber is given the Lite app ID and its token, which must come from the same
// edition.
TQMediation::MediatorData MobileDefinition::FyberHashtable() const {
    return {{"app_id", fyberLiteAppID}, {"token", fyberLiteToken}};
}

} // namespace TQPlugin
