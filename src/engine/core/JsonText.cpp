// The only file that pays for the JSON library's header.

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "engine/core/Text.h"

namespace {

using Document = nlohmann::ordered_json;

/// Text from outside may nest without end; every walk over a value is recursive.
constexpr int kMaxDepth = 100;

Json FromDocument(const Document& document) {
    switch (document.type()) {
    case Document::value_t::boolean: return document.get<bool>();
    case Document::value_t::number_integer: return document.get<std::int64_t>();
    case Document::value_t::number_unsigned:
        return std::in_range<std::int64_t>(document.get<std::uint64_t>()) ? Json(document.get<std::int64_t>())
                                                                          : Json(document.get<double>());
    case Document::value_t::number_float: return document.get<double>();
    case Document::value_t::string: return document.get<std::string>();
    case Document::value_t::array: {
        Json::Array items;
        for (const Document& item : document)
            items.push_back(FromDocument(item));
        return items;
    }
    case Document::value_t::object: {
        Json::Members members;
        for (const auto& [key, value] : document.items())
            members.emplace_back(key, FromDocument(value));
        return members;
    }
    default: return {};
    }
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
        for (const auto& [key, value] : json.Entries())
            members[key] = ToDocument(value);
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

Json Json::Parse(std::string_view text) {
    const auto limitDepth = [](int depth, Document::parse_event_t, Document&) {
        if (depth > kMaxDepth)
            throw ContentError("the JSON is nested too deeply");
        return true;
    };
    try {
        return FromDocument(Document::parse(text, limitDepth, true, true));
    } catch (const Document::exception& error) {
        const std::string_view message = error.what();
        throw ContentError(std::string(message.substr(message.find("] ") + 2)));
    }
}

std::string Json::Dump(bool indented) const {
    return ToDocument(*this).dump(indented ? 2 : -1, ' ', false, Document::error_handler_t::replace);
}
