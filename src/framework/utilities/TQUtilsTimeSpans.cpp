/*
 * Turns a span of seconds into text in three styles. Each formatter splits the span with SpanParts
 * and builds its text from the parts. The short and long styles take their words from the
 * localization table, while the middle one does so for its days alone.
 */
#include <fmt/core.h>

#include "engine/core/Localization.h"
#include "engine/core/Text.h"
#include "framework/utilities/TQUtils.h"

namespace TQPlugin::TQUtils {
namespace {

// For 93784 seconds the parts are 26 total hours, 1 day, 2 hours, 3 minutes and 4 seconds.
// `totalHours` must stay declared first, since members are initialised in that order and `days`
// and `hours` are computed from it.
struct SpanParts {
    explicit SpanParts(std::chrono::seconds span)
        : totalHours(span.count() / 3600), days(totalHours / 24), hours(totalHours % 24),
          minutes(span.count() / 60 % 60), seconds(span.count() % 60) {}

    std::int64_t totalHours, days, hours, minutes, seconds;
};

std::string TwoDigits(std::int64_t number) {
    return fmt::format("{:02}", number);
}

/// `unit` is 'D', 'H' or 'M'. Gives "3 days " with its trailing space, or nothing for none.
std::string Counted(std::int64_t count, char unit) {
    if (count <= 0)
        return {};
    // A count of 1 uses the key that ends in the unit, and a larger one adds "s", so 3 days look
    // up the key ending in "Ds".
    const std::string key = fmt::format("cloud_conflict_total_time_played_{}{}", unit, count > 1 ? "s" : "");
    return Substitute(Localization::Text(key), {std::to_string(count)}) + " ";
}

} // namespace

std::string GetShortFormatTimeSpan(std::chrono::seconds span) {
    if (span.count() < 0)
        return "0m 00s";
    const SpanParts parts(span);
    const std::string minutes = TwoDigits(parts.minutes);
    const std::string seconds = TwoDigits(parts.seconds);
    if (parts.totalHours > 0)
        return Substitute(Localization::Text("timespan_short_format_hms"),
                          {TwoDigits(parts.totalHours), minutes, seconds});
    if (span.count() > 0)
        return Substitute(Localization::Text("timespan_short_format_ms"), {minutes, seconds});
    // Only a span of exactly zero gets here.
    return Substitute(Localization::Text("timespan_short_format_s"), {seconds});
}

std::string GetFormatTimeSpan(std::chrono::seconds span) {
    if (span.count() < 0)
        return "0:00";
    const SpanParts parts(span);
    // Under a day, Counted gives nothing and the text starts with the hours.
    if (parts.totalHours > 0)
        return fmt::format("{}{:02}:{:02}:{:02}", Counted(parts.days, 'D'), parts.hours, parts.minutes, parts.seconds);
    return fmt::format("{:02}:{:02}", parts.minutes, parts.seconds);
}

std::string GetLongFormatTimeSpan(std::chrono::seconds span) {
    const SpanParts parts(span);
    // Seconds are left out, so a span below one minute, or a negative one, gives an empty string.
    // Trim takes off the space after the last unit.
    return std::string(Trim(Counted(parts.days, 'D') + Counted(parts.hours, 'H') + Counted(parts.minutes, 'M')));
}

} // namespace TQPlugin::TQUtils
