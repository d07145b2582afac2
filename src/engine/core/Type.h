#pragma once

// What reflection knows at run time. Classes describe themselves with TypeBuilder (Reflection.h).

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Object.h"

class Type;

/// An enumeration takes part in reflection through a function beside it, in the same namespace:
///
///     inline EnumNames DescribeEnum(eStance) { return {{"Regular", eStance::Regular}, {"Goofy", eStance::Goofy}}; }
struct EnumName {
    template <class Enum>
    constexpr EnumName(std::string_view text, Enum number) : name(text), value(static_cast<int>(number)) {}

    std::string_view name;
    int value;
};
using EnumNames = std::vector<EnumName>;

/// The short way for an enumeration whose values count up from `first`: `return NamesInOrder({"Regular", "Goofy"});`
inline EnumNames NamesInOrder(std::initializer_list<std::string_view> names, int first = 0) {
    EnumNames described;
    for (const std::string_view name : names)
        described.emplace_back(name, first++);
    return described;
}

/// How to handle a value of one C++ type through a `void*`. Only the members for its kind are set.
struct ValueType {
    enum class Kind {
        Bool,
        Int,  ///< int
        Long, ///< std::int64_t
        Float,
        Double,
        String,
        Vector2,
        Vector3,
        Vector4,
        Quaternion,
        Color,
        Enum,      ///< stored as an int
        List,      ///< std::vector
        Map,       ///< std::map with text keys
        Optional,  ///< std::optional, or a smart pointer that owns a record; copied deeply
        Record,    ///< a class with Describe
        Reference, ///< a Handle
        Asset,     ///< std::shared_ptr to an Asset; shared by copies
        Custom,    ///< Json itself, or a class with `static T FromJson(const Json&)`
    };

    Kind kind;
    void (*assign)(void* to, const void* from) = nullptr; ///< every kind without `element` or `record`

    const EnumNames* names = nullptr;

    const ValueType* element = nullptr;                            ///< List, Map, Optional
    std::size_t (*size)(const void*) = nullptr;                    ///< List, Map, Optional (0 or 1)
    void (*resize)(void*, std::size_t) = nullptr;                  ///< List, Optional; a Map only to 0
    void* (*at)(void*, std::size_t) = nullptr;                     ///< List, Map, Optional
    std::string_view (*keyAt)(const void*, std::size_t) = nullptr; ///< Map
    void* (*insert)(void*, const std::string& key) = nullptr;      ///< Map

    const Type& (*record)() = nullptr;
    const std::type_info* target = nullptr;     ///< Reference: the type of the Handle
    bool (*accepts)(const Object&) = nullptr;   ///< Reference
    void (*read)(void*, const Json&) = nullptr; ///< Asset, Custom

    std::optional<int> EnumValue(std::string_view name) const;
    /// The number as text when the value has no name.
    std::string EnumText(int value) const;
};

/// A value somewhere in memory, with its type.
struct ValueRef {
    const ValueType* type;
    void* data;

    /// `T` must be the C++ type of the kind; an enumeration reads as int, a Reference as ObjectId.
    template <class T>
    T& As() const {
        return *static_cast<T*>(data);
    }
    std::size_t Size() const { return type->size(data); }
    void Resize(std::size_t size) const { type->resize(data, size); }
    ValueRef At(std::size_t index) const { return {type->element, type->at(data, index)}; }
};

struct Field {
    std::string_view name;
    const ValueType* type = nullptr;
    std::function<void*(void* instance)> address;
    std::vector<std::any> markers;

    /// `instance` points to a whole object of the Type that lists this field.
    ValueRef Of(void* instance) const { return {type, address(instance)}; }

    /// The marker of that type, or null.
    template <class M>
    const M* Marker() const {
        for (const std::any& marker : markers) {
            if (const M* found = std::any_cast<M>(&marker))
                return found;
        }
        return nullptr;
    }
};

struct Method {
    std::string_view name;
    /// A method without a parameter ignores the argument; one with a parameter gets a default value when there is none.
    std::function<void(void* instance, const std::any& argument)> call;
};

class Type {
public:
    /// By dotted name, or by its last part, which stands for the first class registered with it. Null when unknown.
    static const Type* Find(std::string_view name);
    /// The name of a C++ type, for messages.
    static std::string Readable(const std::type_info& info);

    const std::string& Name() const { return m_name; }
    std::string_view ShortName() const;
    const Type* Base() const { return m_base; }
    bool IsA(const Type& other) const;

    /// In the order described, those of the base first.
    std::span<const Field> Fields() const { return m_fields; }
    const Field* FindField(std::string_view name) const;
    const Method* FindMethod(std::string_view name) const;

    /// Null unless the class is an Object with a default constructor.
    std::unique_ptr<Object> Create() const { return m_create ? m_create() : nullptr; }
    /// What the class's `TraitsOf<T>()` answered, if it has one.
    unsigned Traits() const { return m_traits; }

private:
    template <class T>
    friend class TypeBuilder;

    void Inherit(const Type& base, void* (*toBase)(void*));
    void AddField(std::string_view name, const ValueType& type, std::ptrdiff_t offset, std::vector<std::any> markers);
    void AddMethod(std::string_view name, std::function<void(void*, const std::any&)> call);
    static const Type& Register(const std::type_info& info, void (*describe)(Type&));

    std::string m_name;
    const Type* m_base = nullptr;
    std::vector<Field> m_fields;
    std::vector<Method> m_methods;
    std::unique_ptr<Object> (*m_create)() = nullptr;
    unsigned m_traits = 0;
};

/// A whole described object.
struct RecordRef {
    const Type* type;
    void* data;
};

/// Fills in the Handle `reference` from the text that content gives for it.
using ReferenceReader = std::function<void(ValueRef reference, const std::string& text)>;

/// Sets what `json` mentions and leaves the rest. Throws ContentError on an unknown field or a value of the wrong kind.
void ReadJson(ValueRef value, const Json& json, const ReferenceReader& references = {});
void ReadJson(RecordRef record, const Json& json, const ReferenceReader& references = {});
/// Enumerations are written by name. References, assets and custom values are left out.
Json WriteJson(ValueRef value);
Json WriteJson(RecordRef record);

/// Copies the described fields, deeply. `copied` sees each Handle of the copy.
void CopyFields(const Type& type, void* to, const void* from, const std::function<void(ObjectId&)>& copied = {});
