#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include <fmt/core.h>

#include "engine/core/Json.h"
#include "engine/core/Text.h"

namespace {

/// Text from outside may nest without end, and every walk over a value is recursive.
constexpr std::size_t kMaxDepth = 100;
/// Up to this many keys, an object is searched for repeats key by key; above it, through a table.
constexpr std::size_t kFewKeys = 16;

constexpr std::string_view kReplacement = "\uFFFD";
/// Which RFC 8259 lets a reader skip, and which editors on some systems put before the text.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// A fault in the text itself, met where a value of a charged member was being read: it costs that member.
struct Slip : ContentError {
    using ContentError::ContentError;
};

/// One pass over the text. What is wrong with a value in itself is a flaw: it throws, unless the reader takes what it
/// can, which it can only where a value of the outermost object holds the flaw; that key then pays for it.
class Parser {
public:
    Parser(std::string_view text, std::vector<Json::Flaw>* flaws, std::size_t chargedDepth = 1)
        : m_text(text), m_flaws(flaws), m_chargedDepth(chargedDepth) {}

    Json Document() {
        if (m_text.starts_with(kByteOrderMark))
            m_at = kByteOrderMark.size();
        SkipSpace();
        const std::size_t start = m_at;
        const std::size_t flawsBefore = m_flaws ? m_flaws->size() : 0;
        Json document;
        try {
            // Where the reader takes what it can, a text that starts with a key is an object whose opening brace is
            // missing.
            document = m_flaws && IsKeyOnLine() ? Members(1) : Value(0);
            // A value in itself before more text, such as a quote, a figure or a word, is a mark before the brace.
            if (m_flaws && !document.IsObject()) {
                SkipSpace();
                if (m_at < m_text.size())
                    Fail("unexpected text after the value");
            }
        } catch (const ContentError&) {
            // A slip in place of the opening brace or before it, such as a bracket or a letter, costs nothing: the
            // object is read again from its first brace or key, and what came before is told unless it is a bracket.
            const std::optional<std::size_t> first = m_flaws ? FirstMemberAfter(start) : std::nullopt;
            if (!first)
                throw;
            m_flaws->resize(flawsBefore);
            *this = Parser(m_text, m_flaws, m_chargedDepth);
            std::string before(m_text.substr(start, *first - start));
            for (std::size_t mark; (mark = before.find(kByteOrderMark)) != std::string::npos;)
                before.erase(mark, kByteOrderMark.size());
            if (before.find_first_not_of(" \t\r\n{[(") != std::string::npos)
                m_flaws->push_back({NameAt(start), "comes before the first member", true});
            m_at = *first;
            document = Peek('{') ? Object(1) : Members(1);
        }
        SkipSpace();
        if (m_at < m_text.size())
            Fail("unexpected text after the value");
        return document;
    }

private:
    Json Value(std::size_t depth) {
        if (m_at >= m_text.size())
            Fail("the text ends where a value was expected");
        const char letter = m_text[m_at];
        if ((letter == '{' || letter == '[') && depth >= kMaxDepth) {
            Flawed("is nested too deeply", true);
            SkipNested();
            return {};
        }
        if (letter == '{')
            return Object(depth + 1);
        if (letter == '[')
            return Array(depth + 1);
        if (letter == '"')
            return Text();
        if (letter == '-' || (letter >= '0' && letter <= '9'))
            return Number();
        for (const auto& [word, value] :
             {std::pair<std::string_view, Json>{"true", true}, {"false", false}, {"null", {}}})
            if (m_text.substr(m_at, word.size()) == word) {
                m_at += word.size();
                return value;
            }
        const std::size_t wordEnd = std::min(m_text.find_first_of(",:]}\" \t\r\n", m_at), m_text.size());
        if (wordEnd > m_at)
            Fail(fmt::format("is {:.40}, which is no JSON value", m_text.substr(m_at, wordEnd - m_at)));
        Fail("expected a value");
    }

