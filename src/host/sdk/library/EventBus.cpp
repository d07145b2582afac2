/*
 * Calls the listeners of an event in the order they were added, and copes with callbacks that add,
 * remove or emit.
 */
#include "host/sdk/library/EventBus.h"

#include <algorithm>

namespace PelluxCore {

void EventBus::Add(std::string event, Callback callback, const void* context, const void* function) {
    m_listeners.push_back(std::make_shared<Listener>(std::move(event), std::move(callback), context, function));
}

void EventBus::Remove(const std::string& event, const void* context, const void* function) {
    // Only the first match goes. The same listener added twice has to be removed twice.
    const auto found = std::ranges::find_if(m_listeners, [&](const auto& listener) {
        return listener->event == event && listener->context == context && listener->function == function;
    });
    if (found != m_listeners.end()) {
        (*found)->canBeCalled = false;
        m_listeners.erase(found);
    }
}

void EventBus::Emit(const std::string& event, const std::string& data) {
    // The copy keeps the loop valid and each listener alive while the list changes. Listeners
    // added meanwhile wait for the next event.
    const auto listenersAtStart = m_listeners;
    for (const auto& listener : listenersAtStart) {
        if (listener->event != event || !listener->canBeCalled) {
            continue;
        }
        listener->canBeCalled = false;
        if (!listener->callback(event.c_str(), data.c_str())) {
            std::erase(m_listeners, listener);
        }
        // It may have been removed during its own call, and must then stay uncallable for any
        // outer Emit still holding it.
        listener->canBeCalled = std::ranges::find(m_listeners, listener) != m_listeners.end();
    }
}

} // namespace PelluxCore
