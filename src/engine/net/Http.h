#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Object;

struct HttpRequest {
    std::string url;                                       ///< http or https
    std::vector<std::pair<std::string, std::string>> form; ///< posted when it has fields; otherwise a plain fetch
    float timeoutSeconds = 15.0f;                          ///< of real time, for the whole exchange
    /// In PEM form. When given, it is the only authority trusted, in place of the system's.
    std::string trustedCertificate;
    std::size_t maxReplyBytes = 4 << 20;
};

struct HttpResponse {
    std::string text;  ///< empty after an error
    std::string error; ///< empty on success; a status outside 200..299 is an error too
    int status = 0;    ///< 0 when no reply came
};

/// Requests run side by side on a thread of their own, so no look-up, handshake or slow peer ever holds up a frame.
/// Certificates and host names are always checked, and redirections are not followed.
namespace Http {

/// `onDone` is called once, at the start of a later frame, unless `owner` is gone by then.
void Send(const Object& owner, HttpRequest request, std::function<void(const HttpResponse&)> onDone);

/// Percent-encodes all but letters, digits and "-._~".
std::string Escape(std::string_view text);

bool IsWebUrl(std::string_view url);

} // namespace Http
