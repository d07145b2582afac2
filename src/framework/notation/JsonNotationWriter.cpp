/*
 * Turns a value into text by visiting its variant, with an overload for each kind that appends to
 * one shared string. Tables and lists call Write for their contents, so nesting is plain
 * recursion. Strings are decoded to code points and then split into UTF-16 units, which leave as
 * printable ASCII or escapes. Encode owns the string and Writer only borrows it.
 */
#include "engine/core/Text.h"
#include "framework/notation/JsonNotation.h"

#include <fmt/format.h>

#include <iterator>
#include <utility>

namespace TQ_GameplayFramework::JsonNotation {
namespace {

// A starting reservation that saves reallocations, not a limit on the length.
constexpr std::size_t BUILDER_CAPACITY = 2000;

/// Visits a value and appends its text.
class Writer {
public:
    explicit Writer(std::string& text) : m_text(text) {}

    void Write(const TableValue& value) { std::visit(*this, value.Variant()); }

    void operator()(std::monostate) { m_text += "null"; }
    void operator()(bool flag) { m_text += flag ? "true" : "false"; }
    void operator()(std::int32_t number) { WriteNumber(number); }
    void operator()(std::int64_t number) { WriteNumber(static_cast<double>(number)); }
    void operator()(float number) { WriteNumber(number); }
    void operator()(double number) { WriteNumber(number); }
    void operator()(const Vector2& v) { WriteTuple("v2", {v.x, v.y}); }
    void operator()(const Vector3& v) { WriteTuple("v3", {v.x, v.y, v.z}); }
    // The w goes last, where the reader's part 4 expects it.
    void operator()(const Quaternion& q) { WriteTuple("q", {q.x, q.y, q.z, q.w}); }

    void operator()(EnumValue value) {
        if (!std::in_range<std::int16_t>(value.number)) {
            throw FormatError(fmt::format("The enumeration value {} does not fit in 16 bits", value.number));
        }
        fmt::format_to(std::back_inserter(m_text), "(e,{})", value.number);
    }

    void operator()(char16_t codeUnit) {
        m_text += '"';
        WriteCodeUnit(codeUnit);
        m_text += '"';
    }

    void operator()(const std::string& text) {
        m_text += '"';
        for (const char32_t codePoint : DecodeUtf8(text)) {
            WriteCodePoint(codePoint);
        }
        m_text += '"';
    }

    void operator()(const Table& table) {
        m_text += '{';
        // The exchange yields the empty text once and ", " from then on, so no separator leads or
        // trails.
        const char* separator = "";
        for (const TableEntry& entry : table) {
            m_text += std::exchange(separator, ", ");
            (*this)(entry.key);
            m_text += ':';
            Write(entry.value);
        }
        m_text += '}';
    }

    void operator()(const TableList& list) {
        m_text += '[';
        const char* separator = "";
        for (const TableValue& element : list) {
            m_text += std::exchange(separator, ", ");
            Write(element);
        }
        m_text += ']';
    }

private:
    // Fifteen significant digits hold every 32-bit integer exactly. A float is widened first, so
    // 0.1f comes out as 0.100000001490116.
    void WriteNumber(double number) { fmt::format_to(std::back_inserter(m_text), "{:.15G}", number); }

    void WriteTuple(std::string_view tag, std::initializer_list<float> components) {
        // The format after the colon applies to each joined component: 1, 2.5 and 3 give
        // "(v3,1,2.5,3)".
        fmt::format_to(std::back_inserter(m_text), "({},{:.7G})", tag, fmt::join(components, ","));
    }

    /// Beyond the basic plane a character is written as its UTF-16 surrogate pair.
    void WriteCodePoint(char32_t codePoint) {
        if (codePoint < 0x10000) {
            WriteCodeUnit(static_cast<char16_t>(codePoint));
            return;
        }
        // For U+1F600 the offset is 0xF600: its upper bits 0x3D give 0xD83D, and its lower ten
        // bits 0x200 give 0xDE00.
        const char32_t offset = codePoint - 0x10000;
        WriteCodeUnit(static_cast<char16_t>(0xD800 + (offset >> 10)));
        WriteCodeUnit(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
    }

    void WriteCodeUnit(char16_t codeUnit) {
        // Character and letter share an index, so both strings must change together.
        constexpr std::u16string_view ESCAPED = u"\b\t\n\f\r\"\\";
        constexpr std::string_view ESCAPE_LETTERS = "btnfr\"\\";
        if (const std::size_t index = ESCAPED.find(codeUnit); index != ESCAPED.npos) {
            m_text += '\\';
            m_text += ESCAPE_LETTERS[index];
        } else if (codeUnit < u' ' || codeUnit > u'~') {
            fmt::format_to(std::back_inserter(m_text), "\\u{:04x}", static_cast<int>(codeUnit));
        } else {
            // Only the range from space to tilde gets here, so the cast loses nothing.
            m_text += static_cast<char>(codeUnit);
        }
    }

    std::string& m_text;
};

} // namespace

std::string Encode(const TableValue& value) {
    std::string text;
    text.reserve(BUILDER_CAPACITY);
    Writer(text).Write(value);
    return text;
}

} // namespace TQ_GameplayFramework::JsonNotation
