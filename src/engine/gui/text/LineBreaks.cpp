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

bool IsDigit(char32_t codePoint) {
    return (codePoint >= '0' && codePoint <= '9') || (codePoint >= U'０' && codePoint <= U'９');
}

bool IsBlank(char32_t codePoint) {
    return codePoint == ' ' || codePoint == '\n';
}

/// Stops and closing marks. The curly quotes are those of Chinese, and close a quote in English too.
constexpr std::u32string_view kStops = U"、。，．！？：；）」』】〕〗〙〛》〉］｝”’…,.!?:;)";
/// The stops after which a Japanese phrase ends. A closing mark does not end it: the kana after it belong to the word
/// that it closes, as を in 「次へ」を押す.
constexpr std::u32string_view kPhraseStops = U"、。，．！？：；…,.!?:;";
/// The long vowel, the middle dot and the small kana belong to the letter before them, a percent sign to its number.
constexpr std::u32string_view kNeverFirstLetters = U"ー・ぁぃぅぇぉっゃゅょァィゥェォッャュョ%";
constexpr std::u32string_view kNeverLast = U"（「『【〔〖〘〚《〈［｛“‘(";
/// Kana that end a Japanese phrase before the next word in kanji: particles and the endings of verbs and adjectives.
/// Any other is part of a word that goes on in kanji, as け in 受け取る.
constexpr std::u32string_view kEndsAPhrase = U"をはがにでともへやのてかいうるただなくずよねば";

} // namespace

bool LineBreaks::IsJapanese(std::u32string_view text) {
    return std::ranges::any_of(text, [](char32_t each) { return IsHiragana(each) || IsKatakana(each); });
}

bool LineBreaks::MayStartALine(char32_t codePoint) {
    return kStops.find(codePoint) == kStops.npos && kNeverFirstLetters.find(codePoint) == kNeverFirstLetters.npos;
}

bool LineBreaks::MayBreakBetween(char32_t before, char32_t after, char32_t next, bool japanese) {
    // No letter of Chinese or Japanese is left alone on a line with the stop after it, or at the end: "か？", "吗？",
    // "及其他 1,200 项".
    if (IsIdeographic(after) && (next == 0 || IsBlank(next) || kStops.find(next) != kStops.npos))
        return false;
    // A blank before a stop joins them, as in French "Oui !"; in Japanese, a blank after a name or a number does not
    // part it from the particle after it.
    if (before == ' ')
        return MayStartALine(after) && !(japanese && IsHiragana(after));
    if (!MayStartALine(after) || kNeverLast.find(before) != kNeverLast.npos)
        return false;
    if (!IsIdeographic(before) && !IsIdeographic(after))
        return before == '-';
    // A number keeps the counter after it: 1本, 3个.
    if (IsDigit(before))
        return false;
    // Japanese is broken between phrases: a word keeps the kana that follow it (its ending, a particle), even where
    // it is quoted, a word in katakana stays whole, and so does one in kanji. A stop ends a phrase.
    const bool afterAStop = kPhraseStops.find(before) != kPhraseStops.npos || before == U'　';
    if (IsHiragana(after) && !afterAStop)
        return false;
    if (IsKatakana(before) && IsKatakana(after))
        return false;
    // An opening mark starts a phrase of its own.
    const auto isKanji = [](char32_t each) {
        return IsIdeographic(each) && !IsHiragana(each) && !IsKatakana(each) && MayStartALine(each) && each != U'　' &&
               kNeverLast.find(each) == kNeverLast.npos;
    };
    return !(japanese && isKanji(after) &&
             (isKanji(before) || (IsHiragana(before) && kEndsAPhrase.find(before) == kEndsAPhrase.npos)));
}

bool LineBreaks::MayCutBefore(std::u32string_view text, std::size_t at, bool japanese) {
    if (at == 0 || at >= text.size() || IsBlank(text[at]) || !MayStartALine(text[at]) ||
        kNeverLast.find(text[at - 1]) != kNeverLast.npos)
        return false;
    // The letter cut off, with the stops after it, must not be all there is before the next place to break.
    std::size_t end = at + 1;
    while (end < text.size() && !MayStartALine(text[end]))
        ++end;
    if (end == text.size() || IsBlank(text[end]))
        return false;
    const char32_t next = end + 1 < text.size() ? text[end + 1] : 0;
    return !MayBreakBetween(text[end - 1], text[end], next, japanese);
}
