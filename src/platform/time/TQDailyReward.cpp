#include "platform/time/TQDailyReward.h"

#include <limits>

#include "engine/core/Preferences.h"
#include "platform/TQPlugins.h"

namespace TQPlugin {
namespace {

constexpr std::string_view kInitialDateKey = "INITIAL_DATE";
constexpr std::string_view kLastConsumeDateKey = "LAST_CONSUME_DATE";
constexpr std::string_view kStreakKey = "CONSECUTIVE_CONSUME_COUNT";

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

bool TQDailyReward::IsImplemented() const {
    return Clock() && Clock()->IsImplemented();
}

bool TQDailyReward::IsPastInitialDate() const {
    return IsImplemented() && HasInitialDate() && Today() > GetInitialDate();
}

bool TQDailyReward::IsRewardAvailable() const {
    return IsPastInitialDate() && (!HasPreviousConsumeDate() || GetTimeSpanSinceLastConsume().count() >= 1);
}

TQDailyReward::eConsumeResult TQDailyReward::ConsumeReward(int& oConsumedConsecutiveDays) {
    oConsumedConsecutiveDays = 0;
    if (IsImplemented())
        SaveInitialDate();
    if (!IsPastInitialDate())
        return eConsumeResult::NotConsumed;
    if (GetTimeSpanSinceLastConsume().count() < 0)
        return eConsumeResult::BackFromTheFuture;
    if (!IsRewardAvailable())
        return eConsumeResult::NotConsumed;

    oConsumedConsecutiveDays = GetConsecutiveConsumeDays();
    Preferences::SetInt(kStreakKey, oConsumedConsecutiveDays);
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
    return std::chrono::duration_cast<std::chrono::days>(Today() - GetLastConsumeDate());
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
    ClearConsecutiveConsumeCount();
}

void TQDailyReward::ClearConsecutiveConsumeCount() {
    Preferences::Remove(kStreakKey);
}

} // namespace TQPlugin