    Json Object(std::size_t depth) {
        ++m_at;
        return Members(depth);
    }

    /// An object's members, from past its opening brace.
    Json Members(std::size_t depth) {
        Json::Members members;
        std::unordered_map<std::string, std::size_t> places; // filled only once there are many keys
        SkipSpace();
        if (Take('}') && !IsBraceTooMany(depth))
            return members;
        do
            ReadMembers(depth, members, places);
        while (IsBraceTooMany(depth));
        return members;
    }

    /// To the end of the object, past its closing brace.
    void ReadMembers(std::size_t depth, Json::Members& members, std::unordered_map<std::string, std::size_t>& places) {
        do {
            SkipSpace();
            // A comma before the end, or one too many, costs nothing, where the reader takes what it can.
            while (m_flaws && (Take(',') || IsStrayMark(depth)))
                SkipSpace();
            if (m_flaws && Take('}'))
                return;
            // Of the innermost objects charged, whose members hold no objects of their own, a line that starts with a
            // key of an object is a member of the object around: this one's closing brace was left out.
            if (m_flaws && depth > 1 && depth == m_chargedDepth && IsObjectOnALineOfItsOwn(m_at))
                return;
            // A member where flaws are charged takes them from what is outside it, and gives none of its own there.
            const bool isCharged = m_flaws && depth <= m_chargedDepth;
            std::optional<Json::Flaw> outerFlaw;
            const bool isInOuterMember = m_isInMember;
            const std::size_t pathLength = m_path.size();
            const std::size_t memberStart = m_at;
            const std::size_t flawsBefore = m_flaws ? m_flaws->size() : 0;
            if (isCharged) {
                outerFlaw = std::exchange(m_flaw, std::nullopt);
                m_isInMember = true;
            }
            std::string key;
            Json value;
            std::optional<Json::Flaw> flaw;
            try {
                if (m_at >= m_text.size() || m_text[m_at] != '"')
                    Fail("expected a key in quotes");
                key = Text();
                SkipSpace();
                if (!Take(':'))
                    Fail("expected ':' after the key");
                SkipSpace();
                if (isCharged)
                    m_path.push_back(key);
                const std::size_t valueStart = m_at;
                value = Value(depth);
                // A quote typed into a text, unescaped, ends it before the end that its line gives it: it is read as a
                // quote, and the text goes on to that end.
                if (const std::optional<std::size_t> end =
                        isCharged && value.IsString() ? TrueEndOfText(valueStart) : std::nullopt) {
                    m_at = valueStart;
                    value = Text(*end);
                    Flawed("holds a quote that is not escaped; it is read as a quote", false);
                }
                if (isCharged)
                    m_path.pop_back();
                const std::size_t valueEnd = m_at;
                SkipSpace();
                // Of the innermost objects charged, whose members hold no objects of their own, an object or an array
                // that the end of the text closes, with lines in it that start with a key, was left open by a slip, and
                // took the members after it.
                if (depth == m_chargedDepth && m_flaws && (m_isCutOff || m_at >= m_text.size()) &&
                    (value.IsObject() || value.IsArray()) && IsOpenToAKeyLine(memberStart)) {
                    m_isCutOff = false;
                    Fail("is not closed");
                }
                // A comma left out between two members costs nothing either, nor a stray mark on a line after the
                // value's; one on the value's own line may be what is left of the value.
                while (isCharged && !m_isCutOff &&
                       m_text.substr(valueEnd, m_at - valueEnd).find('\n') != std::string_view::npos &&
                       IsStrayMark(depth))
                    SkipSpace();
                if (isCharged && !m_isCutOff && m_at < m_text.size() && m_text[m_at] != ',' && m_text[m_at] != '}' &&
                    m_text[m_at] != '"')
                    Fail("expected ',' or '}'");
            } catch (const Slip& slip) {
                if (!isCharged)
                    throw;
                m_path.resize(pathLength);
                if (key.empty())
                    key = NameAt(memberStart);
                flaw = Json::Flaw{{}, slip.what(), true};
                for (const std::string& lost : SkipToNextMember(memberStart, depth == m_chargedDepth)) {
                    m_flaws->push_back(
                        {PathTo(lost), fmt::format("is lost with {}, whose slip runs into it", key), true});
                    m_leftOut.insert(m_flaws->back().key);
                }
            }
            if (isCharged) {
                const std::optional<Json::Flaw> inner = std::exchange(m_flaw, std::move(outerFlaw));
                if (!flaw)
                    flaw = inner;
                m_isInMember = isInOuterMember;
            }
            if (flaw) {
                m_flaws->push_back({PathTo(key), std::move(flaw->why), flaw->isLeftOut});
                if (flaw->isLeftOut) {
                    m_leftOut.insert(m_flaws->back().key);
                    continue;
                }
            }
            // A key given again, whose earlier value was read or lost to a slip, is told as given twice: its later
            // value is read as it was written, and what was told of an earlier one, or of what it held, is not told:
            // a reader that holds a part told as mended against it would set aside the later value.
            const std::optional<std::size_t> first = PlaceOf(members, places, key);
            const bool wasLeftOut = isCharged && !m_leftOut.empty() && m_leftOut.erase(PathTo(key)) > 0;
            if (isCharged && (first || wasLeftOut)) {
                const std::string path = PathTo(key);
                const auto isOfEarlier = [&](const std::string& told) {
                    return told == path || told.starts_with(path + '/');
                };
                std::erase_if(m_leftOut, isOfEarlier);
                m_flaws->erase(std::remove_if(m_flaws->begin(), m_flaws->begin() + flawsBefore,
                                              [&](const Json::Flaw& told) { return isOfEarlier(told.key); }),
                               m_flaws->begin() + flawsBefore);
                m_flaws->push_back({path, "is given more than once, and only the last is read", false, true});
            }
            if (first) {
                // A key keeps its first place and takes its last value, as a lookup by key would give, and as an
                // editor who adds a line at the end means.
                members[*first].second = std::move(value);
                continue;
            }
            members.emplace_back(std::move(key), std::move(value));
            if (members.size() == kFewKeys)
                for (std::size_t index = 0; index < members.size(); ++index)
                    places.emplace(members[index].first, index);
            else if (members.size() > kFewKeys)
                places.emplace(members.back().first, members.size() - 1);
        } while (!m_isCutOff && (Take(',') || (m_flaws && depth <= m_chargedDepth && Peek('"'))));
        // A text that ends where an object would close closes it, and what is open around it.
        if (m_flaws && !m_isCutOff && m_at >= m_text.size())
            m_isCutOff = true;
        if (!m_isCutOff && !Take('}'))
            Fail("expected ',' or '}'");
    }

