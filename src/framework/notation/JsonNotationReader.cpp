/*
 * Decodes the notation in one pass from left to right, by recursive descent. Reader holds just the
 * unread rest of the text and cuts from its front, so Decode finds the error position by
 * subtracting what is left from the full length. Ordinary syntax errors travel up through the
 * levels as an empty optional, while a malformed tuple throws FormatError past them all. Tuple
 * converts the text that Reader has cut out between two parentheses. Whatever follows the first
 * value is not examined.
 */
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "framework/notation/JsonNotation.h"

#include <algorithm>
#include <charconv>

namespace TQ_GameplayFramework::JsonNotation {
namespace {

constexpr std::string_view WHITESPACE = " \t\n\r";
constexpr std::size_t SNIPPET_BEFORE = 5;
constexpr std::size_t SNIPPET_AFTER = 15;

// Succeeds only if the number fills the whole text: "12a", an empty text, a leading plus and a
// value out of range all give none.
template <typename Number>
std::optional<Number> ToNumber(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, number);
    return parsed.ec == std::errc() && parsed.ptr == end ? std::optional(number) : std::nullopt;
}

/// The text between a tuple's parentheses, taken apart from left to right.
class Tuple {
public:
    /// A stray opening parenthesis inside the tuple is ignored.
    explicit Tuple(std::string_view text) : m_parts(Split(WithoutOpenings(text), ',')) {}

    /// An unknown tag gives none.
    TableValue ToValue() const {
        const std::string tag = ToLower(m_parts.front());
        if (tag == "v2") {
            return Vector2(Part<float>(1), Part<float>(2));
        }
        if (tag == "v3") {
            return Vector3(Part<float>(1), Part<float>(2), Part<float>(3));
        }
        if (tag == "q") {
            // The text has the order x, y, z, w but the constructor takes w first: in
            // "(q,0,0,0,1)" part 4, the 1, is w.
            return Quaternion(Part<float>(4), Part<float>(1), Part<float>(2), Part<float>(3));
        }
        if (tag == "e") {
            return Part<std::int32_t>(1);
        }
        if (tag == "sl") {
            return Part<std::int64_t>(1);
        }
        // An empty value is not a failure: the tuple reads like null and decoding goes on.
        return {};
    }

private:
    static std::string WithoutOpenings(std::string_view text) {
        std::string kept(text);
        std::erase(kept, '(');
        return kept;
    }

    template <typename Number>
    Number Part(std::size_t index) const {
        // A missing part raises the same error as an unreadable one. Surplus parts are ignored, so
        // "(v2,1,2,3)" gives the vector 1, 2.
        const auto number = index < m_parts.size() ? ToNumber<Number>(Trim(m_parts[index])) : std::nullopt;
        if (!number) {
            throw FormatError(fmt::format("Part {} of a '{}' tuple is not a number", index, m_parts.front()));
        }
        return *number;
    }

    std::vector<std::string> m_parts;
};

/// Every Read gives nothing on a failure, and leaves the position at the fault.
class Reader {
public:
    explicit Reader(std::string_view text) : m_rest(text) {}

    std::size_t RemainingLength() const { return m_rest.size(); }

    std::optional<TableValue> ReadValue(int depth) {
        // Bounds the recursion. The outermost value has depth 0, so a value inside 64 containers
        // is still read and one inside 65 fails.
        if (depth > MAX_DEPTH) {
            return std::nullopt;
        }
        if (Accept("{")) {
            return ReadObject(depth + 1);
        }
        if (Accept("[")) {
            return ReadArray(depth + 1);
        }
        if (Accept("(")) {
            return ReadTuple();
        }
        // The failed Accept calls above have already skipped the whitespace, so this test and the
        // next can look at the first character directly.
        if (m_rest.starts_with('"')) {
            return ReadString();
        }
        if (m_rest.find_first_of("-0123456789") == 0) {
            return ReadNumber();
        }
        return ReadWord();
    }

private:
    /// Skips whitespace whether or not the token follows.
    bool Accept(std::string_view token) {
        Take(m_rest.find_first_not_of(WHITESPACE));
        if (!m_rest.starts_with(token)) {
            return false;
        }
        Take(token.size());
        return true;
    }

