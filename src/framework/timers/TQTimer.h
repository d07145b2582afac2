#pragma once

#include <functional>
#include <memory>

namespace TQ_Timers {

/// Runs an action when its length has passed, then finishes or goes round again. The action runs on the tick *after*
/// the one that used the time up. Whatever the action needs, it captures.
class TQTimer : public std::enable_shared_from_this<TQTimer> {
public:
    static constexpr int kForever = -1;

    /// The action runs `loopCount` + 1 times. The timer is running from the start, and waits for its owner to tick it.
    TQTimer(float length, std::function<void()> action, bool isCountUp = false, int loopCount = 0);

    /// A timer that the scene's TQTimerTicker ticks.
    static std::shared_ptr<TQTimer> StartAutomatic(float length, std::function<void()> action, bool isCountUp = false,
                                                   int loopCount = 0);

    /// Starts over with other settings and the same action.
    void Init(float length, int loopCount, bool autoTick, bool isCountUp = false);
    /// Also ends a pause. Does not rewind.
    void Start();
    void Stop() { m_active = false; }
    void Pause() { m_paused = true; }
    /// Rewinds the time and the loops, and runs.
    void Reset();

    /// Does nothing to an automatic timer.
    void ManualTick(double deltaTime);
    void Tick(double deltaTime);

    bool IsActive() const { return m_active; }
    bool IsFinished() const { return !m_active; }
    bool IsPaused() const { return m_paused; }
    /// Seconds left, or for a count-up timer the seconds elapsed.
    double TimeRemaining() const { return m_timeRemaining; }
    double TimerLength() const { return m_timerLength; }

private:
    bool HasExpired() const;
    void Rewind() { m_timeRemaining = m_isCountUp ? 0.0 : m_timerLength; }
    void ExcecuteTimer();

    std::function<void()> m_action;
    double m_timerLength = 0.0;
    double m_timeRemaining = 0.0;
    int m_loopCount = 0;
    int m_loopsLeft = 0;
    bool m_isCountUp = false;
    bool m_autoTick = false;
    bool m_active = true;
    bool m_paused = false;
};

using TimerPtr = std::shared_ptr<TQTimer>;

/// Stops the timer, if there is one, and forgets it.
inline void StopTimer(TimerPtr& timer) {
    if (timer)
        timer->Stop();
    timer.reset();
}

} // namespace TQ_Timers
