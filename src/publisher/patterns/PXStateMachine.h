#pragma once

#include <map>

#include "common/TQState.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"

namespace Pellux::Patterns {

using PXState = TQPlugin::TQPattern::TQState;

/// One state for each value of `TEnum`, which needs a DescribeEnum. Unlike the game's machine it refuses to enter a
/// key that has no state. Times are on the unscaled clock.
template <class TEnum>
class PXStateMachine {
public:
    void AddState(TEnum key, PXState state) { m_states[key] = std::move(state); }

    /// Throws std::out_of_range for a key without a state. An init action may call this again.
    void SetState(TEnum key) {
        if (m_setStateCount == 0)
            ReportMissingStates();
        else if (const PXState* leaving = CurrentState())
            Run(leaving->FinalizeMethod);
        ++m_setStateCount;
        m_stateInitTime = Time::Unscaled();
        m_currentState = key;
        Run(m_states.at(key).InitMethod);
    }

    void UpdateState() {
        if (const PXState* state = CurrentState())
            Run(state->UpdateMethod);
    }

    TEnum State() const { return m_currentState; }
    const PXState* CurrentState() const {
        return m_setStateCount > 0 && m_states.contains(m_currentState) ? &m_states.at(m_currentState) : nullptr;
    }
    float StateInitTime() const { return m_stateInitTime; }
    float StateActiveTime() const { return Time::Unscaled() - m_stateInitTime; }

private:
    static void Run(const std::function<void()>& action) {
        if (action)
            action();
    }

    void ReportMissingStates() const {
        for (const EnumName& entry : DescribeEnum(TEnum{})) {
            if (!m_states.contains(static_cast<TEnum>(entry.value)))
                Log::Error("Missing PXState for PXStateMachine state:{}", entry.name);
        }
    }

    TEnum m_currentState{};
    std::map<TEnum, PXState> m_states;
    int m_setStateCount = 0;
    float m_stateInitTime = 0.0f;
};

} // namespace Pellux::Patterns
