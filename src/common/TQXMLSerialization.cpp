#include "common/TQXMLSerialization.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include <pugixml.hpp>

#include "engine/core/Guid.h"
#include "engine/core/Text.h"

namespace TQ_GameplayFramework::Support {
namespace {

using Kind = ValueType::Kind;

constexpr char32_t kBeyondUnicode = 0x110000;

/// Line ends and texts of only white space must come back as they were written. References are left to Unescaped.
constexpr unsigned kParseOptions =
    (pugi::parse_default | pugi::parse_ws_pcdata_single) & ~(pugi::parse_eol | pugi::parse_escapes);

[[noreturn]] void ThrowUnsupported() {
    throw ContentError("a value of this kind has no XML form");
}

bool IsGuid(const ValueType& type) {
    return &type == &ValueTypeOf<Guid>();
}

std::string EntryName(const ValueType& type) {
    if (IsGuid(type))
        return "guid";
    switch (type.kind) {
    case Kind::Bool: return "boolean";
    case Kind::Int: return "int";
    case Kind::Long: return "long";
    case Kind::Float: return "float";
    case Kind::Double: return "double";
    case Kind::String: return "string";
    case Kind::Record: return std::string(type.record().ShortName());
    case Kind::Optional: return EntryName(*type.element);
    default: return "item";
    }
}

std::string ScalarText(ValueRef value) {
    if (IsGuid(*value.type))
        return value.As<Guid>().ToString();
    switch (value.type->kind) {
    case Kind::Bool: return value.As<bool>() ? "true" : "false";
    case Kind::Int: return fmt::format("{}", value.As<int>());
    case Kind::Long: return fmt::format("{}", value.As<std::int64_t>());
    case Kind::Float: return fmt::format("{}", value.As<float>());
    case Kind::Double: return fmt::format("{}", value.As<double>());
    case Kind::String: return value.As<std::string>();
    case Kind::Enum: {
        std::string name = value.type->EnumText(value.As<int>());
        if (!value.type->EnumValue(name))
            throw ContentError("the enumeration has no value " + name);
        return name;
    }
    default: ThrowUnsupported();
    }
}

/// pugixml would write a text only up to its first NUL, and silently drop the rest.
std::string WritableText(ValueRef value) {
    std::string text = ScalarText(value);
    if (text.find('\0') != std::string::npos)
        throw ContentError("a text that holds the character 0 has no XML form");
    return text;
}

void WriteFields(pugi::xml_node element, RecordRef record);

void WriteValue(pugi::xml_node parent, const std::string& name, ValueRef value) {
    if (value.type->kind == Kind::Optional) {
        if (value.Size() > 0)
            WriteValue(parent, name, value.At(0));
        return;
    }

    pugi::xml_node element = parent.append_child(name.c_str());
    if (value.type->kind == Kind::Record) {
        WriteFields(element, {&value.type->record(), value.data});
    } else if (value.type->kind == Kind::List) {
        const std::string entryName = EntryName(*value.type->element);
        for (std::size_t index = 0; index < value.Size(); ++index)
            WriteValue(element, entryName, value.At(index));
    } else if (const std::string text = WritableText(value); !text.empty()) {
        element.text().set(text.c_str());
    }
}

void WriteFields(pugi::xml_node element, RecordRef record) {
    for (const Field& field : record.type->Fields())
        AtPlace(field.name, [&] { WriteValue(element, std::string(field.name), field.Of(record.data)); });
}

std::optional<bool> ParseBool(std::string_view text) {
    if (text == "true" || text == "1")
        return true;
    if (text == "false" || text == "0")
        return false;
    return std::nullopt;
}

/// The character that a reference such as "#38" or "#x26" (the text between '&' and ';') stands for; one beyond
/// Unicode for digits beyond 32 bits.
std::optional<char32_t> NumberedCharacter(std::string_view reference) {
    if (!reference.starts_with('#'))
        return std::nullopt;
    const bool isHex = reference.starts_with("#x");
    const std::string_view digits = reference.substr(isHex ? 2 : 1);
    std::uint32_t code = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code, isHex ? 16 : 10);
    if (digits.empty() || end != digits.data() + digits.size())
        return std::nullopt;
    if (error == std::errc::result_out_of_range)
        return kBeyondUnicode;
    return error == std::errc() ? std::optional(static_cast<char32_t>(code)) : std::nullopt;
}

/// Character data with its references turned into characters. pugixml would turn "&#0;" into a NUL that ends the
/// text, so "SNOW&#0;FOX" would read as "SNOW"; here a reference to a character that no text can hold reads as U+FFFD,
/// as the career's reader reads an escape that is no character, and sets `replaced`; without `replaced`, as a strict
/// reading, it is refused. What is no reference keeps its '&', as pugixml does.
std::string Unescaped(std::string_view raw, bool* replaced) {
    static constexpr std::pair<std::string_view, char> kNamed[] = {
        {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"apos", '\''}, {"quot", '"'}};
    std::string text;
    std::size_t from = 0;
    for (std::size_t amp = raw.find('&'); amp != std::string_view::npos; amp = raw.find('&', from)) {
        text += raw.substr(from, amp - from);
        const std::size_t end = raw.find(';', amp);
        const std::string_view reference = raw.substr(amp + 1, end == std::string_view::npos ? 0 : end - amp - 1);
        const auto named = std::ranges::find(kNamed, reference, &std::pair<std::string_view, char>::first);
        if (named != std::end(kNamed)) {
            text += named->second;
        } else if (const std::optional<char32_t> code = NumberedCharacter(reference)) {
            const bool isCharacter = *code != 0 && *code < kBeyondUnicode && (*code < 0xD800 || *code > 0xDFFF);
            if (!isCharacter && !replaced)
                throw ContentError(fmt::format("\"&{};\" stands for no character that a text can hold", reference));
            if (!isCharacter)
                *replaced = true;
            text += EncodeUtf8(std::u32string(1, isCharacter ? *code : U'\uFFFD'));
        } else {
            text += '&';
            from = amp + 1;
            continue;
        }
        from = end + 1;
    }
    text += raw.substr(from);
    return text;
}

/// The whole text of an element, which may come in parts, some of them CDATA sections that are taken as they stand.
/// `replaced` as for Unescaped.
std::string TextOf(pugi::xml_node element, bool* replaced) {
    std::string text;
    for (const pugi::xml_node part : element.children()) {
        if (part.type() == pugi::node_cdata)
            text += part.value();
        else if (part.type() == pugi::node_pcdata)
            text += Unescaped(part.value(), replaced);
    }
    return text;
}

[[noreturn]] void ThrowInvalid(std::string_view text) {
    throw ContentError(fmt::format("\"{}\" is not a valid value", text));
}

template <class Number>
std::optional<Number> Finite(std::optional<Number> number) {
    return number && std::isfinite(*number) ? number : std::nullopt;
}

/// Stores the whole number within the bounds that is nearest to the text's. Gives why when that is not the text's own.
std::optional<std::string> ReadBounded(ValueRef value, std::string_view text, const TQXMLBounds& bounds) {
    const std::optional<std::int64_t> whole = ParseLong(text);
    const std::optional<double> number = Finite(ParseDouble(text));
    if (!number)
        ThrowInvalid(text);
    const std::int64_t bounded = whole                     ? std::clamp(*whole, bounds.least, bounds.most)
                                 : *number <= bounds.least ? bounds.least
                                 : *number >= bounds.most  ? bounds.most
                                                           : static_cast<std::int64_t>(std::nearbyint(*number));
    if (value.type->kind == Kind::Int)
        value.As<int>() = static_cast<int>(bounded);
    else
        value.As<std::int64_t>() = bounded;
    if (whole == bounded)
        return std::nullopt;
    return fmt::format("\"{}\" reads as {}, the nearest between {} and {}", text, bounded, bounds.least, bounds.most);
}

void ReadScalar(ValueRef value, std::string_view text) {
    const auto store = [&]<class T>(std::optional<T> parsed) {
        if (!parsed)
            ThrowInvalid(text);
        value.As<T>() = *parsed;
    };
    if (IsGuid(*value.type))
        return store(Guid::Parse(Trim(text)));
    switch (value.type->kind) {
    case Kind::Bool: return store(ParseBool(Trim(text)));
    case Kind::Int: return store(ParseInt(text));
    case Kind::Long: return store(ParseLong(text));
    case Kind::Float: return store(Finite(ParseFloat(text)));
    case Kind::Double: return store(Finite(ParseDouble(text)));
    case Kind::String: return store(std::optional<std::string>(text));
    case Kind::Enum: return store(value.type->EnumValue(Trim(text)));
    default: ThrowUnsupported();
    }
}

/// Where a reading is, and, when it reads what it can, what it has set aside so far.
struct Reading {
    std::vector<TQXMLSerialization::SetAside>* setAside = nullptr;
    std::string place;
};

/// A field of a record that a reading has met, and how much had been told when it was: what is told of it after that
/// is of its earlier values in this record, where another record's entry in a list has the same place.
struct MetField {
    const Field* field;
    std::size_t toldBefore;
};
/// The fields of a record that a reading has met so far, so that one given twice is told.
using Met = std::vector<MetField>;

std::size_t ReadFields(pugi::xml_node element, RecordRef record, const Reading& reading);

/// False when the value was left out.
bool ReadValue(pugi::xml_node element, ValueRef value, const TQXMLBounds* bounds, const Reading& reading) {
    if (value.type->kind == Kind::Optional) {
        value.Resize(1);
        if (!ReadValue(element, value.At(0), bounds, reading))
            value.Resize(0);
    } else if (value.type->kind == Kind::Record) {
        ReadFields(element, {&value.type->record(), value.data}, reading);
    } else if (value.type->kind == Kind::List) {
        const std::string entryName = EntryName(*value.type->element);
        for (const pugi::xml_node entry : element.children(entryName.c_str())) {
            value.Resize(value.Size() + 1);
            if (!ReadValue(entry, value.At(value.Size() - 1), nullptr, reading))
                value.Resize(value.Size() - 1);
        }
    } else {
        try {
            bool isReplaced = false;
            const std::string text = TextOf(element, reading.setAside ? &isReplaced : nullptr);
            std::optional<std::string> moved;
            if (bounds)
                moved = ReadBounded(value, text, *bounds);
            else
                ReadScalar(value, text);
            if (moved && reading.setAside)
                reading.setAside->push_back({reading.place, std::move(*moved), true});
            if (isReplaced)
                reading.setAside->push_back(
                    {reading.place, "refers to a character that no text can hold; it reads as U+FFFD", false, true});
        } catch (const ContentError& error) {
            if (!reading.setAside)
                throw;
            reading.setAside->push_back({reading.place, error.what()});
            return false;
        }
    }
    return true;
}

/// Takes back what was told since `field` was met at a place that `isOfIt`, keeping where the fields met after it
/// start.
template <class Predicate>
void TakeBackWhatWasTold(std::vector<TQXMLSerialization::SetAside>& told, const MetField& field, Met& met,
                         Predicate isOfIt) {
    std::vector<std::size_t> takenBack;
    std::size_t kept = field.toldBefore;
    for (std::size_t index = field.toldBefore; index < told.size(); ++index) {
        if (isOfIt(told[index].place)) {
            takenBack.push_back(index);
            continue;
        }
        if (kept != index)
            told[kept] = std::move(told[index]);
        ++kept;
    }
    told.resize(kept);
    for (MetField& other : met)
        other.toldBefore -=
            static_cast<std::size_t>(std::ranges::lower_bound(takenBack, other.toldBefore) - takenBack.begin());
}

/// The field of the record that an element of this name is for, and where it is, once a reading meets it; null for an
/// element that the record does not know.
const Field* MeetField(std::string_view name, RecordRef record, const Reading& reading, Met& met, Reading& inner) {
    const Field* field = record.type->FindField(name);
    if (!field)
        return nullptr;
    inner = {reading.setAside,
             reading.place.empty() ? std::string(field->name) : fmt::format("{}/{}", reading.place, field->name)};
    if (const auto earlier = std::ranges::find(met, field, &MetField::field); earlier != met.end()) {
        // The later one is read, as a lookup by name in the document would give, and as one who adds it at the end
        // means; a list is then only the later one's. What was told of the earlier value no longer holds for what is
        // read (one beyond its bound is not what is read, one lost costs nothing that the later does not replace), so
        // the field is told by what its later value costs: of a record, whose fields the later one may not all give,
        // only what was told of the record itself goes.
        const ValueRef value = field->Of(record.data);
        const bool isList = value.type->kind == Kind::List;
        if (isList)
            value.Resize(0);
        if (reading.setAside) {
            TakeBackWhatWasTold(*reading.setAside, *earlier, met, [&](const std::string& place) {
                return place == inner.place || (isList && place.starts_with(inner.place + '/'));
            });
            reading.setAside->push_back(
                {inner.place, "is given more than once; the last that can be read is read", false, true});
        }
    } else {
        met.push_back({field, reading.setAside ? reading.setAside->size() : 0});
    }
    return field;
}

void ReadChild(pugi::xml_node child, RecordRef record, const Reading& reading, Met& met) {
    Reading inner;
    if (const Field* field = MeetField(child.name(), record, reading, met, inner))
        AtPlace(field->name, [&] { ReadValue(child, field->Of(record.data), field->Marker<TQXMLBounds>(), inner); });
}

/// Gives how many of the record's fields the element held.
std::size_t ReadFields(pugi::xml_node element, RecordRef record, const Reading& reading) {
    Met met;
    for (const pugi::xml_node child : element.children())
        ReadChild(child, record, reading, met);
    return met.size();
}

/// The root's fields and, where the reading takes what it can, what stands beside it in `document`, read as more of it
/// in the order of the document, as one who adds a line before or after it means: an element, or the fields of another
/// root, so that of a field given twice the later is read wherever it stands. With no root, every element there is read
/// so. Text there is told, under what it holds, so that it is kept before a save leaves it out.
void ReadTheRootAndBesideIt(pugi::xml_node document, pugi::xml_node root, RecordRef record, const Reading& reading,
                            Met& met) {
    if (!reading.setAside) {
        for (const pugi::xml_node child : root.children())
            ReadChild(child, record, reading, met);
        return;
    }
    for (const pugi::xml_node beside : document.children()) {
        if (root && (beside == root ||
                     (beside.type() == pugi::node_element && std::string_view(beside.name()) == root.name()))) {
            for (const pugi::xml_node child : beside.children())
                ReadChild(child, record, reading, met);
        } else if (beside.type() == pugi::node_element) {
            ReadChild(beside, record, reading, met);
        } else if (const std::string_view text = Trim(beside.value());
                   (beside.type() == pugi::node_pcdata || beside.type() == pugi::node_cdata) && !text.empty()) {
            reading.setAside->push_back({std::string(text.substr(0, 40)), "stands outside the document"});
        }
    }
}

bool IsNameStart(char letter) {
    return std::isalpha(static_cast<unsigned char>(letter)) || letter == '_' || letter == ':' ||
           static_cast<unsigned char>(letter) >= 0x80;
}

std::string_view NameAt(std::string_view xml, std::size_t at) {
    std::size_t end = at;
    while (end < xml.size() && (IsNameStart(xml[end]) || std::isdigit(static_cast<unsigned char>(xml[end])) ||
                                xml[end] == '-' || xml[end] == '.'))
        ++end;
    return xml.substr(at, end - at);
}

/// Past a comment, a CDATA section, a processing instruction or a declaration that starts at `at`, whose text holds no
/// tags; `at` itself where none starts there. One that is not closed runs to the end.
std::size_t PastMarkup(std::string_view xml, std::size_t at) {
    static constexpr std::pair<std::string_view, std::string_view> kMarkup[] = {
        {"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}, {"<!", ">"}};
    for (const auto& [start, end] : kMarkup)
        if (xml.substr(at, start.size()) == start) {
            const std::size_t found = xml.find(end, at + start.size());
            return found == std::string_view::npos ? xml.size() : found + end.size();
        }
    return at;
}

/// The next '<' from `at` that starts a tag.
std::size_t NextTag(std::string_view xml, std::size_t at) {
    while ((at = xml.find('<', at)) != std::string_view::npos) {
        const std::size_t past = PastMarkup(xml, at);
        if (past == at)
            return at;
        at = past;
    }
    return std::string_view::npos;
}

/// Where the element that starts at `open` ends, past its end tag; nothing where it is not closed.
std::optional<std::size_t> EndOfElement(std::string_view xml, std::size_t open, std::string_view name) {
    const std::size_t startEnd = xml.find('>', open);
    if (startEnd == std::string_view::npos)
        return std::nullopt;
    if (xml[startEnd - 1] == '/')
        return startEnd + 1;
    std::size_t depth = 1;
    for (std::size_t at = NextTag(xml, startEnd); at != std::string_view::npos; at = NextTag(xml, at + 1)) {
        const bool isEnd = at + 1 < xml.size() && xml[at + 1] == '/';
        if (NameAt(xml, at + 1 + isEnd) != name)
            continue;
        const std::size_t tagEnd = xml.find('>', at);
        if (tagEnd == std::string_view::npos)
            return std::nullopt;
        if (!isEnd && xml[tagEnd - 1] != '/')
            ++depth;
        else if (isEnd && --depth == 0)
            return tagEnd + 1;
    }
    return std::nullopt;
}

/// Where each element that starts in `xml` after `at` ends, as EndOfElement gives it, found in one pass over its tags:
/// looked for one element at a time, each element that is left open would be looked for to the end of the text.
class ElementEnds {
public:
    ElementEnds(std::string_view xml, std::size_t at) : m_xml(xml) {
        std::unordered_map<std::string_view, std::vector<std::size_t>> open;
        // The first '>' from the tag on, kept from one tag to the next: many tags may share it.
        std::size_t tagEnd = 0;
        for (at = NextTag(xml, at); at != std::string_view::npos; at = NextTag(xml, at + 1)) {
            const bool isEnd = at + 1 < xml.size() && xml[at + 1] == '/';
            const std::string_view name = NameAt(xml, at + 1 + isEnd);
            if (name.empty())
                continue;
            if (tagEnd <= at)
                tagEnd = xml.find('>', at);
            // Past a tag that does not end, no tag ends, and what is open stays open.
            if (tagEnd == std::string_view::npos) {
                m_unendedFrom = at;
                break;
            }
            std::vector<std::size_t>& named = open[name];
            if (!isEnd && xml[tagEnd - 1] == '/') {
                m_ends.emplace(at, tagEnd + 1);
            } else if (!isEnd) {
                named.push_back(at);
            } else if (!named.empty()) {
                m_ends.emplace(named.back(), tagEnd + 1);
                named.pop_back();
            }
            m_seen.emplace(at);
        }
    }

    /// Of the element whose start tag is at `open`: nothing where it is not closed.
    std::optional<std::size_t> Of(std::size_t open, std::string_view name) const {
        if (const auto found = m_ends.find(open); found != m_ends.end())
            return found->second;
        if (m_seen.contains(open) || open >= m_unendedFrom)
            return std::nullopt;
        return EndOfElement(m_xml, open, name);
    }

private:
    std::string_view m_xml;
    std::unordered_map<std::size_t, std::size_t> m_ends;
    std::unordered_set<std::size_t> m_seen; ///< the tags that the pass met, so that one not closed is known as such
    std::size_t m_unendedFrom = std::string_view::npos; ///< where the first tag with no '>' after it starts
};

/// Calls `read` with each element that follows `at` in `xml`, up to the end tag `</closing>`, and its name: with the
/// element's text, or with nothing for one that is not closed. Gives where that end tag ends, where it was met.
template <class Read>
std::optional<std::size_t> EachElement(std::string_view xml, std::size_t at, std::string_view closing,
                                       const Read& read) {
    const ElementEnds ends(xml, at);
    while ((at = NextTag(xml, at)) != std::string_view::npos) {
        if (xml.substr(at, 2) == "</") {
            if (NameAt(xml, at + 2) == closing)
                return std::min(xml.find('>', at), xml.size() - 1) + 1;
            ++at;
            continue;
        }
        if (!IsNameStart(at + 1 < xml.size() ? xml[at + 1] : 0)) {
            ++at;
            continue;
        }
        const std::string_view name = NameAt(xml, at + 1);
        const std::optional<std::size_t> end = ends.Of(at, name);
        read(name, end ? std::optional(xml.substr(at, *end - at)) : std::nullopt);
        at = end ? *end : at + 1;
    }
    return std::nullopt;
}

/// Past the start tag of an element's text.
std::size_t ContentOf(std::string_view element) {
    return element.find('>') + 1;
}

/// The record that a value holds, made where it is optional; nothing for a value of another kind.
std::optional<RecordRef> RecordIn(ValueRef value) {
    if (value.type->kind == Kind::Optional) {
        value.Resize(1);
        return RecordIn(value.At(0));
    }
    if (value.type->kind != Kind::Record)
        return std::nullopt;
    return RecordRef{&value.type->record(), value.data};
}

/// How much of a record's text ReadEachElementOf found.
struct Found {
    std::size_t fields = 0;         ///< of the record's, that it held
    std::optional<std::size_t> end; ///< past its end tag, where it was closed by one
};

Found ReadEachElementOf(std::string_view xml, std::string_view closing, RecordRef record, const Reading& reading,
                        Met& met, std::string_view again = {});

/// An element that pugixml refuses even alone, for a value: a record or a list of them is read element by element, so
/// that the slip costs only the innermost element that holds it; any other value is set aside.
void ReadBrokenElement(std::string_view element, std::string_view name, ValueRef value, const Reading& reading,
                       std::string_view why) {
    if (const std::optional<RecordRef> inner = RecordIn(value)) {
        Met met;
        ReadEachElementOf(element.substr(ContentOf(element)), name, *inner, reading, met);
        return;
    }
    if (value.type->kind == Kind::Optional)
        value.Resize(0);
    if (value.type->kind != Kind::List) {
        reading.setAside->push_back({reading.place, fmt::format("is no XML: {}", why)});
        return;
    }
    const std::string entryName = EntryName(*value.type->element);
    EachElement(element, ContentOf(element), name, [&](std::string_view entry, std::optional<std::string_view> text) {
        if (entry != entryName)
            return;
        if (!text) {
            reading.setAside->push_back({reading.place, "holds an entry that is not closed"});
            return;
        }
        value.Resize(value.Size() + 1);
        const ValueRef added = value.At(value.Size() - 1);
        pugi::xml_document alone;
        if (const pugi::xml_parse_result parsed =
                alone.load_buffer(text->data(), text->size(), kParseOptions, pugi::encoding_utf8)) {
            if (!ReadValue(alone.first_child(), added, nullptr, reading))
                value.Resize(value.Size() - 1);
        } else if (RecordIn(added)) {
            ReadBrokenElement(*text, entry, added, reading, parsed.description());
        } else {
            value.Resize(value.Size() - 1);
            reading.setAside->push_back(
                {reading.place, fmt::format("holds an entry that is no XML: {}", parsed.description())});
        }
    });
}

/// The elements of a record's text that pugixml refuses, each read alone where it can be, up to `</closing>`, after the
/// fields `met` before. An element named `again` is the record given again, whose elements are read in their turn.
Found ReadEachElementOf(std::string_view xml, std::string_view closing, RecordRef record, const Reading& reading,
                        Met& met, std::string_view again) {
    const std::optional<std::size_t> end =
        EachElement(xml, 0, closing, [&](std::string_view name, std::optional<std::string_view> element) {
            const std::string place =
                reading.place.empty() ? std::string(name) : fmt::format("{}/{}", reading.place, name);
            if (!element && name == again) {
                reading.setAside->push_back({"", fmt::format("ends before </{}>", again), false, true});
                return;
            }
            if (!element) {
                reading.setAside->push_back({place, "is not closed"});
                return;
            }
            if (!again.empty() && name == again) {
                ReadEachElementOf(element->substr(ContentOf(*element)), again, record, reading, met);
                return;
            }
            pugi::xml_document alone;
            const pugi::xml_parse_result parsed =
                alone.load_buffer(element->data(), element->size(), kParseOptions, pugi::encoding_utf8);
            if (parsed) {
                ReadChild(alone.first_child(), record, reading, met);
                return;
            }
            Reading inner;
            if (const Field* field = MeetField(name, record, reading, met, inner))
                ReadBrokenElement(*element, name, field->Of(record.data), inner, parsed.description());
            else
                reading.setAside->push_back({place, fmt::format("is no XML: {}", parsed.description())});
        });
    return {met.size(), end};
}

/// Of the names of the elements that stand at the top of a document, in order, that of the record's root where a
/// reading takes what it can: the one named as the record, where one is among others that a slip left beside it, or
/// else the first that names none of its fields, as a root renamed. None where each of them names a field, as in a
/// document whose root was taken out: those are the fields themselves.
std::string_view RootName(RecordRef record, const std::vector<std::string_view>& names) {
    const std::string_view named = record.type->ShortName();
    if (std::ranges::find(names, named) != names.end())
        return named;
    const auto other =
        std::ranges::find_if(names, [&](std::string_view name) { return !record.type->FindField(name); });
    return other == names.end() ? std::string_view() : *other;
}

/// Tells a root that is not named as the record, or that is missing, as mended: what it holds is read all the same.
void TellRoot(RecordRef record, std::string_view root, const Reading& reading) {
    const std::string_view named = record.type->ShortName();
    if (root.empty())
        reading.setAside->push_back(
            {"", fmt::format("has no <{}> around its fields; they are read as its", named), false, true});
    else if (root != named)
        reading.setAside->push_back({"", fmt::format("is named <{}>; it is read as <{}>", root, named), false, true});
}

/// A document that pugixml refuses, read element by element: its root (see RootName), and what stands beside it, as
/// more of it in the order of the document. Each element that is read alone is read, and one that holds the slip, or is
/// not closed, costs only itself, or within a record or a list only the innermost element that holds it. Gives how
/// many of the record's fields it held; nothing where no element can be found.
std::optional<std::size_t> ReadEachElement(RecordRef record, std::string_view xml, const Reading& reading) {
    std::vector<std::string_view> names;
    EachElement(xml, 0, {}, [&](std::string_view name, std::optional<std::string_view>) { names.push_back(name); });
    if (names.empty())
        return std::nullopt;
    const std::string_view root = RootName(record, names);
    TellRoot(record, root, reading);
    Met met;
    ReadEachElementOf(xml, {}, record, reading, met, root);
    return met.size();
}

void ReadDocument(RecordRef record, std::string_view xml, const Reading& reading) {
    if (xml.starts_with("\xEF\xBB\xBF"))
        xml.remove_prefix(3);
    pugi::xml_document document;
    // As a fragment, text after the root is kept, to be told.
    const pugi::xml_parse_result parsed = document.load_buffer(
        xml.data(), xml.size(), kParseOptions | (reading.setAside ? pugi::parse_fragment : 0), pugi::encoding_utf8);
    // A document that is not quite the record's is read only where something of the record can be found in it.
    const auto nothingFound = [&] {
        return ContentError(fmt::format("holds nothing of a <{}>", record.type->ShortName()));
    };
    if (!parsed && reading.setAside) {
        if (const std::optional<std::size_t> found = ReadEachElement(record, xml, reading)) {
            if (*found == 0)
                throw nothingFound();
            return;
        }
    }
    if (!parsed)
        throw ContentError(fmt::format("{} at byte {}", parsed.description(), parsed.offset));

    if (!reading.setAside) {
        const pugi::xml_node root = document.document_element();
        if (root.name() != record.type->ShortName())
            throw ContentError(fmt::format("expected <{}>, found <{}>", record.type->ShortName(), root.name()));
        Met met;
        ReadTheRootAndBesideIt(document, root, record, reading, met);
        return;
    }
    std::vector<std::string_view> names;
    for (const pugi::xml_node node : document.children())
        if (node.type() == pugi::node_element)
            names.emplace_back(node.name());
    const std::string_view rootName = RootName(record, names);
    TellRoot(record, rootName, reading);
    Met met;
    ReadTheRootAndBesideIt(document,
                           rootName.empty() ? pugi::xml_node() : document.child(std::string(rootName).c_str()), record,
                           reading, met);
    if (met.empty() && rootName != record.type->ShortName())
        throw nothingFound();
}

} // namespace

std::string TQXMLSerialization::ToXML(RecordRef record) {
    pugi::xml_document document;
    WriteFields(document.append_child(std::string(record.type->ShortName()).c_str()), record);
    std::ostringstream text;
    document.save(text, "  ");
    return std::move(text).str();
}

void TQXMLSerialization::Read(RecordRef record, std::string_view xml) {
    ReadDocument(record, xml, {});
}

std::vector<TQXMLSerialization::SetAside> TQXMLSerialization::ReadWhatItCan(RecordRef record, std::string_view xml) {
    std::vector<SetAside> setAside;
    ReadDocument(record, xml, {&setAside});
    return setAside;
}

} // namespace TQ_GameplayFramework::Support