    /// A mark that can never stand where a key should, which a slip of the hand leaves there: true, past it, where it
    /// costs nothing. An opening bracket there is only one too many in the outermost object, whose end a brace too many
    /// cannot take for another's.
    bool IsStrayMark(std::size_t depth) {
        if (depth > m_chargedDepth || m_at >= m_text.size())
            return false;
        const char letter = m_text[m_at];
        if (std::string_view("]:\\;").find(letter) == std::string_view::npos &&
            !(depth == 1 && (letter == '{' || letter == '[')))
            return false;
        ++m_at;
        return true;
    }

    /// A brace too many in the outermost object, and what an editor leaves after its end, cost nothing either, where
    /// the reader takes what it can: true, at the next key and its ':' after it, when there is one; otherwise the rest
    /// is passed over.
    bool IsBraceTooMany(std::size_t depth) {
        if (!m_flaws || depth != 1 || m_isCutOff)
            return false;
        SkipSpace();
        const std::size_t end = m_at;
        for (std::size_t quote = m_text.find('"', m_at); quote != std::string_view::npos;
             quote = m_text.find('"', quote + 1)) {
            m_at = quote;
            if (IsKeyOnLine())
                return true;
        }
        // What is left holds no member; it is told where it is more than brackets and commas, so that it is copied
        // before the next save leaves it out.
        const std::size_t rest = m_text.find_first_not_of(" \t\r\n,;:]}", end);
        if (rest != std::string_view::npos)
            m_flaws->push_back({NameAt(rest), "follows the end of the text", true});
        m_at = m_text.size();
        return false;
    }

