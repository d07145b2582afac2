/*
 * Turns table values into bytes for the network and back. A table is a run of entries, each a
 * zero-ended key, a tag and the value, closed by one zero byte; a nested table has the same form.
 * Writer drops entries that Reader could not take back, and Reader moves a shared index through
 * the bytes and throws TableError when they end inside a key or value. The tags follow the order
 * of the alternatives in TableVariant, so the two must change together.
 */
#include "framework/table/TQNetworkSerialization.h"

#include <array>
#include <bit>
#include <cstring>

#include "engine/core/Log.h"

namespace TQ_GameplayFramework::TQNetworkSerialization {

namespace {

using Tag = eCustomSerializedTypes;

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the wire as they lie");
static_assert(std::is_same_v<std::variant_alternative_t<static_cast<int>(Tag::tHashtable) + 1, TableVariant>, Table>,
              "after none, the kinds of a value come in the order of their tags");

Tag TagOf(const TableValue& value) {
    // None is alternative 0 and has no tag, hence the shift by one: alternative 1 gets tag 0.
    // Callers must rule out none first.
    return static_cast<Tag>(value.index() - 1);
}

void WarnOfInvalidTag(Tag tag) {
    const std::string name = tag == Tag::tHashtableEnd ? "tHashtableEnd"
                             : tag == Tag::qty         ? "qty"
                                                       : std::to_string(static_cast<int>(tag));
    Log::Warning("Invalid serialized type:{}", name);
}

bool HasZeroByte(std::string_view text) {
    return text.find('\0') != std::string_view::npos;
}

/// An empty key reads as the end of the table, and a zero byte as the end of its text: either would take the entries
/// after it along.
bool CanBeReadBack(const TableEntry& entry) {
    const std::string* text = entry.value.As<std::string>();
    return !entry.key.empty() && !HasZeroByte(entry.key) && !(text && HasZeroByte(*text)) &&
           !entry.value.As<TableList>();
}

class Writer {
public:
    Writer() { m_bytes.reserve(BUILDER_CAPACITY); }

    // No tag is written for the value itself; only table entries carry one.
    void WriteValue(const TableValue& value) {
        std::visit([this](const auto& held) { Write(held); }, value.Variant());
    }
    Bytes Take() { return std::move(m_bytes); }

private:
    template <class Number>
    requires std::is_arithmetic_v<Number>
    void Write(Number number) {
        const auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof(Number)>>(number);
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    }

    void WriteFloats(std::initializer_list<float> components) {
        for (const float component : components)
            Write(component);
    }

    void Write(std::monostate) { Log::Warning("Null serialized value!"); }
    void Write(const TableList&) { Log::Warning("A list cannot be serialized."); }
    void Write(EnumValue value) { Write(value.number); }
    void Write(Vector2 v) { WriteFloats({v.x, v.y}); }
    void Write(Vector3 v) { WriteFloats({v.x, v.y, v.z}); }
    void Write(Quaternion q) { WriteFloats({q.x, q.y, q.z, q.w}); }

    void Write(const std::string& text) {
        m_bytes.insert(m_bytes.end(), text.begin(), text.end());
        m_bytes.push_back(0);
    }

    void Write(const Table& table) {
        for (const TableEntry& entry : table) {
            // An empty optional from ToHash is dropped here, so on the other side FromHash leaves
            // that field as it was.
            if (entry.value.IsNone()) {
                Log::Warning("Trying to serialize null value with key:{}", entry.key);
            } else if (!CanBeReadBack(entry)) {
                // c_str() ends the logged key at its first zero byte.
                Log::Warning("Skipping an entry that could not be read back, with key:{}", entry.key.c_str());
            } else {
                Write(entry.key);
                // The tag takes two bytes, and Read<Tag> must take as many. A table with key "a"
                // and the int 5 comes to nine bytes: two for the key, two for the tag, four for
                // the number and one for the end.
                Write(static_cast<std::uint16_t>(TagOf(entry.value)));
                WriteValue(entry.value);
            }
        }
        m_bytes.push_back(0);
    }

    Bytes m_bytes;
};

class Reader {
public:
    Reader(std::span<const std::uint8_t> bytes, std::size_t& index) : m_bytes(bytes), m_index(index) {}

