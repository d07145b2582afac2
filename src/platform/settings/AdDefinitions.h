/*
 * Describes which ad fills which placement, with one record type for each kind of network setup.
 * Apart from AdColonyDefinition, a record covers a single placement, so a network is set up by a
 * list of them; IdsOf in MobileDefinitions.cpp turns a list of AdMobDefinition into a lookup by
 * placement. The Describe methods take pointers to the public fields, while the accessors only
 * read them.
 */
#pragma once

#include "platform/mediation/AdTypes.h"
#include "platform/settings/BasePluginDefinition.h"

namespace TQPlugin {

// Where each ad network places its ads. Within one list, a placement occurs once.

struct AdMobDefinition : Cloneable<AdMobDefinition, BasePluginDefinition> {
    static void Describe(TypeBuilder<AdMobDefinition>& type);

    TQMediation::ePlacementId PlacementID() const { return placementID; }
    const std::string& AdID() const { return adID; }

    // Stays None until a placement is set. IdsOf does not filter such a record out but files it
    // under None.
    TQMediation::ePlacementId placementID = TQMediation::ePlacementId::None;
    std::string adID;
};

// Has the same shape as AdMobDefinition but is a separate type, so IdsOf, which takes a list of
// AdMobDefinition, does not accept a list of these.
struct AdDefinition : Cloneable<AdDefinition, BasePluginDefinition> {
    static void Describe(TypeBuilder<AdDefinition>& type);

    TQMediation::ePlacementId PlacementID() const { return placementID; }
    const std::string& AdID() const { return adID; }

    TQMediation::ePlacementId placementID = TQMediation::ePlacementId::None;
    std::string adID;
};

struct AdDuplexDefinition : Cloneable<AdDuplexDefinition, BasePluginDefinition> {
    static void Describe(TypeBuilder<AdDuplexDefinition>& type);

    TQMediation::ePlacementId PlacementID() const { return placementID; }
    int Width() const { return width; }
    int Height() const { return height; }

    TQMediation::ePlacementId placementID = TQMediation::ePlacementId::None;
    // Both sizes stay 0 if none are given; nothing here puts a default in their place.
    int width = 0;
    int height = 0;
};

struct SmaatoDefinition : Cloneable<SmaatoDefinition, BasePluginDefinition> {
    static void Describe(TypeBuilder<SmaatoDefinition>& type);

    TQMediation::ePlacementId PlacementID() const { return placementID; }
    int Width() const { return width; }
    int Height() const { return height; }
    int AdSpaceID() const { return adSpaceID; }

    TQMediation::ePlacementId placementID = TQMediation::ePlacementId::None;
    int width = 0;
    int height = 0;
    // A number, so an ID that was never set reads as 0 rather than as empty text.
    int adSpaceID = 0;
};

struct PubCenterDefinition : Cloneable<PubCenterDefinition, BasePluginDefinition> {
    static void Describe(TypeBuilder<PubCenterDefinition>& type);

    TQMediation::ePlacementId PlacementID() const { return placementID; }
    int Width() const { return width; }
    int Height() const { return height; }
    const std::string& AdUnitID() const { return adUnitID; }
    const std::string& TestUnitID() const { return testUnitID; }

    TQMediation::ePlacementId placementID = TQMediation::ePlacementId::None;
    int width = 0;
    int height = 0;
    std::string adUnitID;
    // Kept beside adUnitID; the choice between the two is left to the caller.
    std::string testUnitID;
};

struct VungleDefinition : Cloneable<VungleDefinition, BasePluginDefinition> {
    static void Describe(TypeBuilder<VungleDefinition>& type);

    TQMediation::ePlacementId PlacementID() const { return placementID; }
    bool Incentivized() const { return incentivized; }

    TQMediation::ePlacementId placementID = TQMediation::ePlacementId::None;
    // A placement counts as incentivized only if its record says so.
    bool incentivized = false;
};

// One set of IDs for the app, not a record for a placement. It has neither the common base nor a
// Clone, so it is copied as a plain value and cannot be held through a BasePluginDefinition
// pointer.
struct AdColonyDefinition {
    static void Describe(TypeBuilder<AdColonyDefinition>& type);

    std::string ApplicationId;
    std::string RewardVideoID;
    std::string InterstitialID;
};

} // namespace TQPlugin