    /// Past a member that holds a slip, from where it starts: to the comma after it, or to the end of its object, or
    /// to the end of the text, which then closes every object that is open. One who edits a file by hand keeps a member
    /// to a line: where a line starts with a key, the next member starts there, unless an object is open there that
    /// may be the member's own value. A text still open at the end of its line, or an array still open there, was
    /// never closed, and so was an object in the innermost objects charged, whose members hold no objects of their own.
    /// Without that, a quote left out would turn every text after it inside out, and cost all that follows. On the
    /// member's own line, the next key of its object outside a text starts the next member too. Gives the keys of its
    /// object that the skip passed over, where a quote left out made the opening quote of one the end of a text: they
    /// are lost with the member, and told.
    std::vector<std::string> SkipToNextMember(std::size_t from, bool isInnermost) {
        m_at = from;
        std::vector<char> open;
        std::vector<std::string> passedOver;
        bool isTextOpen = false;
        // Whether a key met here is one of the object's own, not one of an object that may be the member's value.
        const auto isOfItsObject = [&] { return isInnermost || open.empty() || open.back() == '['; };
        while (m_at < m_text.size()) {
            const char letter = m_text[m_at];
            if (letter == '\n') {
                ++m_at;
                if ((isTextOpen || isOfItsObject()) && IsKeyOnLine())
                    return passedOver;
                isTextOpen = false;
                continue;
            }
            if (letter == '"') {
                if (isOfItsObject() && m_at != from && IsKeyOnLine())
                    return passedOver;
                for (++m_at; m_at < m_text.size() && m_text[m_at] != '"' && m_text[m_at] != '\n'; ++m_at)
                    m_at += m_text[m_at] == '\\' && m_at + 1 < m_text.size() && m_text[m_at + 1] != '\n';
                isTextOpen = m_at >= m_text.size() || m_text[m_at] == '\n';
                if (isOfItsObject() && !isTextOpen)
                    if (const std::optional<std::string> key = KeyAt(m_at))
                        passedOver.push_back(*key);
                m_at += !isTextOpen;
                continue;
            }
            if (open.empty() && (letter == ',' || letter == '}'))
                return passedOver;
            if (letter == '[' || letter == '{')
                open.push_back(letter);
            else if ((letter == ']' || letter == '}') && !open.empty())
                open.pop_back();
            ++m_at;
        }
        m_at = m_text.size();
        m_isCutOff = true;
        return passedOver;
    }

    /// Whether the member at `at` starts a line, and its value is an object.
    bool IsObjectOnALineOfItsOwn(std::size_t at) const {
        const std::size_t lineStart = m_text.find_last_not_of(" \t", at == 0 ? 0 : at - 1);
        if (at > 0 && lineStart != std::string_view::npos && m_text[lineStart] != '\n')
            return false;
        if (at >= m_text.size() || m_text[at] != '"')
            return false;
        std::size_t end = at + 1;
        while (end < m_text.size() && m_text[end] != '"' && m_text[end] != '\n')
            end += m_text[end] == '\\' ? 2 : 1;
        if (end >= m_text.size() || m_text[end] != '"')
            return false;
        const std::size_t colon = m_text.find_first_not_of(" \t", end + 1);
        if (colon == std::string_view::npos || m_text[colon] != ':')
            return false;
        const std::size_t value = m_text.find_first_not_of(" \t", colon + 1);
        return value != std::string_view::npos && m_text[value] == '{';
    }

