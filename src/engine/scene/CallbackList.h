#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// The active components that override one of the per-frame callbacks, in the order of activation.
class CallbackList {
public:
    CallbackList(Component::Callback callback, void (Component::*method)()) : m_callback(callback), m_method(method) {}

    /// Both ignore a component that does not override the callback.
    void Add(Component& component);
    void Remove(Component& component);
    bool IsEmpty() const { return m_components.size() == m_gaps; }

    /// Components that are activated meanwhile, or have not begun, wait for the next run.
    void Run();

private:
    bool Wants(const Component& component) const { return (component.GetType().Traits() >> m_callback & 1) != 0; }
    void CloseGaps();

    Component::Callback m_callback;
    void (Component::*m_method)();
    std::vector<Component*> m_components; ///< null where one was removed, so that a run keeps its place
    std::size_t m_gaps = 0;
};
