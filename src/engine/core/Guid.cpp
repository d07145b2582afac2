/*
 * Fills identifiers with random bytes and turns them into text and back, two hexadecimal digits a
 * byte in array order, so Parse reads what ToString wrote as an equal value.
 */
#include "engine/core/Guid.h"

#include <charconv>
#include <random>

#include <fmt/core.h>

#include "engine/core/Json.h"
#include "engine/core/Text.h"

Guid Guid::New() {
    std::random_device entropy;
    Guid guid;
    for (std::uint8_t& byte : guid.bytes)
        byte = static_cast<std::uint8_t>(entropy());
    // Only the upper four bits give way, so a random 0xA7 becomes 0x47.
    guid.bytes[6] = (guid.bytes[6] & 0x0F) | 0x40; // version 4: random
    guid.bytes[8] = (guid.bytes[8] & 0x3F) | 0x80; // the standard variant
    return guid;
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    // Dashes are dropped wherever they stand, so 32 bare digits parse as well.
    const std::string digits = ReplaceAll(text, "-", "");
    Guid guid;
    if (digits.size() != 2 * guid.bytes.size())
        return std::nullopt;
    const char* pair = digits.data();
    for (std::uint8_t& byte : guid.bytes) {
        // A pair such as "1g" stops the parsing after one digit, which the end pointer shows
        // though no error is reported.
        if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2)
            return std::nullopt;
        pair += 2;
    }
    return guid;
}

std::string Guid::ToString() const {
    std::string text;
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        const bool startsGroup = index == 4 || index == 6 || index == 8 || index == 10;
        text += fmt::format("{}{:02x}", startsGroup ? "-" : "", bytes[index]);
    }
    return text;
}

Guid Guid::FromJson(const Json& json) {
    const std::optional<Guid> guid = Parse(json.AsString());
    if (!guid)
        throw ContentError("expected a GUID");
    return *guid;
}
