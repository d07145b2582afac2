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
constexpr DateTime::Span kDay = std::chrono::days(1);
constexpr std::string_view kStreakKey = "CONSECUTIVE_CONSUME_COUNT";

const TQTime* Clock() {
    return TQPlugins::Instance() ? TQPlugins::Instance()->Time() : nullptr;
}

DateTime Today() {
    return Clock() ? Clock()->GetCurrentDate() : TQTime::INVALID_TIME;
}

/// A stored day later than this after today was given by a clock that was wrong, since today's is right.
constexpr std::chrono::days kMostDaysAheadBelieved{1};

bool IsFarAhead(DateTime stored, DateTime today) {
    return stored != TQTime::INVALID_TIME && today != TQTime::INVALID_TIME && stored - today > kMostDaysAheadBelieved;
}

} // namespace

void TQDailyReward::Describe(TypeBuilder<TQDailyReward>& type) {
    type.Name("TQPlugin.TQDailyReward").Base<TQPluginBase>();
}

bool TQDailyReward::IsImplemented() const {
    return Clock() && Clock()->IsImplemented();
}

bool TQDailyReward::IsPastInitialDate() const {
    return IsImplemented() && HasInitialDate() && Today() > GetInitialDate();
}

bool TQDailyReward::IsRewardAvailable() {
    const DateTime today = Today();
    if (!IsImplemented() || today == TQTime::INVALID_TIME)
        return false;
    if (IsFarAhead(GetInitialDate(), today))
        SaveDateTime(kInitialDateKey, today);
    ConsumedDays days = LoadConsumedDays();
    // A day that gave its reward away pays again: an older game that opens the career must not join it back.
    if (days.MoveRewardsPaidAhead(today, HasInitialDate() ? std::optional(GetInitialDate()) : std::nullopt))
        SaveDateTime(kLastConsumeDateKey, *days.Latest());
    return IsPastInitialDate() && !days.Contains(today);
}

TQDailyReward::eConsumeResult TQDailyReward::ConsumeReward(int& oConsumedConsecutiveDays) {
    oConsumedConsecutiveDays = 0;
    if (IsImplemented())
        SaveInitialDate();
    if (!IsRewardAvailable()) {
        const std::optional<DateTime> latest = LoadConsumedDays().Latest();
        const bool isBack = IsPastInitialDate() && latest && *latest > Today();
        return isBack ? eConsumeResult::BackFromTheFuture : eConsumeResult::NotConsumed;
    }

    oConsumedConsecutiveDays = GetConsecutiveConsumeDays();
    SaveConsumeDate();
    Preferences::SetInt(kStreakKey, oConsumedConsecutiveDays);
    return eConsumeResult::Consumed;
}

int TQDailyReward::GetConsecutiveConsumeDays() const {
    const DateTime today = Today();
    if (today == TQTime::INVALID_TIME)
        return 0;
    const ConsumedDays days = LoadConsumedDays();
    return days.Contains(today) ? 0 : days.DaysInARowUpTo(today + -kDay);
}

std::chrono::days TQDailyReward::GetTimeSpanSinceLastConsume() const {
    if (!HasPreviousConsumeDate() || !IsValidCurrentDate())
        return {};
    return std::chrono::duration_cast<std::chrono::days>(Today() - GetLastConsumeDate());
}

ConsumedDays TQDailyReward::LoadConsumedDays() const {
    const bool isFromBeforeTheRecord = !Preferences::Has(kConsumedDaysKey);
    ConsumedDays days = ConsumedDays::Load();
    const DateTime last = LoadDateTime(kLastConsumeDateKey);
    if (last != TQTime::INVALID_TIME && !days.Contains(last)) {
        DateTime first = last;
        if (isFromBeforeTheRecord) {
            // The streak counts the days in a row before the last collection, which lie after the first day.
            const DateTime earliest = HasInitialDate() && GetInitialDate() < last ? GetInitialDate() + kDay : last;
            const auto daysBefore =
                std::clamp<std::int64_t>(Preferences::GetInt(kStreakKey), 0, (last - earliest) / std::chrono::days(1));
            first = last + -std::chrono::days(daysBefore);
        }
        days.Add(first, last);
    }
    if (Preferences::Has(std::string(kCountedDateKey) + "YEAR")) {
        // An older game counted that day in place of the last collection, which a clock showed ahead.
        if (const DateTime counted = LoadDateTime(kCountedDateKey); counted != TQTime::INVALID_TIME) {
            days.AddMovedOnto(counted);
            if (last != TQTime::INVALID_TIME)
                days.AddShownAhead(last, last);
        }
        DeleteDateTime(kCountedDateKey);
    }
    return days;
}

bool TQDailyReward::IsValidCurrentDate() const {
    return Today() != TQTime::INVALID_TIME;
}

DateTime TQDailyReward::GetInitialDate() const {
    return LoadDateTime(kInitialDateKey);
}

DateTime TQDailyReward::GetLastConsumeDate() const {
    const ConsumedDays days = LoadConsumedDays();
    const DateTime today = Today();
    const std::optional<DateTime> last = today != TQTime::INVALID_TIME ? days.LatestUpTo(today + kDay) : days.Latest();
    return last.value_or(TQTime::INVALID_TIME);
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
    ClearConsecutiveConsumeCount();
}

void TQDailyReward::ClearConsecutiveConsumeCount() {
    Preferences::Remove(kStreakKey);
}

} // namespace TQPlugin
