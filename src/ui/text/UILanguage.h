#pragma once

#include <array>
#include <string_view>

#include "engine/core/Event.h"

namespace QL::UI::UILanguage {

/// As the profile stores them. The functions here take a code in either case.
inline constexpr std::array<std::string_view, 10> SUPPORTED_LANGUAGES = {"EN", "FR", "DE", "ES", "IT",
                                                                         "RU", "PT", "KO", "ZH", "JA"};

inline Event<> OnLanguageChange{"Language change error:"};

bool IsSupportedLanguage(std::string_view aLanguageCode);
bool IsCurrentLanguage(std::string_view aLanguageCode);
/// An unsupported code is logged and changes nothing.
void SetLanguage(std::string_view aLanguageCode);

} // namespace QL::UI::UILanguage
