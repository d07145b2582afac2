#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace PelluxCore {

/// Named events and their listeners. Listeners may come and go while an event is being emitted.
class EventBus {
public:
    /// Returns whether it wants further events.
    using Callback = std::function<bool(const char* event, const char* data)>;

    /// `context` and `function` only identify the listener to Remove().
    void Add(std::string event, Callback callback, const void* context = nullptr, const void* function = nullptr);
    void Remove(const std::string& event, const void* context, const void* function);
    void Emit(const std::string& event, const std::string& data);

private:
    struct Listener {
        std::string event;
        Callback callback;
        const void* context = nullptr;
        const void* function = nullptr;
        bool canBeCalled = true; ///< false once removed, and during its own call
    };

    std::vector<std::shared_ptr<Listener>> m_listeners;
};

} // namespace PelluxCore
