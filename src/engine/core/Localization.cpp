/*
 * Answers text lookups from one sheet for the current language, built on the first lookup and kept
 * until SetLanguage drops it. English goes in first and the language over it, so a single search
 * covers both the translation and its fallback. A key found in neither is returned as its own
 * text.
 */
#include "engine/core/Localization.h"

#include <cstdlib>
#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Statics.h"
#include "engine/core/Text.h"

namespace {

using Sheet = std::map<std::string, std::string, std::less<>>;

std::string s_language(Localization::kFallbackLanguage);
std::optional<Sheet> s_sheet; ///< the current language laid over English; read on first use
// SetLanguage leaves these alone, so a key is not warned of again in the next language.
std::set<std::string, std::less<>> s_reportedKeys;
const bool s_restoredOnReset = Statics::RestoreOnReset(s_reportedKeys);

void ReadInto(Sheet& sheet, std::string_view language) {
    for (const std::string& path : Resources::List(fmt::format("Languages/{}", language), ".json")) {
        // An exception ends this file alone: its keys read so far stay, and the remaining files
        // still load.
        Log::Guard([&] {
            const Json texts = Resources::ReadJson(path);
            for (const auto& [key, text] : texts.Entries())
                sheet[key] = AtPlace(path + ".json: " + key, [&] { return text.AsString(); });
        });
    }
}

const Sheet& CurrentSheet() {
    if (!s_sheet) {
        ReadInto(s_sheet.emplace(), Localization::kFallbackLanguage);
        if (s_language != Localization::kFallbackLanguage)
            ReadInto(*s_sheet, s_language);
    }
    return *s_sheet;
}

std::string_view ThousandsSeparator(std::string_view language) {
    if (language == "fr" || language == "ru")
        return "\u00A0";
    return language == "de" || language == "es" || language == "it" || language == "pt" ? "." : ",";
}

} // namespace

std::string Localization::SystemLanguage() {
    // The first variable that is not empty decides, even if it names no usable code: LC_ALL=C
    // gives English whatever LANG says.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value)
            continue;
        const std::string_view locale = value;
        const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
        return code.size() == 2 ? ToLower(code) : std::string(kFallbackLanguage);
    }
    return std::string(kFallbackLanguage);
}

const std::string& Localization::Language() {
    return s_language;
}

void Localization::SetLanguage(std::string_view code) {
    s_language = ToLower(code);
    s_sheet.reset();
}

bool Localization::Has(std::string_view key) {
    return CurrentSheet().contains(key);
}

std::string Localization::Text(std::string_view key) {
    const Sheet& sheet = CurrentSheet();
    if (const auto found = sheet.find(key); found != sheet.end())
        return found->second;
    if (!key.empty() && s_reportedKeys.emplace(key).second)
        Log::Warning("there is no text for the key \"{}\"", key);
    return std::string(key);
}

std::string Localization::Grouped(std::int64_t number) {
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // Works from the right, so the places still to come do not shift: 1234567 is cut at 4, then at
    // 1. For -123 the first place is 1, just behind the minus, and gets no separator.
    for (int place = static_cast<int>(text.size()) - 3; place > firstDigit; place -= 3)
        text.insert(place, ThousandsSeparator(s_language));
    return text;
}
