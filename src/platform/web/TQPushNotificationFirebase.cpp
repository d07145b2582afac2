/*
 * Drives the publisher's notification module through a two-state machine that Tick advances.
 * OnBegin enters the waiting state, and once the module is ready the registered state calls
 * Register, which sets the flag behind IsRegistered.
 */
#include "platform/web/TQPushNotificationFirebase.h"

#include "publisher/modules/Notifications.h"

namespace TQPlugin {

void TQPushNotificationFirebase::Describe(TypeBuilder<TQPushNotificationFirebase>& type) {
    type.Name("TQPlugin.TQPushNotificationFirebase").Base<TQPushNotification>();
}

void TQPushNotificationFirebase::OnBegin() {
    const auto startModule = [this] { m_isInitialized = PelluxSdk::Notifications::Initialize(); };
    const auto waitForModule = [this] {
        if (PelluxSdk::Notifications::IsReady())
            m_stateMachine.SetState(eState::registered);
    };
    // Both states are added before the first SetState, so the machine knows them when it starts.
    m_stateMachine.AddState(eState::waitingForFirebase, {startModule, waitForModule});
    m_stateMachine.AddState(eState::registered, {[this] { Register(); }});
    m_stateMachine.SetState(eState::waitingForFirebase);
}

void TQPushNotificationFirebase::Register() {
    // Register is public, so a call may come before Initialize has reported success. It then
    // leaves the flag unset.
    if (!m_isInitialized)
        return;
    Log::Info("Firebase push notifications token ready!");
    m_isRegistered = true;
}

void TQPushNotificationFirebase::SubscribeToTopic(const std::string& topicName) {
    PelluxSdk::Notifications::SetTag(topicName);
}

} // namespace TQPlugin
