/*
 * Registers the component types of the platform code in one call, after those of the publisher's
 * bridge. Two lists follow: the types in regular use and the ones that only a scene can bring in.
 */
#include "platform/Types.h"

#include "platform/SnowboardRemoteConfigManager.h"
#include "platform/TQCoreStarter.h"
#include "platform/TQPlugins.h"
#include "platform/analytics/TQAnalytics.h"
#include "platform/cloud/TQCloudWindows.h"
#include "platform/device/TQScreenWindows.h"
#include "platform/services/DolbyManager.h"
#include "platform/services/EmptyServices.h"
#include "platform/services/TQDeepLinks.h"
#include "platform/time/TQTime.h"
#include "platform/web/ServerManager.h"
#include "platform/web/TQPushNotificationFirebase.h"
#include "publisher/Types.h"

void RegisterPlatformTypes() {
    using namespace TQPlugin;

    RegisterPublisherTypes();
    // The services that TQPlugins adds in code, such as TQTwitter, are not in this list; the hub
    // creates those directly by their C++ type.
    RegisterTypes<TQUtilities::TQCore, TQUtilities::TQCoreStarter, TQPlugins, ServerManager, TQApplication, TQDeepLinks,
                  SnowboardRemoteConfigManager, DolbyManager>();

    // The hub never creates these, but a scene may carry them.
    RegisterTypes<TQCloudWindows, TQScreenWindows, TQPushNotificationFirebase, TQFacebook, TQGameplayRecorder,
                  ODRManager, TQAnalyticsWindows, TQAnalyticsiOS, TQTimeiOS>();
}
