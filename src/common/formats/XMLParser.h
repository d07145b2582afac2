#pragma once

#include "common/formats/XMLNode.h"

#include <string_view>

namespace LightXML {

/// A forgiving XML reader that never fails: unbalanced text gives a partial tree.
///
/// Entities stay as written, closing tags are not compared with what they close, and "/>" closes an element only
/// after a space, so `<a/>` opens an element named "a/".
class XMLParser {
public:
    /// Reading stops at an element nested deeper than this.
    static constexpr std::size_t MAX_DEPTH = 128;

    /// The result is a nameless root that holds the document's top-level elements.
    static XMLNode Parse(std::string_view content);
};

} // namespace LightXML
