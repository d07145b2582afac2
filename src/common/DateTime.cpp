/*
 * Implements a local date and time as one count of seconds, from which the calendar parts are
 * worked out on demand. Parts and text enter through FromParts, which checks them, while clock
 * readings enter through FromUtc, which shifts them by the device's zone offset. Parse and
 * ToString depend on each other: text is accepted only if writing the result gives it back
 * exactly.
 */
#include "common/DateTime.h"

#include <algorithm>
#include <ctime>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/Localization.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"

namespace {

namespace chrono = std::chrono;

chrono::year_month_day CalendarDay(chrono::local_seconds time) {
    // Floor, unlike a truncating cast, also finds the right day before 1970: second -1 falls on
    // 1969-12-31, at 23:59:59.
    return chrono::year_month_day(chrono::floor<chrono::days>(time));
}

chrono::hh_mm_ss<chrono::seconds> TimeOfDay(chrono::local_seconds time) {
    return chrono::hh_mm_ss(time - chrono::floor<chrono::days>(time));
}

bool IsWithin(int value, int lowest, int highest) {
    return value >= lowest && value <= highest;
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const std::optional<DateTime> moment = FromParts(year, month, day, hour, minute, second);
    if (!moment)
        throw std::out_of_range("there is no such date and time");
    *this = *moment;
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
    // The ranges are needed besides ok(), since chrono keeps years and months in small types where
    // a large int may turn into a valid value. In turn, ok() refuses days such as February 30.
    const bool inRange = IsWithin(year, 1, kLastYear) && IsWithin(month, 1, 12) && IsWithin(day, 1, 31) &&
                         IsWithin(hour, 0, 23) && IsWithin(minute, 0, 59) && IsWithin(second, 0, 59);
    const chrono::year_month_day date = chrono::year(year) / month / day;
    if (!inRange || !date.ok())
        return std::nullopt;
    return DateTime(chrono::local_days(date) + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second));
}

DateTime DateTime::Now() {
    return FromUtc(Time::Utc());
}

DateTime DateTime::FromUtc(double secondsSince1970) {
    // The cast drops the fraction of a second.
    const auto utc = static_cast<std::time_t>(secondsSince1970);
    std::tm local{};
    localtime_r(&utc, &local);
    // tm_gmtoff counts seconds east of UTC, so it is added: 3600 turns 00:00 UTC into 01:00. An
    // offset of 15 hours is held to 14.
    const Span offset = std::clamp<Span>(Span(local.tm_gmtoff), kWesternmostZone, kEasternmostZone);
    return DateTime(chrono::local_seconds(Span(utc) + offset));
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(m_time).year());
}

int DateTime::Month() const {
    // A chrono month converts only to unsigned, hence the two casts.
    return static_cast<int>(static_cast<unsigned>(CalendarDay(m_time).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(m_time).day()));
}

int DateTime::Hour() const {
    return static_cast<int>(TimeOfDay(m_time).hours().count());
}

int DateTime::Minute() const {
    return static_cast<int>(TimeOfDay(m_time).minutes().count());
}

int DateTime::Second() const {
    return static_cast<int>(TimeOfDay(m_time).seconds().count());
}

DateTime DateTime::Date() const {
    return DateTime(chrono::floor<chrono::days>(m_time));
}

std::string DateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // The fixed length of 19 also keeps each substr below from starting past the end, which would
    // throw.
    if (text.size() != std::string_view("yyyy-MM-dd HH:mm:ss").size())
        return std::nullopt;
    const auto part = [text](std::size_t start, std::size_t length) {
        // -1 lies outside the range of every part, so FromParts refuses a part that is no number.
        return ParseInt(text.substr(start, length)).value_or(-1);
    };
    const std::optional<DateTime> moment =
        FromParts(part(0, 4), part(5, 2), part(8, 2), part(11, 2), part(14, 2), part(17, 2));

    // Writing it back shows up wrong separators, signs and blanks.
    return moment && moment->ToString() == text ? moment : std::nullopt;
}

std::string DateTime::ToShortDateString() const {
    const std::string language = Localization::SystemLanguage();
    // The codes are compared whole, and any other language gets the last form. February 3, 2026
    // becomes 03.02.2026, 03/02/2026, 2026/02/03 or 2/3/2026, in the order of the branches.
    if (language == "de" || language == "ru")
        return fmt::format("{:02}.{:02}.{}", Day(), Month(), Year());
    if (language == "fr" || language == "es" || language == "it" || language == "pt")
        return fmt::format("{:02}/{:02}/{}", Day(), Month(), Year());
    if (language == "ko" || language == "zh" || language == "ja")
        return fmt::format("{}/{:02}/{:02}", Year(), Month(), Day());
    return fmt::format("{}/{}/{}", Month(), Day(), Year());
}
