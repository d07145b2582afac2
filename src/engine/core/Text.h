#pragma once

// Text is UTF-8 throughout, and nothing here depends on the locale.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Keeps empty pieces, so the result is never empty.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

/// These know the Latin and Cyrillic letters.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// The whole text, but for surrounding white space, must be the number.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// Puts the values in place of {0}, {1} and so on. Other braces stay as they are.
std::string Substitute(std::string_view pattern, std::initializer_list<std::string_view> values);

/// Reads one code point and moves `position` past it. A broken sequence reads as U+FFFD.
char32_t NextCodePoint(std::string_view text, std::size_t& position);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);
