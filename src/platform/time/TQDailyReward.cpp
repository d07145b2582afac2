#include "platform/time/TQDailyReward.h"

#include <algorithm>

#include "engine/core/Preferences.h"
#include "platform/TQPlugins.h"
#include "platform/time/ConsumedDays.h"

namespace TQPlugin {
namespace {

constexpr std::string_view kInitialDateKey = "INITIAL_DATE";
constexpr std::string_view kLastConsumeDateKey = "LAST_CONSUME_DATE";
/// Written by older games only: the day counted in place of a last collection that a clock showed ahead.
constexpr std::string_view kCountedDateKey = "LAST_CONSUME_FOUND_AHEAD_DATE";
constexpr std::string_view kConsumedDaysKey = "CONSUMED_DAYS";
/// The time base under which the calendar was read last.
constexpr std::string_view kTimeBaseKey = "CONSUMED_DAYS_TIME_BASE";
constexpr std::string_view kStreakKey = "CONSECUTIVE_CONSUME_COUNT";
constexpr DateTime::Span kDay = std::chrono::days(1);
/// Kept as TQTime keeps a date: one whole number for each part.
constexpr std::string_view kDateKeys[] = {kInitialDateKey, kLastConsumeDateKey, kCountedDateKey};
constexpr std::string_view kDateParts[] = {"YEAR", "MONTH", "DAY", "HOUR", "MINUTE", "SECOND"};
constexpr std::string_view kOtherKeys[] = {kConsumedDaysKey, kTimeBaseKey, kStreakKey};
/// Moving between the time zones furthest apart changes the date by this much at most.
constexpr DateTime::Span kMostDaysAZoneMoves =
    std::chrono::ceil<std::chrono::days>(DateTime::kEasternmostZone - DateTime::kWesternmostZone);

/// A date of the calendar, or none. One whose parts name no day, or that lacks any of them, is a slip: what is left
/// of it is set aside, as a value of another kind is, so that it costs only the date and is told once.
DateTime LoadDate(std::string_view key) {
    const DateTime date = TQDailyReward::LoadDateTime(key);
    if (date != TQTime::INVALID_TIME)
        return date;
    for (const std::string_view part : kDateParts)
        if (const std::string name = fmt::format("{}{}", key, part); Preferences::Has(name))
            Preferences::LeaveOut(name, "is part of a date that names no day");
    return date;
}

const TQTime* Clock() {
    return TQPlugins::Instance() ? TQPlugins::Instance()->Time() : nullptr;
}

DateTime Today() {
    return Clock() ? Clock()->GetCurrentDate() : TQTime::INVALID_TIME;
}

} // namespace

void TQDailyReward::Describe(TypeBuilder<TQDailyReward>& type) {
    type.Name("TQPlugin.TQDailyReward").Base<TQPluginBase>();
}

bool TQDailyReward::HoldsPart(std::string_view part) {
    const auto isDate = [part](std::string_view key) {
        return part.starts_with(key) && std::ranges::find(kDateParts, part.substr(key.size())) != std::end(kDateParts);
    };
    const auto isWithin = [part](std::string_view key) {
        return part == key || (part.starts_with(key) && part.substr(key.size()).starts_with('/'));
    };
    return std::ranges::any_of(kDateKeys, isDate) || std::ranges::any_of(kOtherKeys, isWithin);
}

void TQDailyReward::ReadItsKeys() {
    ConsumedDays::Load();
    for (const std::string_view key : kDateKeys)
        LoadDate(key);
    Preferences::GetString(kTimeBaseKey);
    Preferences::GetInt(kStreakKey);
}

bool TQDailyReward::IsImplemented() const {
    return Clock() && Clock()->IsImplemented();
}

bool TQDailyReward::IsRewardAvailable() {
    const DateTime today = Today();
    if (!IsImplemented() || today == TQTime::INVALID_TIME)
        return false;
    const std::optional<DateTime> latest = LoadConsumedDays().Latest();
    return HasInitialDate() && today > GetInitialDate() && (!latest || today > *latest);
}

TQDailyReward::eConsumeResult TQDailyReward::ConsumeReward(int& oConsumedConsecutiveDays) {
    oConsumedConsecutiveDays = 0;
    const DateTime today = Today();
    if (!IsImplemented() || today == TQTime::INVALID_TIME)
        return eConsumeResult::NotConsumed;
    // Read before the first day, which it may move back.
    const std::optional<DateTime> latest = LoadConsumedDays().Latest();
    if (!HasInitialDate()) {
        SaveInitialDate();
        return eConsumeResult::NotConsumed;
    }
    if (today <= GetInitialDate() || today == latest)
        return eConsumeResult::NotConsumed;
    if (latest && today < *latest)
        return eConsumeResult::BackFromTheFuture;

    oConsumedConsecutiveDays = GetConsecutiveConsumeDays();
    SaveConsumeDate();
    Preferences::SetInt(kStreakKey, oConsumedConsecutiveDays);
    return eConsumeResult::Consumed;
}

int TQDailyReward::GetConsecutiveConsumeDays() const {
    const ConsumedDays days = LoadConsumedDays();
    const DateTime today = Today();
    return today != TQTime::INVALID_TIME && days.Latest() == today + -kDay ? days.LastRunDays() : 0;
}

std::chrono::days TQDailyReward::GetTimeSpanSinceLastConsume() const {
    if (!HasPreviousConsumeDate() || !IsValidCurrentDate())
        return {};
    return std::chrono::duration_cast<std::chrono::days>(Today() - GetLastConsumeDate());
}

ConsumedDays TQDailyReward::LoadConsumedDays() const {
    ConsumedDays days = ConsumedDays::Load();
    JoinOlderKeys(days);
    MoveBackWhatLiesAhead(days);
    return days;
}

void TQDailyReward::JoinOlderKeys(ConsumedDays& days) const {
    const bool isFromBeforeTheRecord = !Preferences::Has(kConsumedDaysKey);
    const DateTime last = LoadDate(kLastConsumeDateKey);
    if (last != TQTime::INVALID_TIME && !days.Contains(last)) {
        DateTime first = last;
        if (isFromBeforeTheRecord) {
            // The streak counts the days in a row before the last collection, which lie after the first day; where a
            // slip cost that, only the calendar's years bound them, so that the streak is not lost with it.
            const DateTime firstDay = LoadDate(kInitialDateKey);
            const DateTime earliest = firstDay == TQTime::INVALID_TIME ? std::min(last, DateTime(1, 1, 2))
                                      : firstDay < last                ? firstDay + kDay
                                                                       : last;
            const auto daysBefore =
                std::clamp<std::int64_t>(Preferences::GetInt(kStreakKey), 0, (last - earliest) / std::chrono::days(1));
            first = last + -std::chrono::days(daysBefore);
        }
        days.Add(first, last);
    }
    if (Preferences::Has(std::string(kCountedDateKey) + "YEAR")) {
        if (const DateTime counted = LoadDate(kCountedDateKey); counted != TQTime::INVALID_TIME)
            days.Add(counted);
        DeleteDateTime(kCountedDateKey);
    }
}

void TQDailyReward::MoveBackWhatLiesAhead(ConsumedDays& days) const {
    const DateTime today = Today();
    if (today == TQTime::INVALID_TIME)
        return;
    // At the first look under a new time base, what lies after today was paid by a clock that was ahead. Under the
    // same base only a change of time zone or of the debug offsets moves today back, but no zone by more than this:
    // a day further ahead was written by a hand.
    const std::string base = Clock() ? Clock()->TimeBase() : std::string();
    const bool isNewBase = Preferences::GetString(kTimeBaseKey) != base;
    const auto isAhead = [&](DateTime day) {
        return day > today + (isNewBase ? DateTime::Span{} : kMostDaysAZoneMoves);
    };
    if (const std::optional<DateTime> latest = days.Latest(); latest && isAhead(*latest)) {
        days.Shift(std::chrono::duration_cast<std::chrono::days>(today - *latest));
        SaveDateTime(kLastConsumeDateKey, today);
    }
    // A first day that a slip cost follows the record, which is moved already.
    if (const DateTime first = LoadDate(kInitialDateKey); first != TQTime::INVALID_TIME && isAhead(first))
        SaveDateTime(kInitialDateKey, today);
    if (isNewBase)
        Preferences::SetString(kTimeBaseKey, base);
}

bool TQDailyReward::IsValidCurrentDate() const {
    return Today() != TQTime::INVALID_TIME;
}

DateTime TQDailyReward::GetInitialDate() const {
    if (const DateTime first = LoadDate(kInitialDateKey); first != TQTime::INVALID_TIME)
        return first;
    // A calendar that paid days began before them, though a slip lost its first day: it is no new calendar. The days
    // of older games' keys count, since the menu asks this before anything else reads the calendar.
    const std::optional<DateTime> earliest = LoadConsumedDays().Earliest();
    return earliest ? *earliest + -kDay : TQTime::INVALID_TIME;
}

DateTime TQDailyReward::GetLastConsumeDate() const {
    return LoadConsumedDays().Latest().value_or(TQTime::INVALID_TIME);
}

void TQDailyReward::SaveInitialDate() {
    if (!HasInitialDate() && IsValidCurrentDate())
        SaveDateTime(kInitialDateKey, Today());
}

void TQDailyReward::SaveConsumeDate() {
    if (!IsValidCurrentDate())
        return;
    LoadConsumedDays().Add(Today());
    SaveDateTime(kLastConsumeDateKey, Today());
}

void TQDailyReward::Reset() {
    DeleteDateTime(kInitialDateKey);
    DeleteDateTime(kLastConsumeDateKey);
    DeleteDateTime(kCountedDateKey);
    ConsumedDays::Delete();
    Preferences::Remove(kTimeBaseKey);
    Preferences::Remove(kStreakKey);
}

void TQDailyReward::ClearConsecutiveConsumeCount() {
    // The streak follows from the consumed days, so it is they that start it again.
    LoadConsumedDays().StartRunAtLatest();
    Preferences::Remove(kStreakKey);
}

} // namespace TQPlugin
