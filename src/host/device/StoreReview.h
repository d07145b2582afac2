#pragma once

#include <string>

namespace StoreReview {

/// Shows the prompt at once. It offers to open the setting "device.storeUrl", when there is one.
void Ask(const std::string& title, const std::string& message);

} // namespace StoreReview
