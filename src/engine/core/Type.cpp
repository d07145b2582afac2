/*
 * Keeps the descriptions of classes and finds them, their fields and their methods by name.
 * Register builds a Type, lets the class describe itself into it and then enters it in one
 * registry shared by all threads. Inherit copies the base's members with a conversion of the
 * instance pointer in front, so a lookup needs to search only one list. The registry's mutex
 * guards the indexes, not the contents of a Type.
 */
#include "engine/core/Type.h"

#include <cxxabi.h>
#include <map>
#include <mutex>
#include <typeindex>

#include <fmt/core.h>

namespace {

struct Registry {
    /// Never destroyed: references to its types are held by statics everywhere.
    static Registry& Get() {
        static auto* registry = new Registry;
        return *registry;
    }

    std::mutex mutex; ///< a loading thread may be the first to use a type
    std::vector<std::unique_ptr<Type>> types;
    // The keys are views into each Type's own name. They stay valid because the Types live on the
    // heap and are never removed.
    std::map<std::string_view, const Type*> byName;
    std::map<std::string_view, const Type*> byShortName;
};

template <class Member>
const Member* FindNamed(const std::vector<Member>& members, std::string_view name) {
    // From the back, so that a class's own member hides its base's.
    const auto found = std::ranges::find(members.rbegin(), members.rend(), name, &Member::name);
    return found == members.rend() ? nullptr : &*found;
}

} // namespace

std::optional<int> ValueType::EnumValue(std::string_view name) const {
    // `names` is set for enumerations only, so this must not be called for another kind.
    const auto found = std::ranges::find(*names, name, &EnumName::name);
    return found == names->end() ? std::nullopt : std::optional(found->value);
}

std::string ValueType::EnumText(int value) const {
    const auto found = std::ranges::find(*names, value, &EnumName::value);
    return found == names->end() ? std::to_string(value) : std::string(found->name);
}

const Type& Type::Register(const std::type_info& info, void (*describe)(Type&)) {
    auto type = std::make_unique<Type>();
    type->m_name = Readable(info);
    // Runs before the lock is taken: the mutex is not recursive, so describing a class that
    // registers or finds another type would otherwise block itself.
    describe(*type);

    Registry& registry = Registry::Get();
    const std::scoped_lock lock(registry.mutex);
    registry.byName.emplace(type->m_name, type.get());
    // emplace keeps an entry that is already there, so the first class with a short name holds it.
    registry.byShortName.emplace(type->ShortName(), type.get());
    return *registry.types.emplace_back(std::move(type));
}

const Type* Type::Find(std::string_view name) {
    Registry& registry = Registry::Get();
    const std::scoped_lock lock(registry.mutex);
    // Full names are tried first, so a short name cannot hide one.
    for (const auto* index : {&registry.byName, &registry.byShortName}) {
        if (const auto found = index->find(name); found != index->end())
            return found->second;
    }
    return nullptr;
}

std::string Type::Readable(const std::type_info& info) {
    // The demangled name is allocated with malloc, hence free. It is null on failure, and the raw
    // name serves instead.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(info.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : info.name();
}

std::string_view Type::ShortName() const {
    // Without a separator find_last_of gives npos, and adding 1 wraps to 0, which keeps the whole
    // name.
    return std::string_view(m_name).substr(m_name.find_last_of(".:") + 1);
}

bool Type::IsA(const Type& other) const {
    // Compares addresses, so it relies on each class having one Type.
    return this == &other || (m_base && m_base->IsA(other));
}

const Field* Type::FindField(std::string_view name) const {
    return FindNamed(m_fields, name);
}

const Method* Type::FindMethod(std::string_view name) const {
    return FindNamed(m_methods, name);
}

// Call it before adding the class's own members: FindNamed searches from the back and relies on
// the base's coming first. The base must be fully described, because the lambdas keep references
// into its lists, which adding to them could move.
void Type::Inherit(const Type& base, void* (*toBase)(void*)) {
    m_base = &base;
    for (const Field& field : base.m_fields) {
        // Conversions chain: a grandchild's pointer becomes the child's, then the base's, before
        // the offset is added.
        const auto address = [&field, toBase](void* self) { return field.address(toBase(self)); };
        m_fields.push_back({field.name, field.type, address, field.markers});
    }
    for (const Method& method : base.m_methods)
        AddMethod(method.name,
                  [&method, toBase](void* self, const std::any& argument) { method.call(toBase(self), argument); });
}

void Type::AddField(std::string_view name, const ValueType& type, std::ptrdiff_t offset,
                    std::vector<std::any> markers) {
    const auto address = [offset](void* self) -> void* { return static_cast<std::byte*>(self) + offset; };
    m_fields.push_back({name, &type, address, std::move(markers)});
}

void Type::AddMethod(std::string_view name, std::function<void(void*, const std::any&)> call) {
    m_methods.push_back({name, std::move(call)});
}

// An empty argument is reported as void.
void ThrowWrongArgument(const std::any& argument, const std::type_info& wanted) {
    throw std::invalid_argument(fmt::format("a method that takes {} was called by name with {}", Type::Readable(wanted),
                                            Type::Readable(argument.type())));
}
