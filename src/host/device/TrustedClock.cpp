#include "host/device/TrustedClock.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Preferences.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "host/HostFaults.h"

namespace {

constexpr std::string_view kLatestUtcKey = "Host.LatestUtc";

} // namespace

DateTime TrustedClock::Now() {
    if (HostFaults::Happens(HostFault::ClockBroken))
        throw std::runtime_error("the trusted clock does not answer");

    const std::int64_t latest = ParseLong(Preferences::GetString(kLatestUtcKey)).value_or(0);
    const std::int64_t now = std::max(latest, static_cast<std::int64_t>(Time::Utc()));
    if (now > latest)
        Preferences::SetString(kLatestUtcKey, std::to_string(now));
    return DateTime::FromUtc(static_cast<double>(now));
}
