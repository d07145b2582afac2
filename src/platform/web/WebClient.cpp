/*
 * Builds the requests to the web service and hands them to Http. SendEnciphered checks the key
 * sizes, enciphers the "data" values and continues through Send, which adds the time-out and
 * certificate from the settings. Both report a missing setup through the same onDone as a finished
 * request.
 */
#include "platform/web/WebClient.h"

#include "common/Encription.h"
#include "engine/core/Settings.h"
#include "host/UiThread.h"

namespace {

// Posts the error instead of calling onDone within Send. The lambda keeps just the pointer to the
// reason, so pass a string literal or other text that outlives the post.
void Fail(const Object& owner, const char* reason, WebClient::OnDone onDone) {
    UiThread::Post(owner, [reason, onDone = std::move(onDone)] { onDone({.error = reason}); });
}

} // namespace

void WebClient::Send(const Object& owner, const std::string& url, Form form, OnDone onDone) {
    if (url.empty()) {
        Fail(owner, "No web service is set up", std::move(onDone));
        return;
    }
    HttpRequest request{.url = url,
                        .form = std::move(form),
                        .timeoutSeconds = Settings::Get("web.timeoutSeconds").AsFloat(),
                        .trustedCertificate = Settings::Get("web.certificate").AsString()};
    Http::Send(owner, std::move(request), std::move(onDone));
}

void WebClient::SendEnciphered(const Object& owner, const std::string& url, Form form, const std::string& key,
                               const std::string& iv, OnDone onDone) {
    if (key.size() != Encription::kKeyLength || iv.size() != Encription::kIvLength) {
        Fail(owner, "The web service's keys are not set up", std::move(onDone));
        return;
    }
    for (auto& [name, value] : form) {
        // The form is a copy, so the caller's values stay readable.
        if (name == "data")
            value = Encription::SimpleTripleDes(value, key, iv);
    }
    Send(owner, url, std::move(form), std::move(onDone));
}
