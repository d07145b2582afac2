/*
 * Stores 64-bit integers as decimal text among the string preferences, for GetLong to parse back.
 */
#include "ui/PreferencesExt.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace TQ_SnowboardGame::UI::PreferencesExt {

std::int64_t GetLong(std::string_view key, std::int64_t fallback) {
    // Stored text that yields no number gives `fallback`.
    return ParseLong(GetString(key)).value_or(fallback);
}

void SetLong(std::string_view key, std::int64_t value) {
    SetString(key, std::to_string(value));
}

void DeleteAll() {
    Log::Info("deleteall");
    Preferences::RemoveAll();
}

} // namespace TQ_SnowboardGame::UI::PreferencesExt
