#pragma once

#include "platform/time/ConsumedDays.h"
#include "platform/time/TQTime.h"

namespace TQPlugin {

/// The calendar of the daily reward, kept in the preferences. It knows nothing of the reward itself.
///
/// A stored day more than a day after today was given by a clock that was wrong, since today's is right: a first day
/// is moved to today, and a last collection counts as made today, so that the next reward comes tomorrow. That
/// collection is still kept, and what is collected meanwhile counts in its place without replacing it, until the clock
/// reaches it: coming near it does not make it the clock's again, which would cost the day before it. Every day
/// collected, or counted so, is kept among the consumed days, and none of them pays again, however often the clock
/// goes back and forth.
class TQDailyReward : public TQPluginBase {
public:
    enum class eConsumeResult { NotConsumed, Consumed, BackFromTheFuture };
    friend EnumNames DescribeEnum(eConsumeResult) {
        return NamesInOrder({"NotConsumed", "Consumed", "BackFromTheFuture"});
    }

    static void Describe(TypeBuilder<TQDailyReward>& type);

    /// These keep the day only. Loading gives TQTime::INVALID_TIME when there is none.
    static void SaveDateTime(std::string_view aPlayerPrefID, DateTime date) {
        TQTime::SaveDateTime(aPlayerPrefID, date, false);
    }
    static DateTime LoadDateTime(std::string_view aPlayerPrefID) { return TQTime::LoadDateTime(aPlayerPrefID, false); }
    static void DeleteDateTime(std::string_view aPlayerPrefID) { TQTime::DeleteDateTime(aPlayerPrefID); }

    bool IsImplemented() const override;
    std::vector<const Type*> GetDependencies() const override { return {&TypeOf<TQTime>()}; }

    /// May set aside the stored days that lie far ahead of today.
    bool IsRewardAvailable();
    /// The first call only starts the calendar; there is something to collect from the next day on.
    /// `oConsumedConsecutiveDays` is the streak: 0 for a first collection or one after a gap.
    eConsumeResult ConsumeReward(int& oConsumedConsecutiveDays);
    /// The streak that collecting today would reach.
    int GetConsecutiveConsumeDays() const;
    /// Negative when the last collection lies in the near future; zero when there was none, or today is unknown.
    std::chrono::days GetTimeSpanSinceLastConsume() const;

    bool IsValidCurrentDate() const;
    bool HasInitialDate() const { return GetInitialDate() != TQTime::INVALID_TIME; }
    DateTime GetInitialDate() const;
    bool HasPreviousConsumeDate() const { return GetLastConsumeDate() != TQTime::INVALID_TIME; }
    DateTime GetLastConsumeDate() const;

    void SaveInitialDate();
    void SaveConsumeDate();
    void Reset();
    void ClearConsecutiveConsumeCount();

private:
    bool IsPastInitialDate() const;
    /// Whether the last collection lies ahead of today as a wrong clock left it, and another day counts in its place.
    bool IsLastConsumeSetAside() const;
    /// The last collection, or the day in whose place it counts.
    DateTime CountedLastConsumeDate() const;
    ConsumedDays LoadConsumedDays() const;
    void SetAsideDatesFarAhead();
};

} // namespace TQPlugin
