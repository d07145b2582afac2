#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace TQPlugin {

/// The texts of the permission dialogs. They are part of the program, since they are needed before any content is.
class TQSystemStrings {
public:
    static constexpr char SEPARATOR = '|';
    static constexpr std::array<std::string_view, 10> LANGUAGE_ORDER = {"en", "fr", "de", "es", "it",
                                                                        "ru", "pt", "ko", "zh", "ja"};

    /// In the current language, or in English when that is not one of the ten. Nothing for an unknown key.
    static std::optional<std::string> GetKey(std::string_view key);
    /// -1 when the language is not one of the ten.
    static int GetCurrentLanguageIndex();
    /// The key, followed by its texts.
    static std::optional<std::vector<std::string>> GetKeyRow(std::string_view key);
};

} // namespace TQPlugin