    /// Whether the skip past a member that starts at `from` would end at a line that starts with a key.
    bool IsOpenToAKeyLine(std::size_t from) {
        const std::size_t at = m_at;
        const bool wasCutOff = std::exchange(m_isCutOff, false);
        SkipToNextMember(from, true);
        const bool isOpen = !m_isCutOff;
        m_at = at;
        m_isCutOff = wasCutOff;
        return isOpen;
    }

    /// Where, after `start`, the first opening brace or key is.
    std::optional<std::size_t> FirstMemberAfter(std::size_t start) const {
        for (std::size_t at = start + 1; at < m_text.size(); ++at)
            if (m_text[at] == '{' || KeyAt(at))
                return at;
        return std::nullopt;
    }

    /// True, at the key, where what follows on the line, past white space, is a key and its ':'.
    bool IsKeyOnLine() {
        const std::size_t at = m_text.find_first_not_of(" \t\r", m_at);
        if (at == std::string_view::npos || !KeyAt(at))
            return false;
        m_at = at;
        return true;
    }

    /// The name of the key whose opening quote is at `at`, where a ':' follows it on its line.
    std::optional<std::string> KeyAt(std::size_t at) const {
        if (at >= m_text.size() || m_text[at] != '"')
            return std::nullopt;
        const std::size_t key = at;
        for (++at; at < m_text.size() && m_text[at] != '"' && m_text[at] != '\n'; ++at)
            at += m_text[at] == '\\';
        if (at >= m_text.size() || m_text[at] != '"')
            return std::nullopt;
        const std::size_t colon = m_text.find_first_not_of(" \t", at + 1);
        if (colon == std::string_view::npos || m_text[colon] != ':')
            return std::nullopt;
        return NameAt(key);
    }

    /// A name for a member whose key could not be read: what the text holds there.
    std::string NameAt(std::size_t from) const {
        const std::string_view rest = m_text.substr(from, 40);
        std::string name(rest.substr(0, std::min(rest.find_first_of(":,}\n"), rest.size())));
        std::erase(name, '"');
        return EncodeUtf8(DecodeUtf8(std::string(Trim(name))));
    }

    bool Peek(char letter) const { return m_at < m_text.size() && m_text[m_at] == letter; }

    static std::optional<std::size_t> PlaceOf(const Json::Members& members,
                                              const std::unordered_map<std::string, std::size_t>& places,
                                              const std::string& key) {
        if (members.size() >= kFewKeys) {
            const auto found = places.find(key);
            return found == places.end() ? std::nullopt : std::optional(found->second);
        }
        for (std::size_t index = 0; index < members.size(); ++index)
            if (members[index].first == key)
                return index;
        return std::nullopt;
    }

    Json Array(std::size_t depth) {
        ++m_at;
        Json::Array items;
        SkipSpace();
        if (Take(']'))
            return items;
        do {
            SkipSpace();
            if (m_flaws && Take(']'))
                return items;
            items.push_back(Value(depth));
            SkipSpace();
        } while (Take(','));
        if (!Take(']'))
            Fail("expected ',' or ']'");
        return items;
    }

