// The only file that pays for the JSON library's header.

#include <numeric>
#include <unordered_map>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "engine/core/Text.h"

namespace {

using Document = nlohmann::ordered_json;

/// Text from outside may nest without end; every walk over a value is recursive.
constexpr std::size_t kMaxDepth = 100;

constexpr std::size_t kNoPlace = SIZE_MAX;
/// Up to this many keys, an object is searched for repeats key by key; above it, through a table.
constexpr std::size_t kFewKeys = 16;

/// For an object whose keys repeat, the member whose value each member ends with: a key keeps its first place and
/// takes its last value, as a lookup by key would give, and a later repeat gets kNoPlace. Empty when nothing repeats.
std::vector<std::size_t> Repeats(const Json::Members& members) {
    std::vector<std::size_t> repeats;
    const auto repeat = [&](std::size_t first, std::size_t later) {
        if (repeats.empty()) {
            repeats.resize(members.size());
            std::iota(repeats.begin(), repeats.end(), 0);
        }
        repeats[first] = later;
        repeats[later] = kNoPlace;
    };
    if (members.size() <= kFewKeys) {
        for (std::size_t later = 1; later < members.size(); ++later) {
            const auto first = std::find_if(members.begin(), members.begin() + later, [&](const Json::Member& member) {
                return member.first == members[later].first;
            });
            if (first != members.begin() + later)
                repeat(first - members.begin(), later);
        }
        return repeats;
    }
    std::unordered_map<std::string_view, std::size_t> firstPlaces(members.size());
    for (std::size_t later = 0; later < members.size(); ++later) {
        const auto [found, isNew] = firstPlaces.try_emplace(members[later].first, later);
        if (!isNew)
            repeat(found->second, later);
    }
    return repeats;
}

std::string WithoutErrorNumber(std::string_view message) {
    return std::string(message.substr(message.find("] ") + 2));
}

/// Builds a value from the parser's events. The library's own ordered document looks each key up among those before
/// it, which makes an object of many keys, such as the preferences, slow to read.
class Builder {
public:
    explicit Builder(std::vector<std::string>* repeatedKeys) : m_repeatedKeys(repeatedKeys) {}

