/*
 * Registers the ad networks' records with reflection, so that their fields can be reached by text
 * name. Apart from AdColonyDefinition, each record carries the placement it is for, followed by
 * what its network needs. No base is named, since BasePluginDefinition has no fields to register.
 */
#include "platform/settings/AdDefinitions.h"

namespace TQPlugin {

void AdMobDefinition::Describe(TypeBuilder<AdMobDefinition>& type) {
    type.Name("TQPlugin.AdMobDefinition");
    type.Field("placementID", &AdMobDefinition::placementID);
    type.Field("adID", &AdMobDefinition::adID);
}

// Registers the same fields as AdMobDefinition, but under its own type name, so the two remain
// different types to reflection.
void AdDefinition::Describe(TypeBuilder<AdDefinition>& type) {
    type.Name("TQPlugin.AdDefinition");
    type.Field("placementID", &AdDefinition::placementID);
    type.Field("adID", &AdDefinition::adID);
}

void AdDuplexDefinition::Describe(TypeBuilder<AdDuplexDefinition>& type) {
    type.Name("TQPlugin.AdDuplexDefinition");
    type.Field("placementID", &AdDuplexDefinition::placementID);
    type.Field("width", &AdDuplexDefinition::width);
    type.Field("height", &AdDuplexDefinition::height);
}

// The ad space ID is a number here, while the ad and unit IDs of the other networks are text.
void SmaatoDefinition::Describe(TypeBuilder<SmaatoDefinition>& type) {
    type.Name("TQPlugin.SmaatoDefinition");
    type.Field("placementID", &SmaatoDefinition::placementID);
    type.Field("width", &SmaatoDefinition::width);
    type.Field("height", &SmaatoDefinition::height);
    type.Field("adSpaceID", &SmaatoDefinition::adSpaceID);
}

// Registers the normal and the test unit ID side by side; nothing here chooses between them.
void PubCenterDefinition::Describe(TypeBuilder<PubCenterDefinition>& type) {
    type.Name("TQPlugin.PubCenterDefinition");
    type.Field("placementID", &PubCenterDefinition::placementID);
    type.Field("width", &PubCenterDefinition::width);
    type.Field("height", &PubCenterDefinition::height);
    type.Field("adUnitID", &PubCenterDefinition::adUnitID);
    type.Field("testUnitID", &PubCenterDefinition::testUnitID);
}

void VungleDefinition::Describe(TypeBuilder<VungleDefinition>& type) {
    type.Name("TQPlugin.VungleDefinition");
    type.Field("placementID", &VungleDefinition::placementID);
    type.Field("incentivized", &VungleDefinition::incentivized);
}

// These IDs hold for the app as a whole, so there is no placementID among them.
void AdColonyDefinition::Describe(TypeBuilder<AdColonyDefinition>& type) {
    type.Name("TQPlugin.AdColonyDefinition");
    type.Field("ApplicationId", &AdColonyDefinition::ApplicationId);
    type.Field("RewardVideoID", &AdColonyDefinition::RewardVideoID);
    type.Field("InterstitialID", &AdColonyDefinition::InterstitialID);
}

} // namespace TQPlugin