    /// Where a text that starts at `start` and has just been read ends on its line, where a quote in it ended it
    /// before: the first quote after it on the line that what ends a member follows, a ',', a '}', a ']' or the line's
    /// end. None where the text ended there already, or where a key follows it, whose comma was left out, or where
    /// the quote that ended it, or one on the way, starts a key; nor where the text is itself a key, which a value left
    /// out put where the value was: that member is the next one, not the text of this one.
    std::optional<std::size_t> TrueEndOfText(std::size_t start) const {
        const auto endsAMember = [this](std::size_t after) {
            const std::size_t next = m_text.find_first_not_of(" \t", after);
            return next == std::string_view::npos ||
                   std::string_view(",}]\r\n").find(m_text[next]) != std::string_view::npos ||
                   m_text.substr(next, 2) == "//" || m_text.substr(next, 2) == "/*";
        };
        // The text's own end is looked at first, as it is nearly always where the text ends.
        if (m_at == 0 || m_at > m_text.size() || endsAMember(m_at) || m_text[start] != '"' ||
            m_text.substr(start, m_at - start).find('\n') != std::string_view::npos || KeyAt(start) ||
            KeyAt(m_at - 1) || KeyAt(m_text.find_first_not_of(" \t", m_at)))
            return std::nullopt;
        // No quote on the way may start a key: that one is another member's, which the text must not take.
        for (std::size_t at = m_at; at < m_text.size() && m_text[at] != '\n' && !KeyAt(at); ++at) {
            if (m_text[at] == '\\')
                ++at;
            else if (m_text[at] == '"' && endsAMember(at + 1))
                return at;
        }
        return std::nullopt;
    }

    /// The text in quotes at the place, unescaped; with an `end`, the quotes before it are read as quotes.
    std::string Text(std::size_t end = std::string_view::npos) {
        ++m_at;
        std::string text;
        while (true) {
            if (m_at >= m_text.size())
                Fail("a text is not closed");
            const char letter = m_text[m_at];
            if (letter == '"' && (end == std::string_view::npos || m_at == end)) {
                ++m_at;
                return text;
            }
            if (letter == '\\') {
                Escape(text);
            } else if (static_cast<unsigned char>(letter) < 0x20) {
                // What an editor may leave in a text is taken as it is, where the reader takes what it can.
                if (!m_flaws)
                    Fail("a control character is in a text");
                AddCharacter(text, static_cast<unsigned char>(letter));
                ++m_at;
            } else if (static_cast<unsigned char>(letter) < 0x80) {
                text += letter;
                ++m_at;
            } else {
                const std::size_t start = m_at;
                const char32_t codePoint = NextCodePoint(m_text, m_at);
                const std::string encoded = EncodeUtf8(std::u32string(1, codePoint));
                if (encoded != m_text.substr(start, m_at - start))
                    Flawed("holds bytes that are no UTF-8 text; they read as U+FFFD", false);
                text += encoded;
            }
        }
    }

    void Escape(std::string& text) {
        constexpr std::string_view kEscaped = "\"\\/bfnrt";
        constexpr std::string_view kMeant = "\"\\/\b\f\n\r\t";
        const char letter = m_at + 1 < m_text.size() ? m_text[m_at + 1] : '\0';
        m_at += 2;
        if (const std::size_t known = kEscaped.find(letter); letter != '\0' && known != std::string_view::npos) {
            text += kMeant[known];
            return;
        }
        if (letter != 'u') {
            Flawed(fmt::format("holds the unknown escape \\{}; it reads as U+FFFD", letter), false);
            text += kReplacement;
            return;
        }
        std::optional<char32_t> codePoint = Hex();
        if (codePoint && *codePoint >= 0xD800 && *codePoint < 0xDC00 && m_text.substr(m_at, 2) == "\\u") {
            const std::size_t second = m_at;
            m_at += 2;
            const std::optional<char32_t> low = Hex();
            if (low && *low >= 0xDC00 && *low < 0xE000)
                codePoint = 0x10000 + ((*codePoint - 0xD800) << 10) + (*low - 0xDC00);
            else
                m_at = second;
        }
        if (!codePoint || (*codePoint >= 0xD800 && *codePoint < 0xE000)) {
            Flawed("holds an escape that is no character, such as half of a surrogate pair; it reads as U+FFFD", false);
            codePoint = 0xFFFD;
        }
        AddCharacter(text, *codePoint);
    }

    /// U+0000 is a character of JSON, but what reads a text of the outermost object, as XML does, may end the text
    /// there: where the reader takes what it can, it is a flaw.
    void AddCharacter(std::string& text, char32_t codePoint) {
        if (codePoint == 0 && m_flaws) {
            Flawed("holds U+0000, which a text may not hold; it reads as U+FFFD", false);
            codePoint = 0xFFFD;
        }
        text += EncodeUtf8(std::u32string(1, codePoint));
    }

