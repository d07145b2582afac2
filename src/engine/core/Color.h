#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Math.h"

/// Channels are 0..1, not premultiplied. In content: "#RRGGBB", "#RRGGBBAA" or three or four numbers.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    /// Reads "#RRGGBB", "#RRGGBBAA" or a common name such as "green". "green/80" is that at 80 percent opacity.
    static std::optional<Color> Parse(std::string_view text);
    /// Lets Parse know another name. The engine adds those of content/Colors.json as it starts.
    static void DefineName(std::string_view name, Color color);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Vector3 Rgb() const { return {r, g, b}; }
    constexpr Vector4 Rgba() const { return {r, g, b, a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color kClear{0.0f, 0.0f, 0.0f, 0.0f};

constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}
