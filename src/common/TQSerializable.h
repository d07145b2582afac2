#pragma once

#include "common/TQSerializableBase.h"

namespace TQPlugin {

/// A record kept as XML text; see TQXMLSerialization for the form.
class TQSerializable : public TQSerializableBase {
public:
    /// A failure is logged and gives the empty text, which must never be stored over a good document.
    std::string ToXML() const;

    /// A failure is logged and gives nothing.
    template <Described T>
    static std::optional<T> FromXML(std::string_view xml) {
        T record;
        return TryRead(RecordOf(record), xml) ? std::optional(std::move(record)) : std::nullopt;
    }

private:
    static bool TryRead(RecordRef record, std::string_view xml);
};

} // namespace TQPlugin
