#include "engine/core/Time.h"

#include <chrono>

#include "engine/core/Math.h"

Time::Clocks Time::s_now;

float Time::PhysicsBlend() {
    return Clamp01(static_cast<float>(s_now.scaled - s_now.physics) / kPhysicsStep);
}

void Time::SetScale(float scale) {
    s_now.scale = std::max(scale, 0.0f);
}

double Time::Utc() {
    if (s_now.utcAtStart)
        return *s_now.utcAtStart + s_now.unscaled;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void Time::SetUtc(double seconds) {
    s_now.utcAtStart = seconds - s_now.unscaled;
}
