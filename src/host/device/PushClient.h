#pragma once

#include <functional>
#include <string>

class Object;

/// The device's side of push messaging: it issues one registration token for the installation.
namespace PushClient {

using Answer = std::function<void(const std::string&)>;

/// On a later frame, calls `onToken` with the token or `onError` with the reason, unless `owner` is gone.
void Register(const Object& owner, Answer onToken, Answer onError);

} // namespace PushClient
