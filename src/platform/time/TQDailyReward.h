#pragma once

#include "platform/time/ConsumedDays.h"
#include "platform/time/TQTime.h"

namespace TQPlugin {

/// The calendar of the daily reward, kept in the preferences. It knows nothing of the reward itself.
///
/// What was paid is kept once, in the consumed days (ConsumedDays): a day pays when it is later than the first day and
/// the latest of them, and the streak is the run of them that ends yesterday. The trusted time follows no change of the
/// device's date while the machine runs, so a date behind the record under the same time base was moved by a change
/// of time zone or of the debug offsets, and pays nothing until the record is passed. Under a new time base (after the
/// machine started again, or on another machine) the record found after today was paid by a clock that was ahead then,
/// or is read by one set back now: it is moved back, to end today, and the first day with it, as is a record that lies
/// further ahead than a change of time zone could put it (a hand wrote it). That costs today at most, and the streak
/// goes on; but since nothing tells which clock was wrong, the day that the move freed pays again: at a later start
/// that finds the clock right again, or, when the clock or the zone was set back by part of a day, as soon as its date
/// turns.
///
/// Older games' keys are read at loading: "LAST_CONSUME_DATE" joins the consumed days (of a career that has none, with
/// the run of days before it that "CONSECUTIVE_CONSUME_COUNT" tells), and "LAST_CONSUME_FOUND_AHEAD_DATE" too, which
/// is then deleted. "LAST_CONSUME_DATE" and "CONSECUTIVE_CONSUME_COUNT" are still written at each collection, and the
/// first again when the record moves, so that an older game that opens the career pays nothing twice.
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

    /// Whether a part of the career, as the preferences name what they set aside or mended, is one of the calendar's
    /// keys or lies within one.
    static bool HoldsPart(std::string_view part);
    /// Reads each of the calendar's keys as the calendar does, so that a slip in any is found with the rest of the
    /// career, though the calendar is looked at only later.
    static void ReadItsKeys();

    bool IsImplemented() const override;
    std::vector<const Type*> GetDependencies() const override { return {&TypeOf<TQTime>()}; }

    bool IsRewardAvailable();
    /// The first call only starts the calendar; there is something to collect from the next day on.
    /// `oConsumedConsecutiveDays` is the streak: 0 for a first collection or one after a gap.
    eConsumeResult ConsumeReward(int& oConsumedConsecutiveDays);
    /// The streak that collecting today would reach: the days in a row collected up to yesterday.
    int GetConsecutiveConsumeDays() const;
    /// Negative when the last collection lies in the future; zero when there was none, or today is unknown.
    std::chrono::days GetTimeSpanSinceLastConsume() const;

    bool IsValidCurrentDate() const;
    bool HasInitialDate() const { return GetInitialDate() != TQTime::INVALID_TIME; }
    /// Where none can be read but days were paid, the day before the first of them.
    DateTime GetInitialDate() const;
    bool HasPreviousConsumeDate() const { return GetLastConsumeDate() != TQTime::INVALID_TIME; }
    DateTime GetLastConsumeDate() const;

    void SaveInitialDate();
    void SaveConsumeDate();
    void Reset();
    void ClearConsecutiveConsumeCount();

private:
    /// The consumed days, with what the keys of older games add, moved back when they lie ahead of today as the class
    /// comment says. Every reading of the calendar goes through here, and writes only what these two steps change, and
    /// the consumed days as they were read where a hand's slip was found in them (see ConsumedDays::Load).
    ConsumedDays LoadConsumedDays() const;
    /// Adds the days that older games' keys hold, once: the keys that only they write are then deleted.
    void JoinOlderKeys(ConsumedDays& days) const;
    /// Moves the record and the first day back to today when a new time base, or a hand, left them ahead.
    void MoveBackWhatLiesAhead(ConsumedDays& days) const;
};

} // namespace TQPlugin
