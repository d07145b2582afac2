#include "platform/time/TQDailyReward.h"

#include <limits>

#include "engine/core/Preferences.h"
#include "platform/TQPlugins.h"
#include "platform/time/ConsumedDays.h"

namespace TQPlugin {
namespace {

constexpr std::string_view kInitialDateKey = "INITIAL_DATE";
constexpr std::string_view kLastConsumeDateKey = "LAST_CONSUME_DATE";
/// While the last collection is set aside: the day that counts in its place, on which the clock was found far behind it
/// or the latest collection since.
constexpr std::string_view kCountedDateKey = "LAST_CONSUME_FOUND_AHEAD_DATE";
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
    SetAsideDatesFarAhead();
    return IsPastInitialDate() && !LoadConsumedDays().Contains(Today()) &&
           (!HasPreviousConsumeDate() || GetTimeSpanSinceLastConsume().count() >= 1);
}

TQDailyReward::eConsumeResult TQDailyReward::ConsumeReward(int& oConsumedConsecutiveDays) {
    oConsumedConsecutiveDays = 0;
    if (IsImplemented())
        SaveInitialDate();
    if (!IsRewardAvailable()) {
        const bool isBack = IsPastInitialDate() && GetLastConsumeDate() > Today();
        return isBack ? eConsumeResult::BackFromTheFuture : eConsumeResult::NotConsumed;
    }

    oConsumedConsecutiveDays = GetConsecutiveConsumeDays();
    Preferences::SetInt(kStreakKey, oConsumedConsecutiveDays);
    const DateTime today = Today();
    LoadConsumedDays().Add(today);
    // One made while the last is set aside counts in its place, and leaves it standing: neither day pays again.
    if (IsLastConsumeSetAside())
        SaveDateTime(kCountedDateKey, today);
    else
        SaveConsumeDate();
    return eConsumeResult::Consumed;
}

int TQDailyReward::GetConsecutiveConsumeDays() const {
    if (GetTimeSpanSinceLastConsume().count() != 1)
        return 0;
    // A streak that a file left at the top stays there, where one more would overflow.
    const int streak = Preferences::GetInt(kStreakKey);
    return streak < std::numeric_limits<int>::max() ? streak + 1 : streak;
}

std::chrono::days TQDailyReward::GetTimeSpanSinceLastConsume() const {
    if (!HasPreviousConsumeDate() || !IsValidCurrentDate())
        return {};
    return std::chrono::duration_cast<std::chrono::days>(Today() - CountedLastConsumeDate());
}

bool TQDailyReward::IsLastConsumeSetAside() const {
    const DateTime today = Today();
    const DateTime last = GetLastConsumeDate();
    if (IsFarAhead(last, today))
        return true;
    // Once the clock was found far behind it, a collection is still the wrong clock's when the clock comes near it.
    return last != TQTime::INVALID_TIME && today != TQTime::INVALID_TIME && last > today &&
           LoadDateTime(kCountedDateKey) != TQTime::INVALID_TIME;
}

DateTime TQDailyReward::CountedLastConsumeDate() const {
    if (!IsLastConsumeSetAside())
        return GetLastConsumeDate();
    // Until the clock is noted as found behind it, today counts.
    const DateTime today = Today();
    const DateTime counted = LoadDateTime(kCountedDateKey);
    return counted != TQTime::INVALID_TIME && !IsFarAhead(counted, today) ? counted : today;
}

ConsumedDays TQDailyReward::LoadConsumedDays() const {
    return ConsumedDays::Load({GetLastConsumeDate(), LoadDateTime(kCountedDateKey)});
}

void TQDailyReward::SetAsideDatesFarAhead() {
    const DateTime today = Today();
    if (today == TQTime::INVALID_TIME)
        return;
    if (IsFarAhead(GetInitialDate(), today))
        SaveDateTime(kInitialDateKey, today);
    const DateTime counted = LoadDateTime(kCountedDateKey);
    if (!IsLastConsumeSetAside()) {
        // The last collection counts again. The day in its place stays among the consumed ones.
        if (counted != TQTime::INVALID_TIME) {
            LoadConsumedDays().Add(counted);
            DeleteDateTime(kCountedDateKey);
        }
    } else if (counted == TQTime::INVALID_TIME || IsFarAhead(counted, today)) {
        // The clock is found far behind what it paid: today's reward is taken to be that one, and today counts.
        LoadConsumedDays().Add(today);
        SaveDateTime(kCountedDateKey, today);
    }
}

bool TQDailyReward::IsValidCurrentDate() const {
    return Today() != TQTime::INVALID_TIME;
}

DateTime TQDailyReward::GetInitialDate() const {
    return LoadDateTime(kInitialDateKey);
}

DateTime TQDailyReward::GetLastConsumeDate() const {
    return LoadDateTime(kLastConsumeDateKey);
}

void TQDailyReward::SaveInitialDate() {
    if (!HasInitialDate() && IsValidCurrentDate())
        SaveDateTime(kInitialDateKey, Today());
}

void TQDailyReward::SaveConsumeDate() {
    if (IsValidCurrentDate())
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
