/*
 * Checks language codes against the supported list and switches the game's language, telling
 * subscribers afterwards.
 */
#include "ui/text/UILanguage.h"

#include "engine/core/Localization.h"
#include "engine/core/Text.h"

namespace QL::UI::UILanguage {

bool IsSupportedLanguage(std::string_view aLanguageCode) {
    return std::ranges::find(SUPPORTED_LANGUAGES, ToUpper(aLanguageCode)) != SUPPORTED_LANGUAGES.end();
}

bool IsCurrentLanguage(std::string_view aLanguageCode) {
    return ToLower(aLanguageCode) == Localization::Language();
}

void SetLanguage(std::string_view aLanguageCode) {
    if (!IsSupportedLanguage(aLanguageCode)) {
        Log::Error("Invalid language:{}", aLanguageCode);
        return;
    }
    Localization::SetLanguage(aLanguageCode);
    // Raised after the switch, so that subscribers already read the new texts. Setting the current
    // language again raises it too.
    OnLanguageChange.Raise();
}

} // namespace QL::UI::UILanguage
