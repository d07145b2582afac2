#pragma once

#include <cstdint>

#include "gamedata/SnowboardConst.h"

namespace TQ_SnowboardGame::UI {

/// The career total on its way up. A frame's step is a share of the whole new total, so a long career hardly waits.
class CareerCountUp {
public:
    CareerCountUp(std::int64_t from, std::int64_t to)
        : m_currentValue(static_cast<double>(from)), m_total(static_cast<double>(to)) {}

    /// One frame. False once the total has been reached or the time is up.
    bool Advance(float seconds) {
        if (m_elapsed >= kSeconds || m_currentValue >= m_total)
            return false;
        m_currentValue += m_total / kSteps;
        m_elapsed += seconds;
        return true;
    }

    std::int64_t Shown() const { return static_cast<std::int64_t>(m_currentValue); }

private:
    static constexpr float kSeconds = SnowboardConst::SESSION_TIME_ROLLING_TIME;
    static constexpr double kSteps = kSeconds * 60.0;

    double m_currentValue;
    double m_total;
    float m_elapsed = 0.0f;
};

} // namespace TQ_SnowboardGame::UI
