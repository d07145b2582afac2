#include "platform/time/TQTimeAndroid.h"

#include "host/device/TrustedClock.h"

namespace TQPlugin {
namespace {

constexpr int kFirstPlausibleYear = 2000;

} // namespace

void TQTimeAndroid::Describe(TypeBuilder<TQTimeAndroid>& type) {
    type.Name("TQPlugin.TQTimeAndroid").Base<TQTime>();
}

void TQTimeAndroid::OnCreate() {
    ValidateDependencies();
    // Lets the clock note this start, even in a run that never asks for the date.
    SafeNow();
}

DateTime TQTimeAndroid::GetCurrentDateWithTime() const {
    // A date past the last year could not be stored, and would pay as if nothing had been collected.
    const DateTime now = SafeNow();
    return now.Year() < kFirstPlausibleYear || now.Year() > DateTime::kLastYear ? INVALID_TIME : now;
}

std::string TQTimeAndroid::TimeBase() const {
    try {
        return TrustedClock::Reference();
    } catch (const std::exception&) {
        return {}; // the dates are INVALID_TIME then
    }
}

DateTime TQTimeAndroid::SafeNow() {
    try {
        return TrustedClock::Now() + DebugOffset();
    } catch (const std::exception& error) {
        Log::Error("Cannot read the time: {}", error.what());
        return INVALID_TIME;
    }
}

} // namespace TQPlugin
