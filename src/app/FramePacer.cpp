#include "app/FramePacer.h"

#include <thread>
#include <utility>

float FramePacer::FinishFrame(int framesPerSecond) {
    using namespace std::chrono_literals;
    if (framesPerSecond > 0) {
        // Counted from when the last frame was due, so oversleeping does not add up; but a late frame is not made up
        // for.
        m_due = std::max(m_due + Clock::duration(1s) / framesPerSecond, Clock::now());
        std::this_thread::sleep_until(m_due);
    }
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(m_lastFrame, now)).count();
}
