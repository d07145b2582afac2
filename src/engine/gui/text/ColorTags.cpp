/*
 * Follows markup with a counted stack of open colours, whose top is the colour in force.
 */
#include "engine/gui/text/ColorTags.h"

bool ColorTags::Skip(std::string_view text, std::size_t& position) {
    constexpr std::string_view kOpening = "color=";
    const std::size_t end = text[position] == '<' ? text.find('>', position) : std::string_view::npos;
    if (end == std::string_view::npos)
        return false;

    const std::string_view tag = text.substr(position + 1, end - position - 1);
    if (tag.starts_with(kOpening)) {
        const std::optional<Color> color = Color::Parse(tag.substr(kOpening.size()));
        if (!color)
            return false;
        // A ninth open colour replaces the one in the last slot, but the depth still counts it, so
        // closing tags stay paired.
        m_open[std::min(m_depth++, kDeepest - 1)] = *color;
    } else if (tag == "/color") {
        // A closing tag with nothing open is passed over too.
        m_depth = std::max(m_depth - 1, 0);
    } else if (tag != "b" && tag != "/b" && tag != "i" && tag != "/i") {
        return false;
    }
    position = end + 1;
    return true;
}

std::optional<Color> ColorTags::Current() const {
    return m_depth > 0 ? std::optional(m_open[std::min(m_depth, kDeepest) - 1]) : std::nullopt;
}
