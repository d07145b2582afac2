#pragma once

#include <string>
#include <string_view>

#include "engine/core/Json.h"

/// Addresses, links, keys and switches, by dotted name such as "web.host". content/Settings.json lists every setting
/// with its default, and a file of the user's may change any of them.
namespace Settings {

/// Starts again from the defaults, then applies `file` if one is named. Throws ContentError for an unreadable file, an
/// unknown setting or a value of the wrong kind. A default of null accepts any value, and one of {} any keys.
void Load(const std::string& file = {});

/// Throws ContentError for a name that the defaults do not list.
const Json& Get(std::string_view name);
void Set(std::string_view name, Json value);

} // namespace Settings
