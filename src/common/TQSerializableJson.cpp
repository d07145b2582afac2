#include "common/TQSerializableJson.h"

namespace TQPlugin {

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
        std::erase_if(members.Entries(),
                      [&](const Json::Member& member) { return !record.type->FindField(member.first); });
        ReadJson(record, members);
        return true;
    } catch (const std::exception& error) {
        if (!ignoreExceptions)
            DumpException(error);
        return false;
    }
}

} // namespace TQPlugin
