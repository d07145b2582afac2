#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace TQ_SnowboardGame::UI {

/// The key's text with the value in place of {0}.
std::string TextWith(std::string_view key, std::string_view value);
/// The same for a number, grouped as the current language does.
std::string TextWith(std::string_view key, std::int64_t number);

} // namespace TQ_SnowboardGame::UI
