/*
 * Registers an Android device for push messages and reports the result to the web service. OnBegin
 * loads the settings, then asks PushClient for a token if the stored expiry is missing, unreadable
 * or past. The success event joins the token with details of the device and hands the text to
 * StartJob. An accepted report writes a new expiry, which keeps later starts quiet until it
 * passes.
 */
#include "platform/web/TQPushNotificationAndroid.h"

#include "common/DateTime.h"
#include "engine/core/Preferences.h"
#include "engine/core/Text.h"
#include "host/device/HostDevice.h"
#include "host/device/PushClient.h"
#include "platform/device/TQSystemInfo.h"
#include "platform/settings/KEYS.h"
#include "platform/settings/PluginDatabase.h"

namespace TQPlugin {
namespace {

/// The form in which the expiry is stored.
std::int64_t SecondsSinceYearOne(DateTime time) {
    // Both the writing and the checking of the expiry go through this conversion, so the two
    // numbers share one scale. Changing it would misread the values already stored.
    return (time - DateTime()).count();
}

} // namespace

void TQPushNotificationAndroid::Describe(TypeBuilder<TQPushNotificationAndroid>& type) {
    type.Name("TQPlugin.TQPushNotificationAndroid").Base<TQPushNotification>();
}

void TQPushNotificationAndroid::OnBegin() {
    const PushNotificationDefinition& settings = PluginDatabase::Instance()->PushNotification();
    // These come before the registration, because the success event reads SENDER_ID and StartJob
    // reads the other two.
    SERVER_URL = KEYS::PUSH_URL();
    APP_NAME = settings.AppName();
    SENDER_ID = settings.SenderID();

    if (IsCacheExpire()) {
        PushClient::Register(*this, std::bind_front(&TQPushNotificationAndroid::registrationSucceededEvent, this),
                             std::bind_front(&TQPushNotificationAndroid::registrationFailedEvent, this));
    }
}

bool TQPushNotificationAndroid::IsCacheExpire() const {
    const std::optional<std::int64_t> expiry = ParseLong(Preferences::GetString(KEY_VALID_TIME));
    // The comparison is strict, so at the exact moment of expiry the report still counts as fresh.
    return !expiry || SecondsSinceYearOne(DateTime::Now()) > *expiry;
}

void TQPushNotificationAndroid::registrationSucceededEvent(const std::string& registrationId) {
    // Whoever has the token can send to this device, so it stays out of the log.
    Log::Info("registrationSucceededEvent");

    std::string registration;
    // Six fields, each closed by '#'. Any '#' inside a field is dropped first, so that it cannot
    // pass for a separator: "A#1" is sent as "A1#".
    for (const std::string& field :
         {TQSystemInfo::deviceUniqueIdentifier(), SENDER_ID, registrationId, HostDevice::Model(),
          DateTime::Now().ToShortDateString(), HostDevice::OperatingSystem()})
        registration += ReplaceAll(field, "#", "") + '#';

    // The expiry waits until the server takes the registration, so that a failed one is sent again at the next start.
    StartJob(registration, EnumToString(ePushNotificationMode::prod), [] {
        // The clock is read on acceptance, not on sending. With VALID_DAYS at 10, a report
        // accepted at noon on the 1st lasts until noon on the 11th.
        const DateTime expiry = DateTime::Now() + std::chrono::days(VALID_DAYS);
        Preferences::SetString(KEY_VALID_TIME, std::to_string(SecondsSinceYearOne(expiry)));
    });
}

void TQPushNotificationAndroid::registrationFailedEvent(const std::string& error) const {
    Log::Info("registrationFailedEvent: {}", error);
}

void TQPushNotificationAndroid::unregistrationSucceededEvent() const {
    Log::Info("UnregistrationSucceededEvent");
}

void TQPushNotificationAndroid::unregistrationFailedEvent(const std::string& error) const {
    Log::Info("unregistrationFailedEvent: {}", error);
}

void TQPushNotificationAndroid::notificationReceivedEvent(const Json& data) const {
    Log::Info("notificationReceivedEvent");
    Log::Info("{}", data.Dump());
}

} // namespace TQPlugin
