/*
 * Makes manual timers that the owner's list and the caller share.
 */
#include "framework/timers/TimerOwner.h"

namespace TQ_Timers {

// A bool given as the third of three arguments converts to a loop count here; counting up takes
// all four.
TimerPtr TimerOwner::SetTimer(float seconds, std::function<void()> action, int loopCount) {
    return SetTimer(seconds, std::move(action), false, loopCount);
}

TimerPtr TimerOwner::SetTimer(float seconds, std::function<void()> action, bool isCountUpTimer, int loopCount) {
    auto timer = std::make_shared<TQTimer>(seconds, std::move(action), isCountUpTimer, loopCount);
    m_timers.Add(timer);
    return timer;
}

} // namespace TQ_Timers