    /// Four hexadecimal digits; nothing, past what there was of them, where there are fewer.
    std::optional<char32_t> Hex() {
        char32_t value = 0;
        for (int digit = 0; digit < 4; ++digit, ++m_at) {
            const char letter = m_at < m_text.size() ? m_text[m_at] : '\0';
            const int number = letter >= '0' && letter <= '9'   ? letter - '0'
                               : letter >= 'a' && letter <= 'f' ? letter - 'a' + 10
                               : letter >= 'A' && letter <= 'F' ? letter - 'A' + 10
                                                                : -1;
            if (number < 0)
                return std::nullopt;
            value = value * 16 + static_cast<char32_t>(number);
        }
        return value;
    }

    Json Number() {
        const std::size_t start = m_at;
        const auto digits = [this] {
            const std::size_t first = m_at;
            while (m_at < m_text.size() && m_text[m_at] >= '0' && m_text[m_at] <= '9')
                ++m_at;
            return m_at - first;
        };
        Take('-');
        const bool isLeadingZero = m_at < m_text.size() && m_text[m_at] == '0';
        bool isWellFormed = digits() > 0 && !(isLeadingZero && m_at - start > 1 + (m_text[start] == '-'));
        bool isWhole = true;
        if (Take('.')) {
            isWhole = false;
            isWellFormed &= digits() > 0;
        }
        if (Take('e') || Take('E')) {
            isWhole = false;
            Take('+') || Take('-');
            isWellFormed &= digits() > 0;
        }
        // A misspelt number is read to its end, so that what follows it is read as it was meant.
        const std::size_t end = std::min(m_text.find_first_not_of("0123456789+-.eE", m_at), m_text.size());
        isWellFormed &= end == m_at;
        m_at = end;
        const std::string_view literal = m_text.substr(start, end - start);
        if (!isWellFormed) {
            Flawed(fmt::format("is {:.40}, which is no number", literal), true);
            return {};
        }
        // A text that ends in a number, before the end of its line, may have been cut inside it: 1200 cut to 1 is no
        // value to go on with.
        if (m_flaws && m_isInMember && m_text.find_first_not_of(" \t\r", end) == std::string_view::npos) {
            Flawed(fmt::format("is {:.40} where the text ends, and may have been cut", literal), true);
            return {};
        }
        const char* first = literal.data();
        const char* last = first + literal.size();
        if (isWhole) {
            if (std::int64_t whole = 0; std::from_chars(first, last, whole).ec == std::errc{})
                return whole;
        }
        double number = 0.0;
        if (std::from_chars(first, last, number).ec == std::errc{})
            return number;
        // Beyond what a double holds: a value too small to tell from zero is zero, one too large is no number.
        long double wide = 0.0L;
        const bool isRead = std::from_chars(first, last, wide).ec == std::errc{};
        const bool isTiny =
            isRead ? std::isfinite(static_cast<double>(wide)) : Contains(literal, "e-") || Contains(literal, "E-");
        if (!isTiny) {
            Flawed(fmt::format("is {:.40}, beyond what a number can hold", literal), true);
            return {};
        }
        return std::signbit(wide) || literal.starts_with('-') ? -0.0 : 0.0;
    }

    /// Past a value too deeply nested to be read, without reading it.
    void SkipNested() {
        std::size_t open = 0;
        do {
            SkipSpace();
            if (m_at >= m_text.size())
                Fail("the text ends inside a value");
            const char letter = m_text[m_at];
            if (letter == '"') {
                for (++m_at; m_at < m_text.size() && m_text[m_at] != '"'; ++m_at)
                    m_at += m_text[m_at] == '\\';
                ++m_at;
                continue;
            }
            open += letter == '[' || letter == '{';
            open -= (letter == ']' || letter == '}') && open > 0;
            ++m_at;
        } while (open > 0);
    }

