/*
 * Answers what the date is, how long the machine has run and which start of it this is, from the
 * system or from a made-up machine. The first call of a faking method creates that machine, and
 * from then on all three answers come from it.
 */
#include "engine/core/Time.h"

#include <chrono>
#include <ctime>
#include <fstream>

#include <fmt/format.h>

#include "engine/core/Math.h"
#include "engine/core/Statics.h"

Time::Clocks Time::s_now;
std::optional<Time::FakeMachine> Time::s_fake;
// Must follow s_fake: it registers the empty value, so a reset returns to the system's clocks.
const bool Time::s_restoredOnReset = Statics::RestoreOnReset(s_fake);

namespace {

double SystemUtc() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

} // namespace

float Time::PhysicsBlend() {
    // With the scaled clock at 1.05 and physics at 1.04, 0.01 of a 0.02 step gives 0.5.
    return Clamp01(static_cast<float>(s_now.scaled - s_now.physics) / kPhysicsStep);
}

void Time::SetScale(float scale) {
    s_now.scale = std::max(scale, 0.0f);
}

double Time::Utc() {
    return s_fake ? s_fake->real + s_fake->clockError : SystemUtc();
}

double Time::SinceBoot() {
    if (s_fake)
        return s_fake->real - s_fake->bootedAt;
    timespec since{};
    clock_gettime(CLOCK_BOOTTIME, &since);
    return static_cast<double>(since.tv_sec) + static_cast<double>(since.tv_nsec) * 1e-9;
}

std::string Time::BootId() {
    if (s_fake)
        return fmt::format("made-up start {}", s_fake->boot);
    // Read once, as the id cannot change while the program runs.
    static const std::string s_id = [] {
        std::string id;
        std::getline(std::ifstream("/proc/sys/kernel/random/boot_id"), id);
        return id;
    }();
    return s_id;
}

Time::FakeMachine& Time::Faked() {
    // SinceBoot still reads the system here, because s_fake is filled only after the right side is
    // worked out.
    if (!s_fake)
        s_fake = FakeMachine{.real = SystemUtc(), .bootedAt = SystemUtc() - SinceBoot()};
    return *s_fake;
}

void Time::SetUtc(double seconds) {
    FakeMachine& machine = Faked();
    // A step forward keeps bootedAt, so SinceBoot grows by the same amount; a step back makes it
    // 0.
    if (seconds < machine.real) {
        machine.bootedAt = seconds;
        ++machine.boot;
    }
    machine.real = seconds;
    machine.clockError = 0.0;
}

void Time::SetClockError(double seconds) {
    Faked().clockError = seconds;
}

void Time::Reboot() {
    FakeMachine& machine = Faked();
    machine.bootedAt = machine.real;
    ++machine.boot;
}
