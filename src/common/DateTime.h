#pragma once

#include <chrono>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

/// A local calendar date and time of day, to the second and without a time zone.
/// The default is the smallest one, 0001-01-01 00:00:00.
class DateTime {
public:
    using Span = std::chrono::seconds;
    static constexpr int kLastYear = 9999;
    /// The zones of the world lie between these offsets from UTC. The system takes a zone set further (TZ up to 25
    /// hours either way, a zone file of any offset); a date is read in the nearest of these instead, so that a change
    /// of zone, which the daily reward cannot tell from a clock set back, moves the date by two days at most.
    static constexpr Span kWesternmostZone = std::chrono::hours(-12);
    static constexpr Span kEasternmostZone = std::chrono::hours(14);

    constexpr DateTime() = default;
    /// Throws std::out_of_range unless the parts name a moment of the years 1 to kLastYear.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// The same, but gives nothing instead.
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0);

    /// What the device's clock shows.
    static DateTime Now();
    /// In the device's time zone, within the zones of the world.
    static DateTime FromUtc(double secondsSince1970);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    /// The same day at midnight.
    DateTime Date() const;

    /// As "2026-02-03 09:05:07". Parse takes exactly that form.
    std::string ToString() const;
    static std::optional<DateTime> Parse(std::string_view text);
    /// The day as it is written in the language of the device, such as "2/3/2026" or "03.02.2026".
    std::string ToShortDateString() const;

    DateTime operator+(Span span) const { return DateTime(m_time + span); }
    Span operator-(DateTime earlier) const { return m_time - earlier.m_time; }
    bool operator==(const DateTime&) const = default;
    auto operator<=>(const DateTime&) const = default;

private:
    explicit DateTime(std::chrono::local_seconds time) : m_time(time) {}

    std::chrono::local_seconds m_time = std::chrono::local_days(std::chrono::year(1) / 1 / 1);
};
