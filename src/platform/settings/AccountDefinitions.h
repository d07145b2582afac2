/*
 * Holds the game's keys and names for outside services, each in a Full and a Lite version. The
 * accessors return the Lite one, so callers never choose between them. Through Cloneable, each
 * record can be copied whole from a base pointer without losing its own fields.
 */
#pragma once

#include "platform/settings/BasePluginDefinition.h"

namespace TQPlugin {

// The game's accounts with outside services.

struct AnalyticsDefinition : Cloneable<AnalyticsDefinition, BasePluginDefinition> {
    static void Describe(TypeBuilder<AnalyticsDefinition>& type);

    // Returns a reference into the record, valid only as long as the record lives.
    const std::string& Key() const { return KeyLite; }

    std::string KeyFull;
    std::string KeyLite;
};

struct TwitterDefinition : Cloneable<TwitterDefinition, BasePluginDefinition> {
    static void Describe(TypeBuilder<TwitterDefinition>& type);

    const std::string& ConsumerKey() const { return ConsumerKeyLite; }
    const std::string& ConsumerSecret() const { return ConsumerSecretLite; }

    std::string ConsumerKeyFull;
    std::string ConsumerKeyLite;
    std::string ConsumerSecretFull;
    std::string ConsumerSecretLite;
};

struct FacebookDefinition : Cloneable<FacebookDefinition, BasePluginDefinition> {
    static void Describe(TypeBuilder<FacebookDefinition>& type);

    const std::string& AppID() const { return AppIDLite; }

    std::string AppIDFull;
    std::string AppIDLite;
};

struct PushNotificationDefinition : Cloneable<PushNotificationDefinition, BasePluginDefinition> {
    static void Describe(TypeBuilder<PushNotificationDefinition>& type);

    const std::string& AppName() const { return AppNameLite; }
    // Returned by value, because a reference to the temporary made from "" would dangle. A record
    // with no sender gives an empty string.
    virtual std::string SenderID() const { return ""; }

    std::string AppNameFull;
    std::string AppNameLite;
};

// The second argument makes PushNotificationDefinition the parent, which keeps the AppName fields;
// the first makes Clone copy the sender IDs too. The parent's own Clone would build only the
// parent part.
struct PushNotificationAndroidDefinition : Cloneable<PushNotificationAndroidDefinition, PushNotificationDefinition> {
    static void Describe(TypeBuilder<PushNotificationAndroidDefinition>& type);

    std::string SenderID() const override { return SenderIdLite; }

    std::string SenderIdFull;
    std::string SenderIdLite;
};

} // namespace TQPlugin
