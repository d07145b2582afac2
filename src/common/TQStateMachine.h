#pragma once

#include <map>

#include "common/TQState.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"

namespace TQPlugin::TQPattern {

/// One state for each value of the enumeration `E`, which needs a DescribeEnum. Actions may call SetState.
template <class E>
class TQStateMachine {
public:
    /// Replaces an earlier state of that key.
    void AddState(E key, TQState state) { m_states[key] = std::move(state); }

    /// Leaves the current state and enters the given one, even if they are the same. A key without a state is entered
    /// as one that does nothing.
    void SetState(E key) {
        if (m_setStateCount == 0)
            ReportMissingStates();
        Run(&TQState::FinalizeMethod);
        ++m_setStateCount;
        m_stateInitTime = Time::Unscaled();
        m_currentState = key;
        Run(&TQState::InitMethod);
    }

    void UpdateState() { Run(&TQState::UpdateMethod); }

    E State() const { return m_currentState; }

    /// Null before the first SetState.
    const TQState* CurrentState() const {
        const auto found = m_states.find(m_currentState);
        return m_setStateCount > 0 && found != m_states.end() ? &found->second : nullptr;
    }

    /// Both are on the unscaled clock, so time-outs run on through a pause.
    float StateInitTime() const { return m_stateInitTime; }
    float StateActiveTime() const { return Time::Unscaled() - m_stateInitTime; }

private:
    void Run(std::function<void()> TQState::*action) {
        const TQState* state = CurrentState();
        if (state && state->*action)
            (state->*action)();
    }

    void ReportMissingStates() const {
        for (const EnumName& entry : DescribeEnum(E{})) {
            if (!m_states.contains(static_cast<E>(entry.value)))
                Log::Error("Missing TQState for TQStateMachine state:{}", entry.name);
        }
    }

    E m_currentState{};
    std::map<E, TQState> m_states;
    int m_setStateCount = 0;
    float m_stateInitTime = 0.0f;
};

} // namespace TQPlugin::TQPattern
