/*
 * Splits, joins, trims, replaces, parses and recodes UTF-8 text. Changing case goes through code
 * points: the text is decoded, each letter is shifted within a table of ranges, and the result is
 * encoded again. The number parsers share one template that accepts a text only as a whole.
 * Nothing here keeps state between calls.
 */
#include "engine/core/Text.h"

#include <bit>
#include <charconv>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// A run of capitals, and the small letter of its first; the small letters of the others follow in the same order.
struct CaseRange {
    char32_t first;
    char32_t last;
    char32_t firstSmall;
};

// The Latin ranges break between Ö and Ø because the multiplication and division signs sit there.
// Ÿ stands alone since its small letter comes before it, at U+00FF against U+0178.
constexpr CaseRange kCaseRanges[] = {
    {U'A', U'Z', U'a'}, {U'À', U'Ö', U'à'}, {U'Ø', U'Þ', U'ø'}, {U'Œ', U'Œ', U'œ'},
    {U'Ÿ', U'Ÿ', U'ÿ'}, {U'Ѐ', U'Џ', U'ѐ'}, {U'А', U'Я', U'а'},
};

// Letters outside the table stay as they are. Broken UTF-8 comes back as U+FFFD, since the text is
// decoded on the way.
std::string ChangeCase(std::string_view text, bool toUpper) {
    std::u32string letters = DecodeUtf8(text);
    for (char32_t& letter : letters) {
        for (const auto& [first, last, firstSmall] : kCaseRanges) {
            const char32_t from = toUpper ? firstSmall : first;
            if (letter >= from && letter <= from + (last - first)) {
                // The place within the range is kept: 'c' is 2 past 'a', so it becomes 'C', 2 past
                // 'A'.
                letter = letter - from + (toUpper ? first : firstSmall);
                break;
            }
        }
    }
    return EncodeUtf8(letters);
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus but no plus. The plus of "+-5" is left in place so that the text is
    // refused rather than read as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // "12px" stops at the p and gives nothing, as do an empty text and a number out of range.
    return error == std::errc{} && stop == end ? std::optional(number) : std::nullopt;
}

} // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char byte : text) {
        if (byte == separator)
            pieces.emplace_back();
        else
            pieces.back() += byte;
    }
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so an empty first piece is still followed by a
        // separator.
        if (&piece != pieces.data())
            text += separator;
        text += piece;
    }
    return text;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(kSpace);
    // The result is a view into the caller's text and must not outlive it. For " ab " first is 1
    // and the last is 2, so 2 bytes are kept.
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 without end, so it leaves the text unchanged. The search
    // goes on behind each match, so what `to` brings in is not replaced again: "aaa" with "aa" to
    // "b" gives "ba".
    for (std::size_t found = text.find(from); !from.empty() && found != std::string_view::npos;
         found = text.find(from)) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::string ToUpper(std::string_view text) {
    // ß lies just before the range that starts at à, so ChangeCase leaves it for this step. The
    // result may have more letters than the text.
    return ReplaceAll(ChangeCase(text, true), "ß", "SS");
}

std::string ToLower(std::string_view text) {
    return ChangeCase(text, false);
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseLong(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::string Substitute(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string text;
    while (!pattern.empty()) {
        const bool braced = pattern.size() >= 3 && pattern[0] == '{' && pattern[2] == '}';
        // A character below '0' gives a negative number, which turns huge as a size and so is no
        // placeholder. Only one digit is read: {10} stays as it is.
        const std::size_t index = braced ? static_cast<std::size_t>(pattern[1] - '0') : values.size();
        const bool isPlaceholder = index < values.size();
        text += isPlaceholder ? values.begin()[index] : pattern.substr(0, 1);
        pattern.remove_prefix(isPlaceholder ? 3 : 1);
    }
    return text;
}

// `position` must be inside the text. At least one byte is always passed, which is what lets
// DecodeUtf8 end.
char32_t NextCodePoint(std::string_view text, std::size_t& position) {
    const auto lead = static_cast<unsigned char>(text[position++]);
    // The leading ones of the first byte tell the length: 0xC3 starts with two, so two bytes.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    // A single leading one marks a byte that only continues a sequence.
    if (length == 1 || length > 4)
        return kReplacement;

    char32_t codePoint = lead & (0x7F >> length);
    for (int index = 1; index < length; ++index) {
        // The byte that does not fit is left unread, so 0xC3 followed by 'A' gives U+FFFD and then
        // 'A'.
        if (position == text.size() || (text[position] & 0xC0) != 0x80)
            return kReplacement;
        // For é, 0xC3 leaves 3 and 0xA9 adds 0x29: 3 << 6 | 0x29 is 0xE9.
        codePoint = codePoint << 6 | (text[position++] & 0x3F);
    }
    // Indexed by length; refuses a code point written with more bytes than it needs, such as 0xC0
    // 0x80 for 0.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    return codePoint < kSmallest[length] || codePoint > 0x10FFFF || isSurrogate ? kReplacement : codePoint;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codePoints;
    for (std::size_t position = 0; position < text.size();)
        codePoints += NextCodePoint(text, position);
    return codePoints;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    constexpr char32_t kLeadMarks[] = {0, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t codePoint : codePoints) {
        int following = codePoint < 0x80 ? 0 : codePoint < 0x800 ? 1 : codePoint < 0x10000 ? 2 : 3;
        // The lead byte takes the highest bits, and each following byte the next six. Nothing is
        // checked here, so the code points must be at most 0x10FFFF.
        text += static_cast<char>(kLeadMarks[following] | codePoint >> 6 * following);
        while (following-- > 0)
            text += static_cast<char>(0x80 | (codePoint >> 6 * following & 0x3F));
    }
    return text;
}
