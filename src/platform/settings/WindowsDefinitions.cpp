/*
 * Describes the fields of the three Windows store records and builds the tables that hand their ad
 * placements to the mediation code. Both table methods go through TableOf, which indexes the
 * placements by placement id and adds the app id.
 */
#include "platform/settings/WindowsDefinitions.h"

namespace TQPlugin {
namespace {

// Definition needs a placementID that converts to ePlacementId, and has to be copyable. An empty
// list still gives both entries, with an empty map under "adDefinitions".
template <class Definition>
TQMediation::MediatorData TableOf(const std::vector<Definition>& placements, const std::string& appId) {
    std::map<TQMediation::ePlacementId, Definition> definitions;
    // emplace does not replace an existing key, so of two placements with the same id the first in
    // the list stays and the later one is dropped. The map orders its entries by id, not by their
    // place in the list.
    for (const Definition& placement : placements)
        definitions.emplace(placement.placementID, placement);
    return {{"adDefinitions", definitions}, {"appID", appId}};
}

} // namespace

void WSADefinition::Describe(TypeBuilder<WSADefinition>& type) {
    type.Name("TQPlugin.WSADefinition").Base<PlatformDefinition>();
    type.Field("pubCenterPlacementIDs", &WSADefinition::pubCenterPlacementIDs);
    type.Field("pubCenterPlacementIDsFull", &WSADefinition::pubCenterPlacementIDsFull);
    type.Field("vunglePlacementIDs", &WSADefinition::vunglePlacementIDs);
    type.Field("adDuplexBannerID", &WSADefinition::adDuplexBannerID);
    type.Field("adDuplexAppKey", &WSADefinition::adDuplexAppKey);
    type.Field("pubCenterAppID", &WSADefinition::pubCenterAppID);
    type.Field("pubCenterAppIDFull", &WSADefinition::pubCenterAppIDFull);
    type.Field("vungleAppID", &WSADefinition::vungleAppID);
    type.Field("vungleAppIDFull", &WSADefinition::vungleAppIDFull);
    type.Field("mediationLiteURL", &WSADefinition::mediationLiteURL);
    type.Field("mediationProURL", &WSADefinition::mediationProURL);
    type.Field("overlayPrefabPath", &WSADefinition::overlayPrefabPath);
    type.Field("oneDriveAppID", &WSADefinition::oneDriveAppID);
    type.Field("defaultReward", &WSADefinition::defaultReward);
}

void WPADefinition::Describe(TypeBuilder<WPADefinition>& type) {
    // Names the direct parent, not PlatformDefinition: the chain runs from UAP to WPA to WSA to
    // the platform record, and each step adds its own fields. It has to match the inheritance in
    // the header.
    type.Name("TQPlugin.WPADefinition").Base<WSADefinition>();
    type.Field("adDuplexInterstitialID", &WPADefinition::adDuplexInterstitialID);
}

void UAPDefinition::Describe(TypeBuilder<UAPDefinition>& type) {
    type.Name("TQPlugin.UAPDefinition").Base<WPADefinition>();
    type.Field("pubCenterPlacementPhoneIDs", &UAPDefinition::pubCenterPlacementPhoneIDs);
    type.Field("pubCenterPlacementPhoneIDsFull", &UAPDefinition::pubCenterPlacementPhoneIDsFull);
    type.Field("pubCenterAppIDPhone", &UAPDefinition::pubCenterAppIDPhone);
    type.Field("pubCenterAppIDPhoneFull", &UAPDefinition::pubCenterAppIDPhoneFull);
}

// Uses the list and app id without the Full suffix. Called on a UAPDefinition it still reads these
// inherited fields, not the Phone ones.
TQMediation::MediatorData WSADefinition::PubCenterHashtable() const {
    return TableOf(pubCenterPlacementIDs, pubCenterAppID);
}

TQMediation::MediatorData WSADefinition::VungleHashtable() const {
    return TableOf(vunglePlacementIDs, vungleAppID);
}

} // namespace TQPlugin
