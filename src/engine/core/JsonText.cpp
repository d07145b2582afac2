// The only file that pays for the JSON library's header.

#include <numeric>
#include <unordered_map>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "engine/core/Text.h"

namespace {

using Document = nlohmann::ordered_json;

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

std::string Json::Dump(bool indented) const {
    return ToDocument(*this).dump(indented ? 2 : -1, ' ', false, Document::error_handler_t::replace);
}
