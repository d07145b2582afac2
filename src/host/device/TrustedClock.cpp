#include "host/device/TrustedClock.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "engine/core/Preferences.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "host/HostFaults.h"

namespace {

/// The start of the machine and the device's time then, in seconds since 1970: "<boot id> <seconds>".
constexpr std::string_view kReferenceKey = "Host.TrustedClock";
/// A time outside these was never set (a machine whose date comes from the network later starts in 1970) or is no
/// date: no reference is kept that tells one, so that the first reading that could be right is the one kept.
constexpr double kEarliestSeconds = 946'684'800.0;   // 2000-01-01
constexpr double kLatestSeconds = 253'402'300'799.0; // 9999-12-31 23:59:59

bool CouldBeRight(double utc) {
    return utc >= kEarliestSeconds && utc <= kLatestSeconds;
}

struct Reading {
    double utc;
    std::string reference;
};

Reading Read() {
    if (HostFaults::Happens(HostFault::ClockBroken))
        throw std::runtime_error("the trusted clock does not answer");

    const std::string boot = Time::BootId();
    const double sinceBoot = Time::SinceBoot();
    if (boot.empty())
        return {Time::Utc(), {}};
    std::string reference = Preferences::GetString(kReferenceKey);
    const std::size_t gap = reference.rfind(' ');
    if (gap != std::string::npos && std::string_view(reference).substr(0, gap) == boot) {
        const std::optional<std::int64_t> bootedAt = ParseLong(std::string_view(reference).substr(gap + 1));
        if (bootedAt && CouldBeRight(static_cast<double>(*bootedAt) + sinceBoot))
            return {static_cast<double>(*bootedAt) + sinceBoot, std::move(reference)};
    }
    const double device = Time::Utc();
    if (!CouldBeRight(device))
        return {device, {}};
    const auto bootedAt = static_cast<std::int64_t>(std::llround(device - sinceBoot));
    reference = fmt::format("{} {}", boot, bootedAt);
    Preferences::SetString(kReferenceKey, reference);
    return {static_cast<double>(bootedAt) + sinceBoot, std::move(reference)};
}

} // namespace

DateTime TrustedClock::Now() {
    return DateTime::FromUtc(Read().utc);
}

std::string TrustedClock::Reference() {
    return Read().reference;
}
