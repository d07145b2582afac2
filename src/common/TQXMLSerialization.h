#pragma once

#include "engine/core/Reflection.h"

namespace TQ_GameplayFramework::Support {

/// A marker for a field of a whole number: reading brings a number beyond these to the nearer of them, and a fraction
/// to the nearest whole number. Both lie within what the field holds.
struct TQXMLBounds {
    std::int64_t least;
    std::int64_t most;
};

/// Described records as XML documents. Every operation throws ContentError on a failure.
///
/// The root is named after the class and holds one element for each field, in order. Enumerations go by name, an empty
/// optional is left out, and a list holds one element for each entry, named after the entry's class ("string" for a
/// text). Reading takes the elements in any order, skips unknown ones and leaves the fields that are not mentioned. A
/// number field holds finite numbers only.
class TQXMLSerialization {
public:
    /// What ReadWhatItCan left out or changed: the field, such as "levelProgresses/highScore", and why.
    struct SetAside {
        std::string place;
        std::string why;
        bool isAtBound = false; ///< read as the nearer of its bounds, or the nearest whole number, not left out
        bool isMended = false;  ///< read, as the later of two, or from a document named otherwise or not closed
    };

    static std::string ToXML(RecordRef record);
    static void Read(RecordRef record, std::string_view xml);
    /// The reader of every XML document that a player may edit by hand. As Read, except that a value which its field
    /// cannot hold is left out, and the field keeps what it had; an entry of a list of such values is dropped. A byte
    /// order mark is skipped; a root named otherwise is read as the record's; an element below the root that holds a
    /// slip (a raw '<', a tag not closed) costs only itself, or within a record or a list only the innermost element
    /// that holds it, and the rest is read; of a field given twice, the later is read. The root is the element named as
    /// the record where one is among others; what stands before or after it is read as more of it, in the order of the
    /// document, a second root's fields among it, and text there is set aside under what it holds.
    /// All of it is told, where the place is empty for the document as a whole. Throws only for a text in which no root
    /// element can be found.
    static std::vector<SetAside> ReadWhatItCan(RecordRef record, std::string_view xml);

    template <Described T>
    static T FromXML(std::string_view xml) {
        T record;
        Read(RecordOf(record), xml);
        return record;
    }
};

} // namespace TQ_GameplayFramework::Support
