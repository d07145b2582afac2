#pragma once

#include "common/TQStateMachine.h"
#include "platform/web/TQPushNotification.h"

namespace TQPlugin {

/// The variant that leaves push messages to the publisher's library, and sends no report of its own.
class TQPushNotificationFirebase : public TQPushNotification {
public:
    enum class eState { waitingForFirebase, registered };
    friend EnumNames DescribeEnum(eState) { return NamesInOrder({"waitingForFirebase", "registered"}); }

    static void Describe(TypeBuilder<TQPushNotificationFirebase>& type);

    void OnBegin() override;
    void Tick() override { m_stateMachine.UpdateState(); }

    void Register() override;
    void SubscribeToTopic(const std::string& topicName) override;
    bool IsRegistered() const override { return m_isRegistered; }

private:
    TQPattern::TQStateMachine<eState> m_stateMachine;
    bool m_isInitialized = false;
    bool m_isRegistered = false;
};

} // namespace TQPlugin
