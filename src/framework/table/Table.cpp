/*
 * Keeps the entries in one flat vector and finds keys by scanning it from the front. Set is the
 * way in for new entries, the initializer list included, and it keeps keys unique; equality
 * depends on that. Find, begin and end hand out pointers into the vector, so adding or removing an
 * entry can leave them dangling.
 */
#include "framework/table/Table.h"

#include <algorithm>

#include <fmt/core.h>

namespace TQ_GameplayFramework {

namespace {

// The kinds with an overload of their own take it, since a plain function beats a template on an
// equal match; the other numbers and text fall through to the template.
struct TextForm {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(bool flag) const { return flag ? "True" : "False"; }
    std::string operator()(char16_t unit) const { return fmt::format("U+{:04X}", static_cast<unsigned>(unit)); }
    std::string operator()(EnumValue value) const { return std::to_string(value.number); }
    std::string operator()(Vector2 v) const { return fmt::format("({}, {})", v.x, v.y); }
    std::string operator()(Vector3 v) const { return fmt::format("({}, {}, {})", v.x, v.y, v.z); }
    std::string operator()(Quaternion q) const { return fmt::format("({}, {}, {}, {})", q.x, q.y, q.z, q.w); }
    std::string operator()(const Table& table) const { return fmt::format("table of {}", table.Size()); }
    std::string operator()(const TableList& list) const { return fmt::format("list of {}", list.size()); }

    template <class NumberOrText>
    std::string operator()(const NumberOrText& value) const {
        return fmt::format("{}", value);
    }
};

} // namespace

std::string TableValue::ToString() const {
    return std::visit(TextForm{}, Variant());
}

Table::Table() = default;

// Going through Set merges repeated keys: a=1, b=2, a=3 ends as a=3, b=2.
Table::Table(std::initializer_list<TableEntry> entries) {
    for (const TableEntry& entry : entries)
        Set(entry.key, entry.value);
}

void Table::Set(std::string_view key, TableValue value) {
    // Replacing in place keeps the key's position; only a new key goes to the back.
    if (const auto found = std::ranges::find(m_entries, key, &TableEntry::key); found != m_entries.end())
        found->value = std::move(value);
    else
        m_entries.push_back({std::string(key), std::move(value)});
}

void Table::Remove(std::string_view key) {
    std::erase_if(m_entries, [&](const TableEntry& entry) { return entry.key == key; });
}

const TableValue* Table::Find(std::string_view key) const {
    const auto found = std::ranges::find(m_entries, key, &TableEntry::key);
    return found == m_entries.end() ? nullptr : &found->value;
}

std::size_t Table::Size() const {
    return m_entries.size();
}

const TableEntry* Table::begin() const {
    return m_entries.data();
}

const TableEntry* Table::end() const {
    return m_entries.data() + m_entries.size();
}

// Kinds must match as well as values, so a 32-bit 1 differs from a 64-bit 1. A table that holds a
// NaN is not even equal to itself.
bool Table::operator==(const Table& other) const {
    const auto isInOther = [&](const TableEntry& entry) {
        const TableValue* value = other.Find(entry.key);
        return value && value->Variant() == entry.value.Variant();
    };
    // With unique keys and equal sizes, checking one direction is enough. Without the size check,
    // {a} would equal {a, b}.
    return Size() == other.Size() && std::ranges::all_of(m_entries, isInOther);
}

} // namespace TQ_GameplayFramework
