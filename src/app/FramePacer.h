#pragma once

#include <chrono>

/// Keeps frames to a rate by sleeping.
class FramePacer {
public:
    /// Sleeps out the rest of the frame, and gives the seconds since the last call. A rate of 0 or less never sleeps.
    float FinishFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point m_lastFrame = Clock::now();
    Clock::time_point m_due = m_lastFrame;
};
