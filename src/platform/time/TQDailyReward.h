#pragma once

#include "platform/time/ConsumedDays.h"
#include "platform/time/TQTime.h"

namespace TQPlugin {

/// The calendar of the daily reward, kept in the preferences. It knows nothing of the reward itself.
///
/// What was paid is kept once, in the consumed days (ConsumedDays): a day pays when it is later than the first day and
/// not in them, and the streak is the run of them that ends yesterday. A stored day after today was given by a wrong
/// clock, since today's is believed: a first day more than a day ahead is moved to today, and the rewards collected
/// ahead are moved onto the unpaid days up to today, today itself only when every day before it since the latest
/// collection is taken. The day a wrong clock showed pays when the clock reaches it, but for the cases that
/// ConsumedDays names, so a wrong clock moves a reward and never pays a day twice.
///
/// The keys of older games are read at loading: "LAST_CONSUME_DATE" joins the consumed days, and
/// "LAST_CONSUME_FOUND_AHEAD_DATE" too, marking that last collection as one a clock showed ahead, and is then deleted;
/// a career without consumed days brings its streak as the run of days before its last collection. "LAST_CONSUME_DATE"
/// and "CONSECUTIVE_CONSUME_COUNT" are still written at each collection, and "LAST_CONSUME_DATE" again as the latest
/// day held when a reward was moved, so that an older game that opens the career pays nothing twice and carries the
/// streak on, and a day that gave its reward away is not joined back.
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

    /// May move a first day, or rewards collected, that lie far ahead of today.
    bool IsRewardAvailable();
    /// The first call only starts the calendar; there is something to collect from the next day on.
    /// `oConsumedConsecutiveDays` is the streak: 0 for a first collection or one after a gap.
    eConsumeResult ConsumeReward(int& oConsumedConsecutiveDays);
    /// The streak that collecting today would reach: the days in a row collected up to yesterday.
    int GetConsecutiveConsumeDays() const;
    /// Negative when the last collection lies in the near future; zero when there was none, or today is unknown.
    std::chrono::days GetTimeSpanSinceLastConsume() const;

    bool IsValidCurrentDate() const;
    bool HasInitialDate() const { return GetInitialDate() != TQTime::INVALID_TIME; }
    DateTime GetInitialDate() const;
    bool HasPreviousConsumeDate() const { return GetLastConsumeDate() != TQTime::INVALID_TIME; }
    /// The latest day collected that today's clock believes, no more than a day after today; any latest one when today
    /// is unknown.
    DateTime GetLastConsumeDate() const;

    void SaveInitialDate();
    void SaveConsumeDate();
    void Reset();
    void ClearConsecutiveConsumeCount();

private:
    bool IsPastInitialDate() const;
    /// The consumed days, with what the keys of older games add.
    ConsumedDays LoadConsumedDays() const;
};

} // namespace TQPlugin
