/*
 * Converts tables and string maps to JSON text and back through TQMiniJSON. Both readers share
 * DecodeAs, which checks the kind of the decoded value.
 */
#include "framework2/support/Formats.h"

namespace TQGameplay::Support::MiniJsonExtensions {

namespace {

// The text [1] holds a list, so asking for a Table gives nothing instead of an empty table.
template <class T>
std::optional<T> DecodeAs(std::string_view json) {
    const Shared::TableValue value = TQMiniJSON::jsonDecode(json);
    return value.As<T>() ? std::optional(*value.As<T>()) : std::nullopt;
}

} // namespace

std::string toJson(const Table& table) {
    return TQMiniJSON::jsonEncode(table);
}

std::string toJson(const std::map<std::string, std::string>& dictionary) {
    Table table;
    for (const auto& [key, text] : dictionary)
        table.Set(key, text);
    return toJson(table);
}

std::optional<Shared::TableList> arrayListFromJson(std::string_view json) {
    return DecodeAs<Shared::TableList>(json);
}

std::optional<Table> hashtableFromJson(std::string_view json) {
    return DecodeAs<Table>(json);
}

} // namespace TQGameplay::Support::MiniJsonExtensions
