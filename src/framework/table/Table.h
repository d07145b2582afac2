#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace TQ_GameplayFramework {

struct TableValue;
struct TableEntry;

/// A member of any enumeration. The type does not travel, so it decodes as a plain integer.
struct EnumValue {
    std::int32_t number = 0;

    bool operator==(const EnumValue&) const = default;
};

/// Text keys with dynamic values: what replicated fields, replay records and match messages travel in.
/// Entries keep the order in which they were first set; equality ignores that order.
class Table {
public:
    Table();
    Table(std::initializer_list<TableEntry> entries);

    /// Adds the entry, or replaces the value of an existing key.
    void Set(std::string_view key, TableValue value);
    void Remove(std::string_view key);

    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    const TableValue* Find(std::string_view key) const;

    /// Null when the key is missing or holds another kind.
    template <class T>
    const T* Get(std::string_view key) const;

    std::size_t Size() const;
    const TableEntry* begin() const;
    const TableEntry* end() const;

    bool operator==(const Table& other) const;

private:
    std::vector<TableEntry> m_entries;
};

/// Only the JSON notation carries lists; the binary form has no tag for them.
using TableList = std::vector<TableValue>;

using TableVariant = std::variant<std::monostate, bool, std::int32_t, char16_t, std::int64_t, float, double, EnumValue,
                                  Vector2, Vector3, Quaternion, std::string, Table, TableList>;

/// One value of a table; default-constructed it is "none".
struct TableValue : TableVariant {
    using TableVariant::TableVariant;

    bool IsNone() const { return index() == 0; }

    /// Null when the value is of another kind.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&Variant());
    }

    const TableVariant& Variant() const { return *this; }

    /// For logs.
    std::string ToString() const;
};

struct TableEntry {
    std::string key;
    TableValue value;
};

template <class T>
const T* Table::Get(std::string_view key) const {
    const TableValue* value = Find(key);
    return value ? value->As<T>() : nullptr;
}

} // namespace TQ_GameplayFramework
