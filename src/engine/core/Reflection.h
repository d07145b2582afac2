#pragma once

// A class takes part in scene loading, cloning, replication, stored records and call-by-name with one function:
//
//     void BannerSway::Describe(TypeBuilder<BannerSway>& type) {
//         type.Name("Scenery.BannerSway").Base<Component>();
//         type.Field("amplitude", &BannerSway::m_amplitude);
//         type.Method("Furl", &BannerSway::Furl);
//     }

#include <bit>
#include <map>
#include <type_traits>

#include "engine/core/Resources.h"
#include "engine/core/Type.h"

template <class T>
class TypeBuilder;

template <class T>
concept Described = requires {
    &T::Describe;
};

/// A class without a Describe of its own gets the fields and methods of the one it inherits.
template <Described T>
const Type& TypeOf() {
    static const Type& type = TypeBuilder<T>::Build();
    return type;
}

/// Makes the classes known by name, so that content can use them.
template <Described... Types>
void RegisterTypes() {
    (TypeOf<Types>(), ...);
}

template <class T>
const ValueType& ValueTypeOf();

template <Described T>
RecordRef RecordOf(const T& record) {
    return {&TypeOf<T>(), const_cast<T*>(&record)};
}

template <class T>
ValueRef ValueOf(const T& value) {
    return {&ValueTypeOf<T>(), const_cast<T*>(&value)};
}

/// Reads a record, list, enumeration or any other value that a field could hold. Throws ContentError.
template <class T>
T FromJson(const Json& json) {
    T value{};
    ReadJson(ValueOf(value), json);
    return value;
}

template <class Enum>
requires std::is_enum_v<Enum> std::string EnumToString(Enum value) {
    return ValueTypeOf<Enum>().EnumText(static_cast<int>(value));
}

template <class Enum>
requires std::is_enum_v<Enum> std::optional<Enum> ParseEnum(std::string_view name) {
    const std::optional<int> value = ValueTypeOf<Enum>().EnumValue(name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

[[noreturn]] void ThrowWrongArgument(const std::any& argument, const std::type_info& wanted);

template <class T>
class TypeBuilder {
public:
    /// The dotted name. It must be a literal: it is stored in files and travels on the wire.
    TypeBuilder& Name(std::string_view name) {
        m_type.m_name = name;
        return *this;
    }

    /// Comes before any field or method.
    template <class B>
    TypeBuilder& Base() {
        m_type.Inherit(TypeOf<B>(), [](void* self) -> void* { return static_cast<B*>(static_cast<T*>(self)); });
        return *this;
    }

    /// Markers are values of any type, which other code finds with Field::Marker.
    template <class Value, class Owner, class... Markers>
    TypeBuilder& Field(std::string_view name, Value Owner::*member, Markers... markers) {
        m_type.AddField(name, ValueTypeOf<Value>(), OffsetOf<Value>(member), {std::any(std::move(markers))...});
        return *this;
    }

    /// The method has at most one parameter, of exactly the type that callers send.
    template <class Result, class Owner, class... Parameter>
    TypeBuilder& Method(std::string_view name, Result (Owner::*method)(Parameter...)) {
        static_assert(sizeof...(Parameter) <= 1);
        m_type.AddMethod(name, [method](void* self, [[maybe_unused]] const std::any& argument) {
            (static_cast<T*>(self)->*method)(Unpack<std::remove_cvref_t<Parameter>>(argument)...);
        });
        return *this;
    }

    static const Type& Build() {
        return Type::Register(typeid(T), [](Type& type) {
            TypeBuilder builder(type);
            builder.DescribeWith(&T::Describe);
            if constexpr (std::derived_from<T, Object> && std::is_default_constructible_v<T>)
                type.m_create = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
            if constexpr (requires { T::template TraitsOf<T>(); })
                type.m_traits = T::template TraitsOf<T>();
        });
    }

private:
    explicit TypeBuilder(Type& type) : m_type(type) {}

    template <class Describer>
    void DescribeWith([[maybe_unused]] void (*describe)(TypeBuilder<Describer>&)) {
        if constexpr (std::is_same_v<Describer, T>)
            describe(*this);
        else
            Base<Describer>();
    }

    template <class Value>
    static std::ptrdiff_t OffsetOf(Value T::*member) {
        // The Itanium C++ ABI defines a pointer to a data member as its offset.
        return std::bit_cast<std::ptrdiff_t>(member);
    }

    template <class Value>
    static Value Unpack(const std::any& argument) {
        if (const Value* value = std::any_cast<Value>(&argument))
            return *value;
        if constexpr (std::is_same_v<Value, std::string>) {
            if (const auto* text = std::any_cast<const char*>(&argument))
                return *text;
        }
        if (argument.has_value())
            ThrowWrongArgument(argument, typeid(Value));
        return Value{};
    }

    Type& m_type;
};

#include "engine/core/ValueTypes.h"
