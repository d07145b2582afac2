#include "framework/timers/TimerList.h"

#include <algorithm>

namespace TQ_Timers {

void TimerList::Add(TimerPtr timer) {
    if (std::ranges::find(m_timers, timer) == m_timers.end())
        m_timers.push_back(std::move(timer));
}

// Removal leaves a gap for the next tick to close, so that a tick under way skips nothing.
void TimerList::Remove(const TimerPtr& timer) {
    std::ranges::replace(m_timers, TimerPtr(timer), nullptr);
}

void TimerList::Clear() {
    std::ranges::fill(m_timers, nullptr);
}

void TimerList::Tick(double deltaTime) {
    for (std::size_t index = 0; index < m_timers.size(); ++index) {
        if (const TimerPtr timer = m_timers[index])
            timer->Tick(deltaTime);
    }
    std::erase_if(m_timers, [](const TimerPtr& timer) { return !timer || !timer->IsActive(); });
}

} // namespace TQ_Timers
