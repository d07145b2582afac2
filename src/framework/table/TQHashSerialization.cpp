/*
 * Moves values between described C++ fields and loosely typed tables. ToHash and FromHash walk a
 * record's fields, and ReadValue and WriteValue switch on the kind of each; nested records lead
 * back to ToHash and FromHash, and optionals to the value functions. Reading copies what is there,
 * while writing converts and checks, and a value that does not fit ends in ThrowMismatch. Fields
 * are set one at a time, so those written before a throw keep their new values.
 */
#include "framework/table/TQHashSerialization.h"

#include <limits>

#include "engine/core/Text.h"

namespace TQ_GameplayFramework::TQHashSerialization {

namespace {

using Kind = ValueType::Kind;

[[noreturn]] void ThrowMismatch(const TableValue& value) {
    throw TableError("the value " + value.ToString() + " does not fit the field");
}

template <class T>
const T& Exactly(const TableValue& value) {
    if (const T* held = value.As<T>())
        return *held;
    ThrowMismatch(value);
}

// Gives the number behind a value, if it has one: flags count as 0 or 1, text is parsed, and none,
// vectors and tables have no number.
struct NumberForm {
    std::optional<double> operator()(EnumValue value) const { return value.number; }
    std::optional<double> operator()(const std::string& text) const { return ParseDouble(text); }

    template <class T>
    std::optional<double> operator()([[maybe_unused]] const T& value) const {
        if constexpr (std::is_arithmetic_v<T>)
            return static_cast<double>(value);
        else
            return std::nullopt;
    }
};

double ToNumber(const TableValue& value) {
    if (const std::optional<double> number = std::visit(NumberForm{}, value.Variant()))
        return *number;
    ThrowMismatch(value);
}

template <class Integer>
Integer ToInteger(const TableValue& value) {
    // A value already of this type skips the trip through double, which would round a 64-bit
    // number beyond 2^53.
    if (const Integer* same = value.As<Integer>())
        return *same;
    // The lowest value is a power of two, so unlike the highest it is exact as a double.
    constexpr auto kLowest = static_cast<double>(std::numeric_limits<Integer>::lowest());
    // For int the range is -2147483648 up to, but not including, 2147483648. So 2147483647.4
    // rounds to 2147483647 and fits, while 2147483648 does not. The test is written as a negated
    // "in range" so that a NaN, which fails every comparison, is refused too.
    const double rounded = std::nearbyint(ToNumber(value));
    if (!(rounded >= kLowest && rounded < -kLowest))
        ThrowMismatch(value);
    return static_cast<Integer>(rounded);
}

/// A pose or an input that is not a number would spread through the physics and never leave it.
template <class T>
T Finite(T converted, const TableValue& value) {
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(converted))
            ThrowMismatch(value);
    } else {
        // Vectors and quaternions are checked one component at a time, and a single bad one
        // refuses the whole value.
        for (int component = 0; component < T::length(); ++component)
            Finite(converted[component], value);
    }
    return converted;
}

// " True " is trimmed and lowered to "true". Other text must parse as a number, so "0" is false
// and "2" is true.
bool ToFlag(const TableValue& value) {
    if (const std::string* text = value.As<std::string>()) {
        const std::string word = ToLower(Trim(*text));
        if (word == "true" || word == "false")
            return word == "true";
    }
    return ToNumber(value) != 0.0;
}

// Enums go by number, and the number must belong to a member: with the eight game modes, 7 fits
// and 8 is refused.
int ToEnumMember(const TableValue& value, const EnumNames& members) {
    const int number = ToInteger<int>(value);
    if (std::ranges::find(members, number, &EnumName::value) == members.end())
        ThrowMismatch(value);
    return number;
}

} // namespace

TableValue ReadValue(ValueRef field) {
    switch (field.type->kind) {
    case Kind::Bool: return field.As<bool>();
    case Kind::Int: return field.As<int>();
    case Kind::Long: return field.As<std::int64_t>();
    case Kind::Float: return field.As<float>();
    case Kind::Double: return field.As<double>();
    case Kind::String: return field.As<std::string>();
    case Kind::Vector2: return field.As<Vector2>();
    case Kind::Vector3: return field.As<Vector3>();
    case Kind::Quaternion: return field.As<Quaternion>();
    case Kind::Enum: return EnumValue{field.As<int>()};
    // An empty optional reads as none, and WriteValue turns none back into an empty optional.
    case Kind::Optional: return field.Size() > 0 ? ReadValue(field.At(0)) : TableValue{};
    case Kind::Record: return ToHash({&field.type->record(), field.data});
    default: return {};
    }
}

void WriteValue(ValueRef field, const TableValue& value) {
    switch (field.type->kind) {
    case Kind::Bool: field.As<bool>() = ToFlag(value); break;
    case Kind::Int: field.As<int>() = ToInteger<int>(value); break;
    case Kind::Long: field.As<std::int64_t>() = ToInteger<std::int64_t>(value); break;
    // The check follows the cast, because a double such as 1e39 is finite but becomes infinite as
    // a float.
    case Kind::Float: field.As<float>() = Finite(static_cast<float>(ToNumber(value)), value); break;
    case Kind::Double: field.As<double>() = Finite(ToNumber(value), value); break;
    case Kind::Vector2: field.As<Vector2>() = Finite(Exactly<Vector2>(value), value); break;
    case Kind::Vector3: field.As<Vector3>() = Finite(Exactly<Vector3>(value), value); break;
    case Kind::Quaternion: field.As<Quaternion>() = Finite(Exactly<Quaternion>(value), value); break;
    case Kind::Enum: field.As<int>() = ToEnumMember(value, *field.type->names); break;
    case Kind::Record: FromHash(Exactly<Table>(value), RecordRef{&field.type->record(), field.data}); break;
    case Kind::String:
        // Numbers and vectors may become text, but tables and lists are refused.
        if (value.As<Table>() || value.As<TableList>())
            ThrowMismatch(value);
        field.As<std::string>() = value.IsNone() ? "" : value.ToString();
        break;
    case Kind::Optional:
        field.Resize(value.IsNone() ? 0 : 1);
        if (!value.IsNone())
            WriteValue(field.At(0), value);
        break;
    default: ThrowMismatch(value);
    }
}

Table ToHash(RecordRef record) {
    Table table;
    for (const Field& field : record.type->Fields())
        table.Set(field.name, ReadValue(field.Of(record.data)));
    return table;
}

void FromHash(const Table& table, RecordRef record) {
    for (const Field& field : record.type->Fields()) {
        if (const TableValue* value = table.Find(field.name))
            WriteValue(field.Of(record.data), *value);
    }
}

std::unique_ptr<Object> FromHash(const Table& table, const Type& type) {
    std::unique_ptr<Object> object = type.Create();
    // The cast to void* yields the address of the complete object, whatever base the Object
    // pointer refers to, so the fields are found from its start.
    if (object)
        FromHash(table, RecordRef{&type, dynamic_cast<void*>(object.get())});
    return object;
}

} // namespace TQ_GameplayFramework::TQHashSerialization
