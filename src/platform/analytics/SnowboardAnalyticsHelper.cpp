/*
 * Pairs the item types with their text names and passes EXP events on to the hub's analytics
 * service.
 */
#include "platform/analytics/SnowboardAnalyticsHelper.h"

#include "platform/TQPlugins.h"
#include "platform/analytics/TQAnalytics.h"

EnumNames DescribeEnum(SnowboardAnalyticsHelper::eResourceEventItemType) {
    using enum SnowboardAnalyticsHelper::eResourceEventItemType;
    // Each name is tied to its value because position would not give it: UNKNOWN and Character are
    // both 0, and Boardercross is 9 while Achievement is 11.
    return {{"UNKNOWN", UNKNOWN},
            {"Character", Character},
            {"Board", Board},
            {"Track", Track},
            {"Outfit", Outfit},
            {"Stats", Stats},
            {"Reward", Reward},
            {"FreeStyle", FreeStyle},
            {"HalfPipe", HalfPipe},
            {"BigAir", BigAir},
            {"Boardercross", Boardercross},
            {"Achievement", Achievement},
            {"Objective", Objective}};
}

void SnowboardAnalyticsHelper::LogResourceEvent(std::int64_t amount, eResourceEventItemType itemType,
                                                const std::string& itemId) {
    // Analytics() needs no check once the hub is complete, since it then has at least the base
    // class.
    if (const TQPlugin::TQPlugins* hub = TQPlugin::TQPlugins::Instance())
        hub->Analytics()->LogResourceEvent("EXP", amount, EnumToString(itemType), itemId);
}
