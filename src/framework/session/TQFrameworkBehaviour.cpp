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

TimerPtr TQFrameworkBehaviour::SetTimer(float seconds, std::function<void()> action, int loopCount) {
    return SetTimer(seconds, std::move(action), false, loopCount);
}

TimerPtr TQFrameworkBehaviour::SetTimer(float seconds, std::function<void()> action, bool isCountUpTimer,
                                        int loopCount) {
    auto timer = std::make_shared<TQTimer>(seconds, std::move(action), isCountUpTimer, loopCount);
    m_timers.Add(timer);
    return timer;
}

} // namespace TQ_GameplayFramework
