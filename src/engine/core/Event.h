#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

/// The part of Event that does not depend on its arguments.
class EventBase {
public:
    /// Ends every subscription of that owner.
    void Unsubscribe(const Object* owner);
    void Clear();
    bool HasSubscribers() const;

protected:
    using Handler = std::function<void(void* arguments)>;

    constexpr EventBase() = default;
    constexpr explicit EventBase(std::string_view errorPrefix) : m_errorPrefix(errorPrefix) {}
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;
    ~EventBase();

    void Add(const Object* owner, Handler handler);
    void Call(void* arguments) const;

private:
    struct Subscribers;

    std::shared_ptr<Subscribers> m_subscribers; ///< shared with a raise in progress, which may outlive the event
    std::string_view m_errorPrefix;
};

/// An ordered multicast. A subscription ends when its owner is gone. Handlers may subscribe, unsubscribe or destroy
/// the event while it is raised: new ones wait for the next raise, removed ones are not called. A handler that throws
/// is logged, and the rest still run.
template <class... Args>
class Event : public EventBase {
public:
    constexpr Event() = default;
    /// What a handler throws is logged after these words, which must outlive the event, as a literal does.
    constexpr explicit Event(std::string_view errorPrefix) : EventBase(errorPrefix) {}

    /// A null owner subscribes for the life of the event.
    template <std::invocable<Args&...> Callback>
    void Subscribe(const Object* owner, Callback callback) {
        Add(owner, [callback = std::move(callback)](void* arguments) mutable {
            std::apply(callback, *static_cast<std::tuple<Args&...>*>(arguments));
        });
    }

    /// The method takes all of the event's arguments, or none.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Subscribe(Owner* owner, Method method) {
        Subscribe(owner, [owner, method]([[maybe_unused]] Args&... args) {
            if constexpr (std::is_invocable_v<Method, Owner*, Args&...>)
                (owner->*method)(args...);
            else
                (owner->*method)();
        });
    }

    void Raise(Args... args) const {
        std::tuple<Args&...> arguments{args...};
        Call(&arguments);
    }
};
