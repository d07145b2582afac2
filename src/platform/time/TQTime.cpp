/*
 * Keeps a date as separate integer preferences, reads it back, and works out the shift that
 * debugging adds to the clock. Saving, loading and deleting build the same key names through
 * PartKey. A date saved without its time must be loaded without it too, or the absent parts make
 * it INVALID_TIME.
 */
#include "platform/time/TQTime.h"

#include "engine/core/Preferences.h"

namespace TQPlugin {
namespace {

constexpr double kSecondsPerHour = 3600.0;

std::string PartKey(std::string_view prefId, std::string_view part) {
    return fmt::format("{}{}", prefId, part);
}

} // namespace

void TQTime::Describe(TypeBuilder<TQTime>& type) {
    type.Name("TQPlugin.TQTime").Base<TQPluginBase>();
}

// At a multiplier of 864 and a delta of 2 hours, 100 seconds of game time give 86400 + 7200 =
// 93600 seconds, or 26 hours.
DateTime::Span TQTime::DebugOffset() {
    const double gameSeconds = Time::Now();
    return DateTime::Span(std::llround(gameSeconds * m_debugTimeMultiplier + kSecondsPerHour * m_debugTimeDeltaHours));
}

void TQTime::SaveDateTime(std::string_view prefId, DateTime time, bool includeSeconds) {
    Preferences::SetInt(PartKey(prefId, "YEAR"), time.Year());
    Preferences::SetInt(PartKey(prefId, "MONTH"), time.Month());
    Preferences::SetInt(PartKey(prefId, "DAY"), time.Day());
    if (includeSeconds) {
        Preferences::SetInt(PartKey(prefId, "HOUR"), time.Hour());
        Preferences::SetInt(PartKey(prefId, "MINUTE"), time.Minute());
        Preferences::SetInt(PartKey(prefId, "SECOND"), time.Second());
    }
}

DateTime TQTime::LoadDateTime(std::string_view prefId, bool includeSeconds) {
    // The fallback -1 fits no part of a date, so a missing key cannot pass for a real value.
    const auto datePart = [prefId](std::string_view part) { return Preferences::GetInt(PartKey(prefId, part), -1); };
    const auto timePart = [&](std::string_view part) { return includeSeconds ? datePart(part) : 0; };
    return DateTime::FromParts(datePart("YEAR"), datePart("MONTH"), datePart("DAY"), timePart("HOUR"),
                               timePart("MINUTE"), timePart("SECOND"))
        .value_or(INVALID_TIME);
}

void TQTime::DeleteDateTime(std::string_view prefId) {
    for (const std::string_view part : {"YEAR", "MONTH", "DAY", "HOUR", "MINUTE", "SECOND"})
        Preferences::Remove(PartKey(prefId, part));
}

} // namespace TQPlugin
