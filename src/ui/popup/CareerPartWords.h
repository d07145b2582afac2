#pragma once

#include <string>
#include <vector>

namespace TQ_SnowboardGame::UI {

/// What a player knows a part of the career by, in their language, for each key or "KEY/field" that the career's
/// readers name: the one place that maps the stored names to words. Parts that come to the same words are named once,
/// in the order first met.
std::vector<std::string> PlayerWordsFor(const std::vector<std::string>& parts);

} // namespace TQ_SnowboardGame::UI
