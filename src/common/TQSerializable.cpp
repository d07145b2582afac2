/*
 * Wraps the XML conversion so that its standard exceptions are logged and become an empty text or
 * false.
 */
#include "common/TQSerializable.h"

#include "common/TQXMLSerialization.h"
#include "engine/core/Log.h"

namespace TQPlugin {

using TQ_GameplayFramework::Support::TQXMLSerialization;

std::string TQSerializable::ToXML() const {
    try {
        return TQXMLSerialization::ToXML(Record());
    } catch (const std::exception& error) {
        DumpException(error);
        return {};
    }
}

bool TQSerializable::TryRead(RecordRef record, std::string_view xml) {
    try {
        // Fills the caller's record in place; a failure may leave it partly filled, and FromXML
        // then discards it.
        TQXMLSerialization::Read(record, xml);
        return true;
    } catch (const std::exception& error) {
        Log::Error("Cannot deserialize save:{}\nXML:{}", error.what(), xml);
        DumpException(error);
        return false;
    }
}

} // namespace TQPlugin
