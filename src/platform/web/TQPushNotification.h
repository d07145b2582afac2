#pragma once

#include "engine/core/Statics.h"
#include "platform/TQPluginBase.h"

namespace TQPlugin {

/// The base of the push services, with the report that tells the web service how to reach this device.
class TQPushNotification : public TQPluginBase {
public:
    static inline std::string APP_NAME;
    static inline std::string SERVER_URL;
    static inline const bool s_restoredOnReset = Statics::RestoreOnReset(APP_NAME, SERVER_URL);

    static void Describe(TypeBuilder<TQPushNotification>& type);

    virtual void Register() { EmptyMethod(); }
    virtual void SubscribeToTopic(const std::string& /*topicName*/) { EmptyMethod(); }
    virtual bool IsRegistered() const = 0;

protected:
    /// Enciphers and posts the registration text, and logs the outcome. Nothing is tried again.
    void StartJob(const std::string& registration, std::string_view pushMode, std::function<void()> onAccepted);
};

} // namespace TQPlugin
