/*
 * Removal only blanks a slot, and the next run closes the gaps; each component stores its own
 * place, so removal needs no search.
 */
#include "engine/scene/CallbackList.h"

void CallbackList::Add(Component& component) {
    if (!Wants(component))
        return;
    component.m_listPlaces[m_callback] = static_cast<unsigned>(m_components.size());
    m_components.push_back(&component);
}

void CallbackList::Remove(Component& component) {
    if (!Wants(component))
        return;
    m_components[component.m_listPlaces[m_callback]] = nullptr;
    ++m_gaps;
}

void CallbackList::Run() {
    if (m_gaps > 0)
        CloseGaps();
    // By index, as a callback may add components and so move the vector's storage.
    for (std::size_t index = 0, count = m_components.size(); index < count; ++index) {
        Component* component = m_components[index];
        if (component && component->m_begun)
            component->Invoke(m_method);
    }
}

void CallbackList::CloseGaps() {
    std::erase(m_components, nullptr);
    // Removing B from A, B, C moves C from place 2 to 1.
    for (unsigned index = 0; index < m_components.size(); ++index)
        m_components[index]->m_listPlaces[m_callback] = index;
    m_gaps = 0;
}
