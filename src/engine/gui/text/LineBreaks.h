#pragma once

#include <cstddef>
#include <string_view>

/// Where a line of text may end, by the rules of its script: at blanks where a language has them, between phrases in
/// Japanese, between any two letters in Chinese; never before a closing stop or after an opening one, never between a
/// number and the counter after it, and never so that one letter is left alone with the stop after it or at the end.
/// Every wrapper of the game asks here.
namespace LineBreaks {

/// Whether a text is written the Japanese way, which keeps each word whole with the kana that follow it.
bool IsJapanese(std::u32string_view text);

/// Whether a line may start with `after`, which follows `before` and is followed by `next` (0 at the end).
bool MayBreakBetween(char32_t before, char32_t after, char32_t next, bool japanese);

/// Where a word too long for any line may be cut: before the letter at `at`, unless that letter may not start a
/// line or would be left alone, with the stops after it, before the next place to break or the end.
bool MayCutBefore(std::u32string_view text, std::size_t at, bool japanese);

/// False for the stops, closing marks, small kana, long vowel, middle dot and percent sign, which belong to the end of
/// the line before.
bool MayStartALine(char32_t codePoint);

} // namespace LineBreaks
