#pragma once

#include <memory>

#include "engine/core/Reflection.h"
#include "framework/table/Table.h"
#include "framework/table/TableError.h"

namespace TQ_GameplayFramework::TQHashSerialization {

/// None for an absent value and for the kinds that a table cannot hold.
TableValue ReadValue(ValueRef field);
/// Converts between numbers, flags and text as needed. Throws TableError when the value does not fit, as an
/// infinity or a NaN never does.
void WriteValue(ValueRef field, const TableValue& value);

/// One entry for each described field.
Table ToHash(RecordRef record);
/// Sets the fields that the table names and ignores its other keys. Throws TableError.
void FromHash(const Table& table, RecordRef record);
/// Null when the type cannot be made.
std::unique_ptr<Object> FromHash(const Table& table, const Type& type);

template <Described T>
T FromHash(const Table& table) {
    T record{};
    FromHash(table, RecordOf(record));
    return record;
}

} // namespace TQ_GameplayFramework::TQHashSerialization
