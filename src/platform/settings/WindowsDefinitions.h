/*
 * Defines the Windows store records as a chain in which each adds fields to the one before, on top
 * of the shared platform record. The ad tables and the mediation address are offered by the first
 * record and inherited unchanged by the other two.
 */
#pragma once

#include "platform/settings/AdDefinitions.h"
#include "platform/settings/PlatformDefinition.h"

namespace TQPlugin {

/// The desktop store. Each of the two below has all the fields of the one before it.
struct WSADefinition : Cloneable<WSADefinition, PlatformDefinition> {
    static void Describe(TypeBuilder<WSADefinition>& type);

    const std::string& MediationURL() const { return mediationLiteURL; }
    // Each call builds a new table from copies of the placements, so later changes to the fields
    // do not reach it. PluginDatabase answers with no table for these two networks and does not
    // call either method.
    TQMediation::MediatorData PubCenterHashtable() const;
    TQMediation::MediatorData VungleHashtable() const;

    std::vector<PubCenterDefinition> pubCenterPlacementIDs;
    std::vector<PubCenterDefinition> pubCenterPlacementIDsFull;
    std::vector<VungleDefinition> vunglePlacementIDs;
    std::string adDuplexBannerID;
    std::string adDuplexAppKey;
    std::string pubCenterAppID;
    std::string pubCenterAppIDFull;
    std::string vungleAppID;
    std::string vungleAppIDFull;
    std::string mediationLiteURL;
    std::string mediationProURL;
    std::string overlayPrefabPath = "Prefabs/ScreenOverlay_1280";
    std::string oneDriveAppID = "0000000000000000";
    int defaultReward = 0;
};

struct WPADefinition : Cloneable<WPADefinition, WSADefinition> {
    static void Describe(TypeBuilder<WPADefinition>& type);

    std::string adDuplexInterstitialID;
};

// The Phone fields stand beside the inherited pubCenter ones and do not replace them, so a UAP
// record holds both sets.
struct UAPDefinition : Cloneable<UAPDefinition, WPADefinition> {
    static void Describe(TypeBuilder<UAPDefinition>& type);

    std::vector<PubCenterDefinition> pubCenterPlacementPhoneIDs;
    std::vector<PubCenterDefinition> pubCenterPlacementPhoneIDsFull;
    std::string pubCenterAppIDPhone;
    std::string pubCenterAppIDPhoneFull;
};

} // namespace TQPlugin
