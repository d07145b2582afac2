/*
 * Passes encoding and decoding on to JsonNotation, and keeps the text and error index of the
 * latest decode so that a caller can ask afterwards where it went wrong.
 */
#include "framework/notation/TQMiniJSON.h"

#include "framework/notation/JsonNotation.h"

namespace TQ_GameplayFramework {

std::string TQMiniJSON::jsonEncode(const TableValue& value) {
    return JsonNotation::Encode(value);
}

TableValue TQMiniJSON::jsonDecode(std::string_view text) {
    lastDecode = text;
    lastErrorIndex = 0; // stands when a malformed tuple throws
    JsonNotation::Decoded decoded = JsonNotation::Decode(text);
    // -1 means success, so a failure at the very first character, index 0, still counts as one.
    lastErrorIndex = decoded.errorIndex ? static_cast<int>(*decoded.errorIndex) : -1;
    return std::move(decoded.value);
}

std::string TQMiniJSON::getLastErrorSnippet() {
    return lastDecodeSuccessful() ? "" : JsonNotation::ErrorSnippet(lastDecode, lastErrorIndex);
}

std::string TQMiniJSON::PadLeft(std::string text, std::size_t width, char padChar) {
    if (text.size() < width) {
        text.insert(0, width - text.size(), padChar);
    }
    return text;
}

} // namespace TQ_GameplayFramework
