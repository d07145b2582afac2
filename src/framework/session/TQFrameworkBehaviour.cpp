/*
 * Keeps one registry for all framework behaviours, which join it on activation and leave it on
 * deactivation; FrameworkEvent broadcasts through it, so an inactive behaviour does not by itself
 * make its object a receiver.
 */
#include "framework/session/TQFrameworkBehaviour.h"

#include "framework/session/BehaviourRegistry.h"
#include "framework/session/TQWorldInfo.h"

namespace TQ_GameplayFramework {

namespace {

BehaviourRegistry allBehaviours;

} // namespace

void TQFrameworkBehaviour::Describe(TypeBuilder<TQFrameworkBehaviour>& type) {
    type.Name("TQ_GameplayFramework.TQFrameworkBehaviour").Base<Component>();
}

void TQFrameworkBehaviour::FrameworkEvent(std::string_view message, const std::any& argument) {
    allBehaviours.Broadcast(message, argument);
}

TQWorldInfo* TQFrameworkBehaviour::WorldInfo() {
    return TQWorldInfo::Instance();
}

void TQFrameworkBehaviour::OnActivate() {
    allBehaviours.Add(*this);
}

void TQFrameworkBehaviour::OnDeactivate() {
    allBehaviours.Remove(*this);
}

} // namespace TQ_GameplayFramework
