#pragma once

#include "engine/scene/Component.h"
#include "framework/timers/TimerList.h"

namespace TQ_Timers {

/// Ticks the timers that have no owner. It goes with the scene, and takes its timers along.
class TQTimerTicker : public Component {
public:
    static void Describe(TypeBuilder<TQTimerTicker>& type);

    /// Made on first use; null while the application quits.
    static TQTimerTicker* Instance();

    void AddTimer(TimerPtr timer) { m_timers.Add(std::move(timer)); }
    void RemoveTimer(const TimerPtr& timer) { m_timers.Remove(timer); }

    void Tick() override { m_timers.Tick(Time::Delta()); }
    void OnDeactivate() override { m_timers.Clear(); }

private:
    TimerList m_timers;
};

} // namespace TQ_Timers
