#pragma once

#include "platform/web/TQPushNotification.h"

namespace TQPlugin {

/// Reports the push client's token to the web service: at start, whenever the last report has grown stale.
class TQPushNotificationAndroid : public TQPushNotification {
public:
    enum class ePushNotificationMode { dev, prod, qty };
    friend EnumNames DescribeEnum(ePushNotificationMode) { return NamesInOrder({"dev", "prod", "qty"}); }

    static constexpr int VALID_DAYS = 10;
    static constexpr std::string_view KEY_VALID_TIME = "GoogleCloudMessage_Saved_Time";

    static void Describe(TypeBuilder<TQPushNotificationAndroid>& type);

    void OnBegin() override;
    bool IsRegistered() const override { return true; }
    /// True too when no report was ever accepted, or the stored expiry is damaged.
    bool IsCacheExpire() const;

    // What the push client calls.
    void registrationSucceededEvent(const std::string& registrationId);
    void registrationFailedEvent(const std::string& error) const;
    void unregistrationSucceededEvent() const;
    void unregistrationFailedEvent(const std::string& error) const;
    void notificationReceivedEvent(const Json& data) const;

private:
    std::string SENDER_ID;
};

} // namespace TQPlugin
