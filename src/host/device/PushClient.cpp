/*
 * Answers a registration on a later frame with a token that is made once, kept in the preferences
 * and returned again by later calls.
 */
#include "host/device/PushClient.h"

#include "engine/core/Guid.h"
#include "engine/core/Preferences.h"
#include "host/HostFaults.h"
#include "host/UiThread.h"

namespace {

constexpr std::string_view kTokenKey = "Host.PushToken";

std::string Token() {
    if (!Preferences::Has(kTokenKey))
        Preferences::SetString(kTokenKey, Guid::New().ToString());
    return Preferences::GetString(kTokenKey);
}

} // namespace

void PushClient::Register(const Object& owner, Answer onToken, Answer onError) {
    // The token is made only when the posted call runs, so a simulated refusal stores none.
    UiThread::Post(owner, [onToken = std::move(onToken), onError = std::move(onError)] {
        if (HostFaults::Happens(HostFault::PushTokenRefused))
            onError("SERVICE_NOT_AVAILABLE");
        else
            onToken(Token());
    });
}
