#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0; ///< 0 in the id of nothing

    bool operator==(const ObjectId&) const = default;
};

/// Something that handles can point to and that can own subscriptions and callbacks. Main thread only.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return m_id; }
    /// False once the object has been destroyed, though its memory may last until the end of the frame.
    bool IsAlive() const { return Find(m_id) != nullptr; }

    static Object* Find(ObjectId id) {
        if (id.index >= s_slotCount || s_slots[id.index].generation != id.generation)
            return nullptr;
        return s_slots[id.index].object;
    }

protected:
    /// Empties every handle to this object ahead of its destructor.
    void Retire();

private:
    struct Slot {
        Object* object;
        std::uint32_t generation;
        std::uint32_t nextFree;
    };
    struct SlotTable;

    static inline Slot* s_slots = nullptr;
    static inline std::size_t s_slotCount = 0;

    ObjectId m_id;
};

[[noreturn]] void ThrowEmptyHandle();

/// A reference that reads as empty once its target is gone. It converts to and from a plain pointer; keep plain
/// pointers only for the length of a call. Using `->` on an empty handle throws, which the frame loop logs.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : m_id(target ? static_cast<const Object*>(target)->Id() : ObjectId{}) {}
    template <class Other>
    requires std::derived_from<Other, T> Handle(const Handle<Other>& other) : m_id(other.Id()) {}

    T* Get() const { return static_cast<T*>(Object::Find(m_id)); }
    ObjectId Id() const { return m_id; }

    operator T*() const { return Get(); }
    explicit operator bool() const { return Object::Find(m_id) != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = Get();
        if (!target)
            ThrowEmptyHandle();
        return target;
    }

private:
    ObjectId m_id;
};
