#include "host/device/TrustedClock.h"

#include <cstdint>
#include <optional>
#include <stdexcept>

#include "engine/core/Preferences.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "host/HostFaults.h"

namespace {

constexpr std::string_view kLatestUtcKey = "Host.LatestUtc";
/// How far the device's clock may go back before it is believed.
constexpr std::int64_t kLongestSetBackSeconds = 24 * 60 * 60;

} // namespace

DateTime TrustedClock::Now() {
    if (HostFaults::Happens(HostFault::ClockBroken))
        throw std::runtime_error("the trusted clock does not answer");

    const auto device = static_cast<std::int64_t>(Time::Utc());
    const std::optional<std::int64_t> latest = ParseLong(Preferences::GetString(kLatestUtcKey));
    if (latest && *latest > device && *latest - kLongestSetBackSeconds <= device)
        return DateTime::FromUtc(static_cast<double>(*latest));
    if (latest != device)
        Preferences::SetString(kLatestUtcKey, std::to_string(device));
    return DateTime::FromUtc(static_cast<double>(device));
}