    bool null() { return Put(Json()); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(std::int64_t value) { return Put(value); }
    bool number_unsigned(std::uint64_t value) {
        return Put(std::in_range<std::int64_t>(value) ? Json(static_cast<std::int64_t>(value))
                                                      : Json(static_cast<double>(value)));
    }
    bool number_float(double value, const std::string&) { return Put(value); }
    bool string(std::string& value) { return Put(std::move(value)); }
    bool binary(Document::binary_t&) { return Put(Json()); }

    bool start_object(std::size_t) {
        m_open.push_back(&Place(Json::Members()));
        return true;
    }
    bool key(std::string& name) {
        LimitDepth();
        m_open.back()->Entries().emplace_back(std::move(name), Json());
        return true;
    }
    bool end_object() {
        Json::Members& members = m_open.back()->Entries();
        if (const std::vector<std::size_t> repeats = Repeats(members); !repeats.empty()) {
            Json::Members merged;
            for (std::size_t index = 0; index < members.size(); ++index) {
                if (repeats[index] == kNoPlace)
                    continue;
                if (m_repeatedKeys && m_open.size() == 1 && repeats[index] != index)
                    m_repeatedKeys->push_back(members[index].first);
                merged.emplace_back(std::move(members[index].first), std::move(members[repeats[index]].second));
            }
            members = std::move(merged);
        }
        m_open.pop_back();
        return true;
    }
    bool start_array(std::size_t) {
        m_open.push_back(&Place(Json::Array()));
        return true;
    }
    bool end_array() {
        m_open.pop_back();
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const Document::exception& error) {
        throw ContentError(WithoutErrorNumber(error.what()));
    }

    Json Take() { return std::move(m_root); }

private:
    void LimitDepth() const {
        if (m_open.size() > kMaxDepth)
            throw ContentError("the JSON is nested too deeply");
    }

    /// Where the value went. An open container gets nothing else until it is closed, so the place stays put.
    Json& Place(Json value) {
        LimitDepth();
        if (m_open.empty())
            return m_root = std::move(value);
        Json& container = *m_open.back();
        if (container.IsArray())
            return container.Items().emplace_back(std::move(value));
        return container.Entries().back().second = std::move(value);
    }
    bool Put(Json value) {
        Place(std::move(value));
        return true;
    }

    Json m_root;
    std::vector<Json*> m_open;
    std::vector<std::string>* m_repeatedKeys;
};

/// A double that came from a float is written as that float was: 0.1, not 0.10000000149011612.
double Tidied(double value) {
    const float single = static_cast<float>(value);
    const bool wasFloat = single == value && value != std::floor(value) && std::abs(value) < 1e6;
    return wasFloat ? ParseDouble(fmt::format("{}", single)).value_or(value) : value;
}

Document ToDocument(const Json& json) {
    if (json.IsArray()) {
        Document items = Document::array();
        for (const Json& item : json.Items())
            items.push_back(ToDocument(item));
        return items;
    }
    if (json.IsObject()) {
        Document members = Document::object();
        Document::object_t& placed = members.get_ref<Document::object_t&>();
        const Json::Members& entries = json.Entries();
        const std::vector<std::size_t> repeats = Repeats(entries);
        placed.reserve(entries.size());
        for (std::size_t index = 0; index < entries.size(); ++index) {
            const std::size_t value = repeats.empty() ? index : repeats[index];
            if (value != kNoPlace)
                placed.emplace_back(entries[index].first, ToDocument(entries[value].second));
        }
        return members;
    }
    if (json.IsBool())
        return json.AsBool();
    if (json.IsInteger())
        return json.AsLong();
    if (json.IsNumber())
        return Tidied(json.AsDouble());
    if (json.IsString())
        return json.AsString();
    return json.IsNull() ? Document() : Document("(an asset)");
}

} // namespace

Json Json::Parse(std::string_view text, std::vector<std::string>* repeatedKeys) {
    Builder builder(repeatedKeys);
    Document::sax_parse(text, &builder, Document::input_format_t::json, true, true);
    return builder.Take();
}

std::string Json::Mended(std::string_view text) {
    std::string mended;
    mended.reserve(text.size());
    std::size_t depth = 0;
    std::size_t valueStart = 0; // where in `mended` the current value of the outermost object began
    bool isTooDeep = false;
    for (std::size_t at = 0; at < text.size();) {
        const char letter = text[at];
        std::size_t end = at + 1;
        if (letter == '"') {
            while (end < text.size() && text[end] != '"')
                end += text[end] == '\\' ? 2 : 1;
            end = std::min(end + 1, text.size());
            for (const char32_t codePoint : DecodeUtf8(text.substr(at, end - at)))
                mended += codePoint < U' ' ? fmt::format("\\u{:04x}", static_cast<unsigned>(codePoint))
                                           : EncodeUtf8(std::u32string(1, codePoint));
            at = end;
            continue;
        }
        if (text.substr(at, 2) == "//") {
            end = text.find('\n', at);
        } else if (text.substr(at, 2) == "/*") {
            end = text.find("*/", at + 2);
            end = end == std::string_view::npos ? end : end + 2;
        } else if (letter == '-' || (letter >= '0' && letter <= '9')) {
            end = std::min(text.find_first_not_of("0123456789+-.eE", at), text.size());
            if (!Document::accept(text.substr(at, end - at))) {
                mended += "null";
                at = end;
                continue;
            }
        } else if (letter == '[' || letter == '{') {
            if (++depth == 2)
                valueStart = mended.size();
            isTooDeep |= depth > kMaxDepth;
        } else if ((letter == ']' || letter == '}') && depth > 0 && --depth == 1 && std::exchange(isTooDeep, false)) {
            mended.resize(valueStart);
            mended += "null";
            at = end;
            continue;
        }
        end = std::min(end, text.size());
        mended += text.substr(at, end - at);
        at = end;
    }
    return mended;
}

std::string Json::Dump(bool indented) const {
    return ToDocument(*this).dump(indented ? 2 : -1, ' ', false, Document::error_handler_t::replace);
}
