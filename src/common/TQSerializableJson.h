#pragma once

#include "common/TQSerializableBase.h"

namespace TQPlugin {

/// A record kept as JSON text. A failure is logged unless `ignoreExceptions`, and gives the empty text or nothing.
class TQSerializableJson : public TQSerializableBase {
public:
    std::string ToJson(bool ignoreExceptions = false) const { return TryWrite(Record(), ignoreExceptions); }

    template <Described T>
    static std::string ToJson(const T& record, bool ignoreExceptions = false) {
        return TryWrite(RecordOf(record), ignoreExceptions);
    }

    /// Members that the record does not have are skipped, and fields that the text lacks keep their defaults.
    template <Described T>
    static std::optional<T> FromJson(std::string_view json, bool ignoreExceptions = false) {
        T record;
        return TryRead(RecordOf(record), json, ignoreExceptions) ? std::optional(std::move(record)) : std::nullopt;
    }

private:
    static std::string TryWrite(RecordRef record, bool ignoreExceptions);
    static bool TryRead(RecordRef record, std::string_view json, bool ignoreExceptions);
};

} // namespace TQPlugin
