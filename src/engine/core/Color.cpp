#include "engine/core/Color.h"

#include <charconv>
#include <cstdint>
#include <utility>

namespace {

constexpr std::pair<std::string_view, std::string_view> kNames[] = {
    {"white", "#FFFFFF"}, {"black", "#000000"},  {"grey", "#808080"},    {"red", "#FF0000"},
    {"green", "#008000"}, {"blue", "#0000FF"},   {"yellow", "#FFFF00"},  {"orange", "#FFA500"},
    {"cyan", "#00FFFF"},  {"purple", "#800080"}, {"magenta", "#FF00FF"}, {"clear", "#00000000"},
};

} // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    for (const auto& [name, code] : kNames) {
        if (text == name)
            text = code;
    }
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;

    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    if (text.size() == 7)
        bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255.0f; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}
