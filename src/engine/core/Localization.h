#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The texts of the current language. A language is a lower-case two-letter code, and its sheet is the .json files
/// in content/Languages/CODE/, each an object of keys and texts.
namespace Localization {

inline constexpr std::string_view kFallbackLanguage = "en";

/// The language that the environment asks for, whether or not there is a sheet for it.
std::string SystemLanguage();
const std::string& Language();
void SetLanguage(std::string_view code);

bool Has(std::string_view key);
/// Falls back to English; a key that has no text at all is warned of once and stands for itself.
std::string Text(std::string_view key);

/// A whole number with the current language's thousands separators.
std::string Grouped(std::int64_t number);

} // namespace Localization
