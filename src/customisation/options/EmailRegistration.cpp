/*
 * Builds one text line from a device id and two addresses and hands it to the web service.
 * FormatEmailData joins the fields with a separator that AsField has removed from them. Send
 * checks the setup first and then posts the result.
 */
#include "customisation/options/EmailRegistration.h"

#include "common/DateTime.h"
#include "common/Encription.h"
#include "engine/core/Text.h"
#include "platform/settings/KEYS.h"
#include "platform/web/ServerManager.h"
#include "ui/Utils.h"

namespace TQ_SnowboardGame::UI::EmailRegistration {

namespace {

std::string AsField(std::string_view text) {
    return ReplaceAll(text, "#", "");
}

bool AreKeysSet() {
    return !Encription::COMMON_KEY().empty() && !Encription::COMMON_IV().empty() && !KEYS::SERVER_HASH_KEY().empty();
}

} // namespace

std::string FormatEmailData(std::string_view deviceId, std::string_view email, std::string_view fbemail) {
    const std::string device = AsField(deviceId);
    // The sum covers the stripped id, the same text that is sent, followed by the hash key.
    const std::string check = Encription::Md5Sum(device + KEYS::SERVER_HASH_KEY());
    // The first address is lowercased; the second keeps its case.
    return fmt::format("{}#{}#{}#{}#{}", device, ToLower(AsField(email)), AsField(fbemail), check,
                       DateTime::Now().ToShortDateString());
}

void Send(std::string_view email, std::string_view fbemail, ServerCallback onDone) {
    if (!ServerManager::INSTANCE || !AreKeysSet()) {
        Log::Info("No web service is set up, so the address is not registered.");
        return;
    }
    ServerManager::INSTANCE->UpdateEmail(FormatEmailData(Utils::GetUUID(), email, fbemail), std::move(onDone),
                                         KEYS::EMAIL_URL_LIVE(), Encription::COMMON_KEY(), Encription::COMMON_IV());
}

} // namespace TQ_SnowboardGame::UI::EmailRegistration
