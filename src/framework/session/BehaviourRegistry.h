#pragma once

#include <any>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace TQ_GameplayFramework {

/// The components whose objects hear a broadcast, in the order in which they joined.
class BehaviourRegistry {
public:
    void Add(Component& behaviour) { m_behaviours.emplace_back(&behaviour); }
    void Remove(const Component& behaviour);

    /// Sends the message once to each object that carries a listed component when the call begins.
    void Broadcast(std::string_view message, const std::any& argument) const;

private:
    std::vector<Handle<Component>> m_behaviours;
};

} // namespace TQ_GameplayFramework
