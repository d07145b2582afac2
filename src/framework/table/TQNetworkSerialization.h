#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "framework/table/Table.h"
#include "framework/table/TableError.h"

namespace TQ_GameplayFramework {

using Bytes = std::vector<std::uint8_t>;

/// The binary form of a table: for each entry its key, a zero byte, a 16-bit tag and the value; then a zero byte.
/// Numbers are little-endian and text is UTF-8 ending in a zero byte.
namespace TQNetworkSerialization {

enum class eCustomSerializedTypes : std::uint16_t {
    tBool,
    tInt,
    tChar,
    tLong,
    tFloat,
    tDouble,
    tEnum,
    tVector2,
    tVector3,
    tQuaternion,
    tString,
    tHashtable,
    tHashtableEnd,
    qty,
};

inline constexpr std::size_t BUILDER_CAPACITY = 2048;
/// How many tables deep the data may go, the outermost included.
inline constexpr int kMaxDepth = 32;

/// The value alone, with no key or tag. Entries that could not be read back are left out with a warning.
Bytes BytesEncode(const TableValue& value);
/// Nothing for no bytes. Throws TableError when they are cut off or nested too deeply.
std::optional<Table> BytesDecode(std::span<const std::uint8_t> bytes);
/// Reads one table and leaves `index` just after it.
Table parseHashtable(std::span<const std::uint8_t> bytes, std::size_t& index);

/// 0 for the kinds that have no fixed size.
std::size_t GetCustomSerializedTypeSize(eCustomSerializedTypes tag);

} // namespace TQNetworkSerialization

inline Bytes toBytes(const Table& table) {
    return TQNetworkSerialization::BytesEncode(table);
}

inline std::optional<Table> hashtableFromBytes(std::span<const std::uint8_t> bytes) {
    return TQNetworkSerialization::BytesDecode(bytes);
}

} // namespace TQ_GameplayFramework
