/*
 * Reads colours from text. Parse splits off an opacity after a slash, then tries the defined
 * names, the common names and last the hex digits; what fits none of them gives nullopt. The
 * defined names are one table for the whole program, so DefineName must not run while another
 * thread parses.
 */
#include "engine/core/Color.h"

#include <charconv>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "engine/core/Text.h"

namespace {

constexpr std::pair<std::string_view, std::string_view> kNames[] = {
    {"white", "#FFFFFF"}, {"black", "#000000"},  {"grey", "#808080"},    {"red", "#FF0000"},
    {"green", "#008000"}, {"blue", "#0000FF"},   {"yellow", "#FFFF00"},  {"orange", "#FFA500"},
    {"cyan", "#00FFFF"},  {"purple", "#800080"}, {"magenta", "#FF00FF"}, {"clear", "#00000000"},
};

std::map<std::string, Color, std::less<>> s_definedNames;

} // namespace

void Color::DefineName(std::string_view name, Color color) {
    s_definedNames[std::string(name)] = color;
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (const std::size_t slash = text.find('/'); slash != std::string_view::npos) {
        const std::optional<Color> color = Parse(text.substr(0, slash));
        const std::optional<float> percent = ParseFloat(text.substr(slash + 1));
        // The percentage replaces the alpha of the colour before the slash: "#00FF0040/50" has an
        // alpha of 0.5.
        return color && percent ? std::optional(color->WithAlpha(*percent / 100.0f)) : std::nullopt;
    }
    // Looked up first, so a defined name takes precedence over a common one.
    if (const auto defined = s_definedNames.find(text); defined != s_definedNames.end())
        return defined->second;
    for (const auto& [name, code] : kNames) {
        if (text == name)
            text = code;
    }
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;

    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so "#12G456" fails here.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    // Six digits mean opaque: "#FF8000" becomes FF8000FF.
    if (text.size() == 7)
        bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255.0f; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}
