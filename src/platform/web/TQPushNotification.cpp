/*
 * Sends a device's registration text to the game's web service for the push variants that derive
 * from this class. StartJob builds the form from the shared APP_NAME and posts it to SERVER_URL,
 * so a derived class must fill both before calling it.
 */
#include "platform/web/TQPushNotification.h"

#include "common/Encription.h"
#include "engine/core/Settings.h"
#include "platform/web/WebClient.h"

namespace TQPlugin {

void TQPushNotification::Describe(TypeBuilder<TQPushNotification>& type) {
    type.Name("TQPlugin.TQPushNotification").Base<TQPluginBase>();
}

void TQPushNotification::StartJob(const std::string& registration, std::string_view pushMode,
                                  std::function<void()> onAccepted) {
    const WebClient::Form form = {{"app_name", APP_NAME}, {"data", registration}, {"push_mode", std::string(pushMode)}};
    // Runs when the request ends. onAccepted is called on success alone and must hold a function,
    // since calling an empty std::function throws.
    const auto onDone = [onAccepted = std::move(onAccepted)](const HttpResponse& reply) {
        if (!reply.error.empty()) {
            Log::Error("Registering with the game's server failed: {}", reply.error);
            return;
        }
        Log::Info("The device registered with the game's server successfully.");
        onAccepted();
    };
    WebClient::SendEnciphered(*this, SERVER_URL, form, Encription::COMMON_KEY(), Settings::Get("web.pushIv").AsString(),
                              onDone);
}

} // namespace TQPlugin
