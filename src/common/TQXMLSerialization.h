#pragma once

#include "engine/core/Reflection.h"

namespace TQ_GameplayFramework::Support {

/// Described records as XML documents. Every operation throws ContentError on a failure.
///
/// The root is named after the class and holds one element for each field, in order. Enumerations go by name, an empty
/// optional is left out, and a list holds one element for each entry, named after the entry's class ("string" for a
/// text). Reading takes the elements in any order, skips unknown ones and leaves the fields that are not mentioned.
class TQXMLSerialization {
public:
    static std::string ToXML(RecordRef record);
    static void Read(RecordRef record, std::string_view xml);

    template <Described T>
    static T FromXML(std::string_view xml) {
        T record;
        Read(RecordOf(record), xml);
        return record;
    }
};

} // namespace TQ_GameplayFramework::Support
