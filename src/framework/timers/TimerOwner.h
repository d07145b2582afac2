#pragma once

#include "engine/scene/Component.h"
#include "framework/timers/TimerList.h"

namespace TQ_Timers {

/// A component with timers of its own. An override of Tick calls the version here.
class TimerOwner : public Component {
public:
    void Tick() override { TickTimers(); }

    /// The timer runs on game time while this component is active and is not ticked once it is gone, so the action may
    /// capture `this`. Once stopped or finished it is dropped at the next tick, and has to be made anew.
    TimerPtr SetTimer(float seconds, std::function<void()> action, int loopCount = 0);
    TimerPtr SetTimer(float seconds, std::function<void()> action, bool isCountUpTimer, int loopCount);
    void RemoveTimer(const TimerPtr& timer) { m_timers.Remove(timer); }
    void TickTimers() { m_timers.Tick(Time::Delta()); }

private:
    TimerList m_timers;
};

} // namespace TQ_Timers
