/*
 * Names the analytics type for the engine and fetches the user identifier that TQSystemInfo stores
 * under ANALYTICSUID.
 */
#include "platform/analytics/TQAnalytics.h"

#include "platform/device/TQSystemInfo.h"

namespace TQPlugin {

void TQAnalytics::Describe(TypeBuilder<TQAnalytics>& type) {
    type.Name("TQPlugin.TQAnalytics").Base<TQPluginBase>();
}

std::string TQAnalytics::GetAnalyticsUserId() {
    return TQSystemInfo::StoredGuid(ANALYTICSUID);
}

} // namespace TQPlugin
