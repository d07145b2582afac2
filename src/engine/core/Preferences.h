#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Typed values kept in one file of the data folder. A value read as another type gives the fallback.
namespace Preferences {

/// Reads the file, forgetting what was in memory. A damaged file is set aside under another name. One that cannot be
/// read, or is no regular file, is left where it is, and Save then refuses to replace it.
void Load();
/// Writes the file if anything has changed. On failure the old file stays, and the cause is logged.
bool Save();

bool Has(std::string_view key);
/// The keys that begin so, in order.
std::vector<std::string> KeysStartingWith(std::string_view prefix);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0.0f);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Remove(std::string_view key);
void RemoveAll();

} // namespace Preferences
