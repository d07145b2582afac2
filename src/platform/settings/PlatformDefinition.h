/*
 * Defines the record that the store definitions build on: a switch for each service, followed by
 * the account data of some of them. A switch and its account are independent, so an account can be
 * filled in while its service is off.
 */
#pragma once

#include "platform/settings/AccountDefinitions.h"

namespace TQPlugin {

/// Which services one store platform has switched on, and their accounts.
struct PlatformDefinition : Cloneable<PlatformDefinition, BasePluginDefinition> {
    static void Describe(TypeBuilder<PlatformDefinition>& type);

    // The getters are not virtual: a derived record that declares the same name hides the one here
    // and does not override it.
    bool FacebookEnabled() const { return facebookEnabled; }
    bool TwitterEnabled() const { return twitterEnabled; }
    bool CloudEnabled() const { return cloudEnabled; }
    bool MailEnabled() const { return mailEnabled; }
    bool AnalyticsEnabled() const { return analyticsEnabled; }
    bool RecordingEnabled() const { return recordingEnabled; }
    bool ScreenResizeEnabled() const { return screenResizeEnabled; }
    bool OverscanEnabled() const { return overscanEnabled; }
    const FacebookDefinition& Facebook() const { return facebook; }
    const TwitterDefinition& Twitter() const { return twitter; }
    const AnalyticsDefinition& Analytics() const { return analytics; }
    // Both keys have a getter, so the caller chooses between them, whereas the phone records
    // choose the Lite value themselves.
    const std::string& OneSignalKey() const { return oneSignalKey; }
    const std::string& OneSignalKeyLite() const { return oneSignalKeyLite; }

    bool facebookEnabled = false;
    bool twitterEnabled = false;
    bool cloudEnabled = false;
    bool mailEnabled = false;
    bool analyticsEnabled = false;
    bool recordingEnabled = false;
    bool screenResizeEnabled = false;
    bool overscanEnabled = false;
    FacebookDefinition facebook;
    TwitterDefinition twitter;
    AnalyticsDefinition analytics;
    std::string oneSignalKey;
    std::string oneSignalKeyLite;
};

} // namespace TQPlugin
