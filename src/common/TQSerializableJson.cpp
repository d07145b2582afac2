/*
 * Turns described records into JSON text and back, ending a std::exception here as an empty text
 * or false. Reading parses the text, prunes the parsed tree against the record's type, and only
 * then fills the record.
 */
#include "common/TQSerializableJson.h"

namespace TQPlugin {
namespace {

void DropUnknownMembers(Json& object, const Type& record);

void DropUnknownMembers(Json& value, const ValueType& type) {
    if (type.kind == ValueType::Kind::Record) {
        DropUnknownMembers(value, type.record());
    } else if (type.kind == ValueType::Kind::List) {
        for (Json& item : value.Items())
            DropUnknownMembers(item, *type.element);
    }
}

void DropUnknownMembers(Json& object, const Type& record) {
    // Must run before the loop, which dereferences FindField for each name left. For a record
    // whose only field is a, {"a":1,"x":2} becomes {"a":1}.
    std::erase_if(object.Entries(), [&](const Json::Member& member) { return !record.FindField(member.first); });
    for (auto& [name, value] : object.Entries())
        DropUnknownMembers(value, *record.FindField(name)->type);
}

} // namespace

std::string TQSerializableJson::TryWrite(RecordRef record, bool ignoreExceptions) {
    try {
        return WriteJson(record).Dump();
    } catch (const std::exception& error) {
        if (!ignoreExceptions)
            DumpException(error);
        return {};
    }
}

bool TQSerializableJson::TryRead(RecordRef record, std::string_view json, bool ignoreExceptions) {
    try {
        Json members = Json::Parse(json);
        DropUnknownMembers(members, *record.type);
        // Fills the caller's record in place; FromJson discards that record if this throws.
        ReadJson(record, members);
        return true;
    } catch (const std::exception& error) {
        if (!ignoreExceptions)
            DumpException(error);
        return false;
    }
}

} // namespace TQPlugin