    /// White space and comments.
    void SkipSpace() {
        while (m_at < m_text.size()) {
            const char letter = m_text[m_at];
            if (letter == ' ' || letter == '\t' || letter == '\n' || letter == '\r') {
                ++m_at;
            } else if (m_text.substr(m_at, 2) == "//") {
                m_at = std::min(m_text.find('\n', m_at), m_text.size());
            } else if (m_text.substr(m_at, 2) == "/*") {
                const std::size_t end = m_text.find("*/", m_at + 2);
                if (end == std::string_view::npos)
                    Fail("a comment is not closed");
                m_at = end + 2;
            } else {
                return;
            }
        }
    }

    bool Take(char letter) {
        if (m_at >= m_text.size() || m_text[m_at] != letter)
            return false;
        ++m_at;
        return true;
    }

    /// A flaw in the value being read: a left-out one costs the whole value, another costs the bytes that it names.
    void Flawed(std::string why, bool isLeftOut) {
        if (!m_isInMember)
            Fail(why);
        if (!m_flaw)
            m_flaw = Json::Flaw{{}, std::move(why), isLeftOut};
        else
            m_flaw->isLeftOut |= isLeftOut;
    }

    std::string PathTo(const std::string& key) const {
        std::string path;
        for (const std::string& outer : m_path)
            path += outer + '/';
        return path + key;
    }

    /// The lines are counted on from the last place counted, and only up to the slip, so that neither a text with a
    /// slip on each of its lines nor a line with many slips is searched again for each.
    [[noreturn]] void Fail(std::string_view what) {
        const std::size_t at = std::min(m_at, m_text.size());
        if (at < m_counted.at)
            m_counted = {};
        const std::string_view counted = m_text.substr(0, at);
        for (std::size_t end = counted.find('\n', m_counted.at); end != std::string_view::npos;
             end = counted.find('\n', end + 1))
            m_counted = {end + 1, m_counted.line + 1, end + 1};
        m_counted.at = at;
        const std::string message =
            fmt::format("{} at line {}, column {}", what, m_counted.line, at - m_counted.lineStart + 1);
        if (m_flaws && m_isInMember)
            throw Slip(message);
        throw ContentError(message);
    }

    std::string_view m_text;
    std::size_t m_at = 0;
    struct {
        std::size_t at = 0;        ///< up to where the lines are counted
        std::size_t line = 1;      ///< that place's
        std::size_t lineStart = 0; ///< where that line starts
    } m_counted;
    std::vector<Json::Flaw>* m_flaws; ///< none when any flaw throws
    std::size_t m_chargedDepth;       ///< the objects, from the outermost in, whose members flaws are charged to
    std::vector<std::string> m_path;  ///< the keys of the charged members that are being read
    std::unordered_set<std::string> m_leftOut; ///< the paths of the charged members that a slip cost, until given again
    bool m_isInMember = false;                 ///< in a charged member, where a flaw may be taken
    std::optional<Json::Flaw> m_flaw;          ///< the first in the innermost such member
    bool m_isCutOff = false;                   ///< the text ended inside a charged member, which closes what is open
};

} // namespace

Json Json::Parse(std::string_view text) {
    return Parser(text, nullptr).Document();
}

Json Json::ReadWhatItCan(std::string_view text, std::vector<Flaw>& flaws, std::size_t depth) {
    const std::size_t before = flaws.size();
    Json document = Parser(text, &flaws, depth).Document();
    // A text of which every member was lost holds nothing that can be found: it is damaged as a whole.
    if (document.IsObject() && document.Entries().empty() && flaws.size() > before) {
        const std::string why = flaws[before].why;
        flaws.resize(before);
        throw ContentError(fmt::format("nothing in it can be read: {}", why));
    }
    return document;
}
