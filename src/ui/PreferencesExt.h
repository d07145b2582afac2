#pragma once

#include <cstdint>

#include "engine/core/Preferences.h"

namespace TQ_SnowboardGame::UI::PreferencesExt {

using Preferences::GetFloat;
using Preferences::GetInt;
using Preferences::GetString;
using Preferences::Save;
using Preferences::SetFloat;
using Preferences::SetInt;
using Preferences::SetString;

/// Kept as decimal text. A missing or damaged value gives the fallback.
std::int64_t GetLong(std::string_view key, std::int64_t fallback = 0);
void SetLong(std::string_view key, std::int64_t value);

inline bool HasKey(std::string_view key) {
    return Preferences::Has(key);
}
inline void DeleteKey(std::string_view key) {
    Preferences::Remove(key);
}
void DeleteAll();

} // namespace TQ_SnowboardGame::UI::PreferencesExt
