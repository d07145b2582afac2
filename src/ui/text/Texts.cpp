/*
 * Fills a localized pattern with one value; a number is grouped into text first and then takes the
 * same path as a string.
 */
#include "ui/text/Texts.h"

#include "engine/core/Localization.h"
#include "engine/core/Text.h"

namespace TQ_SnowboardGame::UI {

std::string TextWith(std::string_view key, std::string_view value) {
    return Substitute(Localization::Text(key), {value});
}

std::string TextWith(std::string_view key, std::int64_t number) {
    return TextWith(key, Localization::Grouped(number));
}

} // namespace TQ_SnowboardGame::UI
