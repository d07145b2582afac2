#pragma once

#include <vector>

#include "framework/timers/TQTimer.h"

namespace TQ_Timers {

/// The timers of one owner. Actions may add, stop and remove timers while the list is being ticked.
class TimerList {
public:
    /// A timer is listed at most once.
    void Add(TimerPtr timer);
    /// Does not stop it.
    void Remove(const TimerPtr& timer);
    void Clear();

    /// Ticks each timer, those added on the way included, then drops the ones that are no longer active.
    void Tick(double deltaTime);

private:
    std::vector<TimerPtr> m_timers;
};

} // namespace TQ_Timers
