#pragma once

#include "platform/TQPluginBase.h"

namespace TQPlugin {

/// Notifications that the game schedules itself, which this platform does not offer.
class TQLocalNotification : public TQPluginBase {
public:
    static inline Event<const Json&> OnLocalNotificationReceivedEvent;

    static void Describe(TypeBuilder<TQLocalNotification>& type) {
        type.Name("TQPlugin.TQLocalNotification").Base<TQPluginBase>();
        type.Field("autoScheduling", &TQLocalNotification::autoScheduling);
    }

    virtual void ScheduleAfterSeconds(int /*secondsFromNow*/, const std::string& /*text*/,
                                      const std::string& /*action*/, const Json& /*userData*/) {
        EmptyMethod();
    }
    virtual void ScheduleAfterHrs(int /*hrsFromNow*/, const std::string& /*text*/, const std::string& /*action*/,
                                  const Json& /*userData*/) {
        EmptyMethod();
    }
    virtual void ScheduleAfterDays(int /*daysFromNow*/, const std::string& /*text*/, const std::string& /*action*/,
                                   const Json& /*userData*/) {
        EmptyMethod();
    }
    virtual void CancelAllNotification() { EmptyMethod(); }
    virtual bool CancelNotification(const std::string& /*name*/) {
        EmptyMethod();
        return false;
    }

    bool autoScheduling = false;
};

} // namespace TQPlugin
