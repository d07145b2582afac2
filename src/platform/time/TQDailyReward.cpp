#include "platform/time/TQDailyReward.h"

#include <limits>

#include "engine/core/Preferences.h"
#include "platform/TQPlugins.h"

namespace TQPlugin {
namespace {

constexpr std::string_view kInitialDateKey = "INITIAL_DATE";
constexpr std::string_view kLastConsumeDateKey = "LAST_CONSUME_DATE";
/// While the last collection lies far in the future: the day on which that was found, or the latest collection since.
/// It counts in that one's place.
constexpr std::string_view kFoundAheadDateKey = "LAST_CONSUME_FOUND_AHEAD_DATE";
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
    return IsPastInitialDate() && (!HasPreviousConsumeDate() || GetTimeSpanSinceLastConsume().count() >= 1);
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
    // One made while the last lies far ahead stands in its place, and leaves it: that day is not paid again.
    if (IsFarAhead(GetLastConsumeDate(), Today()))
        SaveDateTime(kFoundAheadDateKey, Today());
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

DateTime TQDailyReward::CountedLastConsumeDate() const {
    const DateTime today = Today();
    const DateTime last = GetLastConsumeDate();
    if (!IsFarAhead(last, today))
        return last;
    const DateTime foundAhead = LoadDateTime(kFoundAheadDateKey);
    return foundAhead != TQTime::INVALID_TIME && !IsFarAhead(foundAhead, today) ? foundAhead : today;
}

void TQDailyReward::SetAsideDatesFarAhead() {
    const DateTime today = Today();
    if (IsFarAhead(GetInitialDate(), today))
        SaveDateTime(kInitialDateKey, today);
    // Once the clock is near the last collection again, that one counts, however far back the clock went meanwhile.
    const DateTime foundAhead = LoadDateTime(kFoundAheadDateKey);
    if (!IsFarAhead(GetLastConsumeDate(), today))
        DeleteDateTime(kFoundAheadDateKey);
    else if (const DateTime counted = CountedLastConsumeDate(); counted != foundAhead)
        SaveDateTime(kFoundAheadDateKey, counted);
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
    DeleteDateTime(kFoundAheadDateKey);
    ClearConsecutiveConsumeCount();
}

void TQDailyReward::ClearConsecutiveConsumeCount() {
    Preferences::Remove(kStreakKey);
}

} // namespace TQPlugin
