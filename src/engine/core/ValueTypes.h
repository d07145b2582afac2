/*
 * Builds the run-time description of a C++ type, which the JSON and copy walks use to handle a
 * value through a bare pointer. ValueTypeOf passes a typed null pointer to For, where overload
 * resolution picks the most specific description and the pointer itself is never read. Containers
 * ask ValueTypeOf for their element in turn, so nested types are described from the outside in.
 * Each description is kept in a function's static, which is why others may hold its address.
 */
#pragma once

// The ValueType of each C++ type that a field can have. Included by Reflection.h.

namespace ValueTypes {

using Kind = ValueType::Kind;

template <class T>
ValueType Plain(Kind kind) {
    // Sets just the kind and the assignment. Callers add what else their kind needs, such as
    // names, read or accepts.
    return {.kind = kind,
            .assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); }};
}

inline ValueType For(bool*) {
    return Plain<bool>(Kind::Bool);
}
inline ValueType For(int*) {
    return Plain<int>(Kind::Int);
}
inline ValueType For(std::int64_t*) {
    return Plain<std::int64_t>(Kind::Long);
}
inline ValueType For(float*) {
    return Plain<float>(Kind::Float);
}
inline ValueType For(double*) {
    return Plain<double>(Kind::Double);
}
inline ValueType For(std::string*) {
    return Plain<std::string>(Kind::String);
}
inline ValueType For(Vector2*) {
    return Plain<Vector2>(Kind::Vector2);
}
inline ValueType For(Vector3*) {
    return Plain<Vector3>(Kind::Vector3);
}
inline ValueType For(Vector4*) {
    return Plain<Vector4>(Kind::Vector4);
}
inline ValueType For(Quaternion*) {
    return Plain<Quaternion>(Kind::Quaternion);
}
inline ValueType For(Color*) {
    return Plain<Color>(Kind::Color);
}

template <class T>
ValueType For(T*) {
    if constexpr (std::is_enum_v<T>) {
        // The JSON walks copy exactly sizeof(int) bytes into and out of an enumeration, so a
        // smaller one would be overrun.
        static_assert(sizeof(T) == sizeof(int), "a described enumeration is stored as an int");
        // The description stores a pointer to the names, so they have to outlive this call.
        static const EnumNames names = DescribeEnum(T{});
        ValueType type = Plain<T>(Kind::Enum);
        type.names = &names;
        return type;
    } else if constexpr (std::is_same_v<T, Json>) {
        ValueType type = Plain<T>(Kind::Custom);
        type.read = [](void* value, const Json& json) { *static_cast<Json*>(value) = json; };
        return type;
    } else if constexpr (requires(const Json& json) {
                             { T::FromJson(json) } -> std::same_as<T>;
                         }) {
        // This test comes before the one for records, so a described type that also has FromJson
        // is read whole and not field by field.
        ValueType type = Plain<T>(Kind::Custom);
        type.read = [](void* value, const Json& json) { *static_cast<T*>(value) = T::FromJson(json); };
        return type;
    } else {
        static_assert(Described<T>, "this type cannot be a field: see ValueType::Kind");
        // TypeOf is stored and not called. A record that holds a list of its own type can thus be
        // described without the description needing itself before it is finished.
        return {.kind = Kind::Record, .record = &TypeOf<T>};
    }
}

template <class T>
ValueType For(std::vector<T>*) {
    using List = std::vector<T>;
    static_assert(!std::is_same_v<T, bool>, "the items of a std::vector<bool> have no address");
    // Containers get no assign, since Copy rebuilds them item by item. The index is not checked,
    // so it must be below size.
    return {.kind = Kind::List,
            .element = &ValueTypeOf<T>(),
            .size = [](const void* list) { return static_cast<const List*>(list)->size(); },
            .resize = [](void* list, std::size_t size) { static_cast<List*>(list)->resize(size); },
            .at = [](void* list, std::size_t index) -> void* { return &(*static_cast<List*>(list))[index]; }};
}

template <class T, class Compare>
ValueType For(std::map<std::string, T, Compare>*) {
    using Map = std::map<std::string, T, Compare>;
    // Here resize disregards the size and just clears, because an entry can't exist without a key.
    // Entries come from insert, which gives back the existing value if the key is already there.
    return {.kind = Kind::Map,
            .element = &ValueTypeOf<T>(),
            .size = [](const void* map) { return static_cast<const Map*>(map)->size(); },
            .resize = [](void* map, std::size_t) { static_cast<Map*>(map)->clear(); },
            .at = [](void* map, std::size_t index) -> void* {
                // The iterator steps from the start on every call, so visiting 4 entries by index
                // takes 0 + 1 + 2 + 3 steps. Both at and keyAt need an index below size.
                return &std::next(static_cast<Map*>(map)->begin(), index)->second;
            },
            .keyAt = [](const void* map, std::size_t index) -> std::string_view {
                // The view points into the map's own key and ends with that entry, so copy it
                // before the map is cleared.
                return std::next(static_cast<const Map*>(map)->begin(), index)->first;
            },
            .insert = [](void* map, const std::string& key) -> void* { return &(*static_cast<Map*>(map))[key]; }};
}

template <class Holder, class T>
ValueType OptionalIn() {
    return {.kind = Kind::Optional,
            .element = &ValueTypeOf<T>(),
            .size = [](const void* holder) -> std::size_t { return *static_cast<const Holder*>(holder) ? 1 : 0; },
            .resize =
                [](void* data, std::size_t size) {
                    Holder& holder = *static_cast<Holder*>(data);
                    // Any size above 0 means one value, and an existing one is kept. Having
                    // emplace tells std::optional from the smart pointers, which get a new object
                    // only when they are null. At dereferences the holder, so it needs a size of
                    // 1.
                    if (size == 0)
                        holder.reset();
                    else if constexpr (requires { holder.emplace(); })
                        holder = holder.value_or(T{});
                    else if (!holder)
                        holder = std::make_unique<T>();
                },
            .at = [](void* holder, std::size_t) -> void* { return &**static_cast<Holder*>(holder); }};
}

template <class T>
ValueType For(std::optional<T>*) {
    return OptionalIn<std::optional<T>, T>();
}

template <class T>
ValueType For(std::unique_ptr<T>*) {
    return OptionalIn<std::unique_ptr<T>, T>();
}

template <class T>
ValueType For(std::shared_ptr<T>*) {
    if constexpr (std::derived_from<T, Asset>) {
        // Copying an asset field copies the pointer, so both fields share one asset. Other shared
        // pointers are described as optionals, and Copy gives the target a value of its own.
        ValueType type = Plain<std::shared_ptr<T>>(Kind::Asset);
        type.read = [](void* value, const Json& json) {
            *static_cast<std::shared_ptr<T>*>(value) = Resources::Read<std::remove_const_t<T>>(json);
        };
        return type;
    } else {
        return OptionalIn<std::shared_ptr<T>, T>();
    }
}

template <class T>
ValueType For(Handle<T>*) {
    // The walks reach this value as an ObjectId while assign copies it as a Handle<T>, so the two
    // must stay interchangeable in memory.
    ValueType type = Plain<Handle<T>>(Kind::Reference);
    type.target = &typeid(T);
    // The cast also accepts objects of classes derived from T.
    type.accepts = [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; };
    return type;
}

} // namespace ValueTypes

template <class T>
const ValueType& ValueTypeOf() {
    // The qualified call finds just the overloads declared above it, so a new For belongs before
    // this function.
    static const ValueType type = ValueTypes::For(static_cast<T*>(nullptr));
    return type;
}
