/*
 * Registers the account records with reflection, pairing the text name of each field with its
 * member so that the fields can be reached by name. Both the Full and the Lite values are
 * registered, although the accessors return only the Lite ones.
 */
#include "platform/settings/AccountDefinitions.h"

namespace TQPlugin {

void AnalyticsDefinition::Describe(TypeBuilder<AnalyticsDefinition>& type) {
    type.Name("TQPlugin.AnalyticsDefinition");
    type.Field("KeyFull", &AnalyticsDefinition::KeyFull);
    type.Field("KeyLite", &AnalyticsDefinition::KeyLite);
}

// The key and the secret belong together, so a Full or Lite pair should be changed as one. A field
// left out here would stay unknown to reflection even though the struct has it.
void TwitterDefinition::Describe(TypeBuilder<TwitterDefinition>& type) {
    type.Name("TQPlugin.TwitterDefinition");
    type.Field("ConsumerKeyFull", &TwitterDefinition::ConsumerKeyFull);
    type.Field("ConsumerKeyLite", &TwitterDefinition::ConsumerKeyLite);
    type.Field("ConsumerSecretFull", &TwitterDefinition::ConsumerSecretFull);
    type.Field("ConsumerSecretLite", &TwitterDefinition::ConsumerSecretLite);
}

void FacebookDefinition::Describe(TypeBuilder<FacebookDefinition>& type) {
    type.Name("TQPlugin.FacebookDefinition");
    type.Field("AppIDFull", &FacebookDefinition::AppIDFull);
    type.Field("AppIDLite", &FacebookDefinition::AppIDLite);
}

void PushNotificationDefinition::Describe(TypeBuilder<PushNotificationDefinition>& type) {
    type.Name("TQPlugin.PushNotificationDefinition");
    type.Field("AppNameFull", &PushNotificationDefinition::AppNameFull);
    type.Field("AppNameLite", &PushNotificationDefinition::AppNameLite);
}

// Names its base because the AppName fields are registered there. The other records derive
// straight from BasePluginDefinition, which has no fields to add.
void PushNotificationAndroidDefinition::Describe(TypeBuilder<PushNotificationAndroidDefinition>& type) {
    type.Name("TQPlugin.PushNotificationAndroidDefinition").Base<PushNotificationDefinition>();
    type.Field("SenderIdFull", &PushNotificationAndroidDefinition::SenderIdFull);
    type.Field("SenderIdLite", &PushNotificationAndroidDefinition::SenderIdLite);
}

} // namespace TQPlugin
