#pragma once

#include "engine/net/Http.h"

/// Requests to the game's own web service, with the certificate and the time-out of the settings under "web".
namespace WebClient {

using Form = std::vector<std::pair<std::string, std::string>>;
using OnDone = std::function<void(const HttpResponse&)>;

/// Posts the form, or fetches when it is empty. With no address nothing is sent, and the next frame brings an error.
void Send(const Object& owner, const std::string& url, Form form, OnDone onDone);

/// The same, with the form's field "data" enciphered first. Nothing is sent when the key or the vector is unusable.
void SendEnciphered(const Object& owner, const std::string& url, Form form, const std::string& key,
                    const std::string& iv, OnDone onDone);

} // namespace WebClient
