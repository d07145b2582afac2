/*
 * Spreads a timer's end over two ticks: one tick uses the time up, and the next finds it expired,
 * runs the action and then rewinds or stops. Init stores the settings, rewinds and starts, and for
 * an automatic timer the start also registers it with the ticker.
 */
#include "framework/timers/TQTimer.h"

#include "framework/timers/TQTimerTicker.h"

namespace TQ_Timers {

// Always begins as a manual timer: registering needs shared_from_this, which throws until a
// shared_ptr owns the object. StartAutomatic therefore calls Init again once make_shared has
// returned.
TQTimer::TQTimer(float length, std::function<void()> action, bool isCountUp, int loopCount)
    : m_action(std::move(action)) {
    Init(length, loopCount, false, isCountUp);
}

TimerPtr TQTimer::StartAutomatic(float length, std::function<void()> action, bool isCountUp, int loopCount) {
    auto timer = std::make_shared<TQTimer>(length, std::move(action));
    timer->Init(length, loopCount, true, isCountUp);
    return timer;
}

void TQTimer::Init(float length, int loopCount, bool autoTick, bool isCountUp) {
    m_timerLength = length;
    m_loopCount = loopCount;
    m_autoTick = autoTick;
    m_isCountUp = isCountUp;
    Reset();
    Start();
}

void TQTimer::Start() {
    m_paused = false;
    if (m_autoTick) {
        TQTimerTicker* ticker = TQTimerTicker::Instance();
        if (!ticker)
            return;
        ticker->AddTimer(shared_from_this());
    }
    m_active = true;
}

// Does not register the timer again; one that its list has already dropped needs Start or Init.
void TQTimer::Reset() {
    Rewind();
    m_loopsLeft = m_loopCount;
    m_paused = false;
    m_active = true;
}

void TQTimer::ManualTick(double deltaTime) {
    if (!m_autoTick)
        Tick(deltaTime);
}

void TQTimer::Tick(double deltaTime) {
    if (!m_active || m_paused)
        return;
    // With length 1 and ticks of 0.5, the second tick reaches 0 and the third runs the action.
    // Overshoot is not carried into the next round.
    if (!HasExpired()) {
        m_timeRemaining += m_isCountUp ? deltaTime : -deltaTime;
        return;
    }

    if (!m_isCountUp)
        m_timeRemaining = 0.0;
    // Runs before the loops are counted. A Stop inside the action holds, because Rewind leaves
    // m_active alone.
    ExcecuteTimer();

    // A loopCount of 2 runs the action with 2, 1 and 0 loops left, three times in all. A negative
    // count never enters this branch and repeats through the next.
    if (m_loopsLeft > 0) {
        --m_loopsLeft;
        Rewind();
    } else if (m_loopCount < 0) {
        Rewind();
    } else {
        Stop();
    }
}

bool TQTimer::HasExpired() const {
    // Counting up without a length makes a stopwatch.
    return m_isCountUp ? m_timerLength > 0.0 && m_timeRemaining >= m_timerLength : m_timeRemaining <= 0.0;
}

void TQTimer::ExcecuteTimer() {
    // An action that throws must still use up its turn, or it would throw again in every frame.
    if (m_action)
        Log::Guard(m_action);
}

} // namespace TQ_Timers
