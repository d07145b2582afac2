/*
 * Builds a state machine whose timed states lead to fetching once their delay has passed; Tick
 * drives it.
 */
#include "platform/SnowboardRemoteConfigManager.h"

void SnowboardRemoteConfigManager::Describe(TypeBuilder<SnowboardRemoteConfigManager>& type) {
    type.Name("SnowboardRemoteConfigManager").Base<Component>();
}

void SnowboardRemoteConfigManager::Initialize() {
    m_stateMachine.AddState(eState::idle, {});
    m_stateMachine.AddState(eState::firebaseinit, {.UpdateMethod = FetchAfter(FETCH_DELAY)});
    m_stateMachine.AddState(eState::fetching, {});
    // Entering this state raises the event, so listeners hear of each completion, not just the
    // first.
    m_stateMachine.AddState(eState::complete, {[] { OnInitComplete.Raise(); }, FetchAfter(COMPLETE_REFETCH_TIMEOUT)});
    m_stateMachine.AddState(eState::error, {.UpdateMethod = FetchAfter(ERROR_REFETCH_TIMEOUT)});
    m_stateMachine.SetState(eState::idle);
}

// The check runs on each update of the state and changes state only once the time is exceeded.
std::function<void()> SnowboardRemoteConfigManager::FetchAfter(float seconds) {
    return [this, seconds] {
        if (m_stateMachine.StateActiveTime() > seconds)
            m_stateMachine.SetState(eState::fetching);
    };
}
