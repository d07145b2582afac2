#pragma once

#include <string>
#include <string_view>

#include "platform/web/sServerResponse.h"

namespace TQ_SnowboardGame::UI::EmailRegistration {

/// "device#email#social email#check value#date". One of the two addresses is empty. No field keeps a "#" of its own.
std::string FormatEmailData(std::string_view deviceId, std::string_view email, std::string_view fbemail);

/// Posts that text for this device. Nothing is sent, and nobody called, unless the web service's keys are set.
void Send(std::string_view email, std::string_view fbemail, ServerCallback onDone);

} // namespace TQ_SnowboardGame::UI::EmailRegistration
