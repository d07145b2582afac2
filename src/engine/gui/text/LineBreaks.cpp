#include "engine/gui/text/LineBreaks.h"

#include <algorithm>

namespace {

/// Chinese and Japanese have no blanks between words. Korean has, and is broken at them.
bool IsIdeographic(char32_t codePoint) {
    return (codePoint >= 0x2E80 && codePoint <= 0x9FFF) || (codePoint >= 0xFF00 && codePoint <= 0xFFEF);
}

bool IsHiragana(char32_t codePoint) {
    return codePoint >= 0x3041 && codePoint <= 0x309F;
}

/// The middle dot, which parts words, is not one of them.
bool IsKatakana(char32_t codePoint) {
    return codePoint >= 0x30A1 && codePoint <= 0x30FF && codePoint != U'・';
}

constexpr std::u32string_view kNeverFirst =
    U"、。，．！？：；）」』】ー…・ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.!?:;)%";
constexpr std::u32string_view kNeverLast = U"（「『【(";
/// Kana that end a Japanese phrase before the next word in kanji: particles and the endings of verbs and adjectives.
/// Any other is part of a word that goes on in kanji, as け in 受け取る.
constexpr std::u32string_view kEndsAPhrase = U"をはがにでともへやのてかいうるただなくずよねば";

} // namespace

bool LineBreaks::IsJapanese(std::u32string_view text) {
    return std::ranges::any_of(text, [](char32_t each) { return IsHiragana(each) || IsKatakana(each); });
}

bool LineBreaks::MayStartALine(char32_t codePoint) {
    return kNeverFirst.find(codePoint) == kNeverFirst.npos;
}

bool LineBreaks::MayBreakBetween(char32_t before, char32_t after, char32_t next, bool japanese) {
    if (before == ' ')
        return after != '!' && after != '?' && after != ':'; // French sets these off with a blank
    if (!MayStartALine(after) || kNeverLast.find(before) != kNeverLast.npos)
        return false;
    if (!IsIdeographic(before) && !IsIdeographic(after))
        return before == '-';
    // Japanese is broken between phrases: a word keeps the kana that follow it (its ending, a particle), a word in
    // katakana stays whole, and so does one in kanji. A stop ends a phrase.
    const bool afterAStop = !MayStartALine(before) || before == U'　';
    if (IsHiragana(after) && !afterAStop)
        return false;
    if (IsKatakana(before) && IsKatakana(after))
        return false;
    const auto isKanji = [](char32_t each) {
        return IsIdeographic(each) && !IsHiragana(each) && !IsKatakana(each) && MayStartALine(each) && each != U'　';
    };
    if (japanese && isKanji(after) &&
        (isKanji(before) || (IsHiragana(before) && kEndsAPhrase.find(before) == kEndsAPhrase.npos)))
        return false;
    // Nor is one letter left alone on a line with the stop after it, or at the end: "か？", "吗？".
    return !IsIdeographic(after) || (next != 0 && MayStartALine(next));
}