    // The count may be npos from a failed search, which takes all that is left. The prefix is
    // therefore removed by the size taken, not by the count.
    std::string_view Take(std::size_t count) {
        const std::string_view taken = m_rest.substr(0, count);
        m_rest.remove_prefix(taken.size());
        return taken;
    }

    std::optional<TableValue> ReadObject(int depth) {
        Table table;
        // Commas are skipped wherever an entry could start, so `{"a":1 "b":2,}` is accepted. At
        // the end of the text ReadString fails, which ends the loop.
        while (!Accept("}")) {
            if (Accept(",")) {
                continue;
            }
            const std::optional<std::string> key = ReadString();
            std::optional<TableValue> value = key && Accept(":") ? ReadValue(depth) : std::nullopt;
            if (!value) {
                return std::nullopt;
            }
            table.Set(*key, std::move(*value));
        }
        return table;
    }

    std::optional<TableValue> ReadArray(int depth) {
        TableList list;
        while (!Accept("]")) {
            if (Accept(",")) {
                continue;
            }
            std::optional<TableValue> value = ReadValue(depth);
            if (!value) {
                return std::nullopt;
            }
            list.push_back(std::move(*value));
        }
        return list;
    }

    std::optional<std::string> ReadString() {
        if (!Accept("\"")) {
            return std::nullopt;
        }
        std::string text;
        while (!m_rest.empty()) {
            text += Take(m_rest.find_first_of("\"\\"));
            const std::string_view mark = Take(1);
            if (mark == "\"") {
                return text;
            }
            // The mark is a backslash, or empty at the end of the text. In the latter case nothing
            // is added and the loop ends without a closing quote, which is a failure.
            text += ReadEscape();
        }
        return std::nullopt;
    }

    /// What follows a backslash. An unknown escape stands for nothing.
    std::string ReadEscape() {
        // The two strings pair up by index and must keep the same order: "n" is at 5 in the first,
        // and the line feed at 5 in the second.
        constexpr std::string_view ESCAPE_LETTERS = "\"/\\bfnrt";
        constexpr std::string_view ESCAPED = "\"/\\\b\f\n\r\t";
        const std::string_view letter = Take(1);
        if (letter == "u") {
            return fmt::format("&#x{};", Take(4));
        }
        const std::size_t index = ESCAPE_LETTERS.find_first_of(letter);
        return index == std::string_view::npos ? "" : std::string(1, ESCAPED[index]);
    }

    // Takes the whole run of number characters first, so "1-2" fails instead of reading as 1.
    std::optional<double> ReadNumber() { return ToNumber<double>(Take(m_rest.find_first_not_of("0123456789+-.eE"))); }

    TableValue ReadTuple() {
        const std::string_view text = Take(m_rest.find(')'));
        if (!Accept(")")) {
            throw FormatError("A tuple has no closing parenthesis");
        }
        return Tuple(text).ToValue();
    }

    std::optional<TableValue> ReadWord() {
        if (Accept("true")) {
            return TableValue(true);
        }
        if (Accept("false")) {
            return TableValue(false);
        }
        if (Accept("null")) {
            // A present optional with an empty value: null is a successful read, unlike the
            // nullopt below.
            return TableValue();
        }
        // A closing mark or separator where a value should be fails without a log line.
        if (!m_rest.empty() && m_rest.find_first_of("}]):,") != 0) {
            Log::Info("noToken{}", m_rest.front());
        }
        return std::nullopt;
    }

    std::string_view m_rest;
};

} // namespace

Decoded Decode(std::string_view text) {
    Reader reader(text);
    if (std::optional<TableValue> value = reader.ReadValue(0)) {
        return {std::move(*value), std::nullopt};
    }
    return {TableValue(), text.size() - reader.RemainingLength()};
}

std::string ErrorSnippet(std::string_view text, std::size_t errorIndex) {
    // Index 20 gives the characters 15 to 35. The inner min stops the unsigned subtraction from
    // wrapping for an index below 5, and the outer one keeps substr from throwing when the index
    // is past the end.
    const std::size_t first = std::min(errorIndex - std::min(errorIndex, SNIPPET_BEFORE), text.size());
    return std::string(text.substr(first, errorIndex + SNIPPET_AFTER + 1 - first));
}

} // namespace TQ_GameplayFramework::JsonNotation
