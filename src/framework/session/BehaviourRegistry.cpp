/*
 * Lists component handles and sends messages to the objects behind them.
 */
#include "framework/session/BehaviourRegistry.h"

namespace TQ_GameplayFramework {

void BehaviourRegistry::Remove(const Component& behaviour) {
    std::erase_if(m_behaviours, [&](const Handle<Component>& listed) { return listed.Id() == behaviour.Id(); });
}

void BehaviourRegistry::Broadcast(std::string_view message, const std::any& argument) const {
    std::vector<Handle<SceneObject>> receivers;
    // Receivers are gathered before anything is sent, so a handler may add or remove behaviours
    // without disturbing this loop. Two behaviours on one object still make one receiver.
    for (const Component* behaviour : m_behaviours) {
        const auto isOwnObject = [&](const SceneObject* listed) { return listed == &behaviour->GetObject(); };
        if (behaviour && std::ranges::none_of(receivers, isOwnObject))
            receivers.emplace_back(&behaviour->GetObject());
    }
    for (const Handle<SceneObject>& receiver : receivers) {
        // An earlier receiver may have destroyed this one.
        if (receiver)
            receiver->Send(message, argument);
    }
}

} // namespace TQ_GameplayFramework
