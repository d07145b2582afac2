#pragma once

#include "framework/table/Table.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// JSON with one extension: vectors, rotations, enumeration values and 64-bit integers are parenthesised tuples, such
/// as `(v3,1,2,3)`, `(q,0,0,0,1)`, `(e,2)` and `(sl,5000000000)`.
namespace TQ_GameplayFramework::JsonNotation {

/// Tables and lists nested deeper than this fail to decode.
inline constexpr int MAX_DEPTH = 64;

/// A tuple that cannot be written or read.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Decoded {
    TableValue value;                      ///< none after a failure
    std::optional<std::size_t> errorIndex; ///< where reading stopped, after a failure
};

/// Throws FormatError for an enumeration value that does not fit in 16 bits.
std::string Encode(const TableValue& value);

/// Reads the first value of the text. Plain numbers come back as doubles, enumeration values as integers, and a
/// `\uXXXX` escape as the text "&#xXXXX;". Commas are optional. Throws FormatError for a malformed tuple.
Decoded Decode(std::string_view text);

/// The few characters around an error, for a message.
std::string ErrorSnippet(std::string_view text, std::size_t errorIndex);

} // namespace TQ_GameplayFramework::JsonNotation