    Table ReadTable(int depth) {
        // Each nested table is a further call, so this limit keeps deeply nested data from using
        // up the stack.
        if (depth > kMaxDepth)
            throw TableError("tables are nested too deeply");

        Table table;
        while (!IsAtEnd() && m_bytes[m_index] != 0) {
            const std::string key = ReadText();
            const Tag tag = Read<Tag>();
            if (TableValue value = ReadValue(tag, depth); !value.IsNone())
                table.Set(key, std::move(value));
        }
        // Data may stop short of the end byte.
        if (!IsAtEnd())
            ++m_index;
        return table;
    }

private:
    bool IsAtEnd() const { return m_index >= m_bytes.size(); }

    template <class T>
    T Read() {
        // The index never passes the end when this runs, so the unsigned subtraction cannot wrap.
        if (m_bytes.size() - m_index < sizeof(T))
            throw TableError("the data ends inside a value");
        T value;
        std::memcpy(&value, &m_bytes[m_index], sizeof(T));
        m_index += sizeof(T);
        return value;
    }

    std::string ReadText() {
        const std::span rest = m_bytes.subspan(m_index);
        const auto end = std::ranges::find(rest, 0);
        if (end == rest.end())
            throw TableError("the data ends inside a text");
        std::string text(rest.begin(), end);
        // The extra one is the zero byte that closes the text.
        m_index += text.size() + 1;
        return text;
    }

    Quaternion ReadQuaternion() {
        // The wire order is x, y, z, w, as Writer sends it, but the constructor takes w first.
        const auto [x, y, z, w] = Read<std::array<float, 4>>();
        return {w, x, y, z};
    }

    TableValue ReadValue(Tag tag, int depth) {
        // The items of a braced list are evaluated in order.
        switch (tag) {
        case Tag::tBool: return Read<std::uint8_t>() != 0;
        case Tag::tInt:
        // An enum comes back as a plain int; WriteValue of TQHashSerialization accepts that for an
        // enum field and checks it against the members.
        case Tag::tEnum: return Read<std::int32_t>();
        case Tag::tChar: return Read<char16_t>();
        case Tag::tLong: return Read<std::int64_t>();
        case Tag::tFloat: return Read<float>();
        case Tag::tDouble: return Read<double>();
        case Tag::tVector2: return Vector2{Read<float>(), Read<float>()};
        case Tag::tVector3: return Vector3{Read<float>(), Read<float>(), Read<float>()};
        case Tag::tQuaternion: return ReadQuaternion();
        case Tag::tString: return ReadText();
        case Tag::tHashtable: return ReadTable(depth + 1);
        default: WarnOfInvalidTag(tag); return {};
        }
    }

    std::span<const std::uint8_t> m_bytes;
    std::size_t& m_index;
};

} // namespace

// Only the bytes of a table can go back through BytesDecode, since another value is written bare,
// without key or tag.
Bytes BytesEncode(const TableValue& value) {
    Writer writer;
    writer.WriteValue(value);
    return writer.Take();
}

std::optional<Table> BytesDecode(std::span<const std::uint8_t> bytes) {
    // No bytes at all means no table, whereas a single zero byte decodes to an empty one.
    if (bytes.empty())
        return std::nullopt;
    std::size_t index = 0;
    return parseHashtable(bytes, index);
}

// Moves the caller's index past the table, so whatever follows it can be read next. The outermost
// table counts as depth 1.
Table parseHashtable(std::span<const std::uint8_t> bytes, std::size_t& index) {
    return Reader(bytes, index).ReadTable(1);
}

std::size_t GetCustomSerializedTypeSize(eCustomSerializedTypes tag) {
    // The table is indexed by tag, so its order must follow the enum. A zero stands for a kind
    // without a fixed size, and an invalid tag also gives 0, after a warning.
    constexpr std::array<std::size_t, static_cast<int>(Tag::qty)> kSizes{1, 4, 2, 8, 4, 8, 4, 8, 12, 16, 0, 0, 0};
    if (tag < Tag::qty)
        return kSizes[static_cast<int>(tag)];
    Log::Warning("Invalid serialized type:{}", static_cast<int>(tag));
    return 0;
}

} // namespace TQ_GameplayFramework::TQNetworkSerialization
