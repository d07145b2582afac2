#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/DateTime.h"

namespace TQPlugin {

/// The one record of the daily reward: the days whose reward is gone, kept in the preferences as runs of days,
/// "2031-06-14..2031-06-20 2031-08-01 +2031-08-01 ~2031-09-01". A day is in it once its reward was collected, or once a
/// reward that a clock paid ahead was moved onto it (those are written again with "+"). Days are only ever added, so
/// whichever way the clock goes, no day in it pays again.
///
/// A run written with "~" holds collections after today, which a clock that was wrong then (or is wrong now) showed:
/// each such reward was paid on a day up to today, so it was moved onto the unpaid days after the latest collection up
/// to today (see MoveRewardsPaidAhead). The days it showed stay paid; once the clock reaches them they lose the mark,
/// and a clock found behind them again moves them again.
///
/// There is no bound: each gap between collections starts a run of about 11 bytes, so a player who skips a day every
/// week keeps about 6 KB in ten years, and a look at the calendar reads the text once and searches it by halves.
class ConsumedDays {
public:
    /// What the preferences hold. Whatever a hand made of the text, it costs only the runs that are no days.
    static ConsumedDays Load();
    /// Forgets every day.
    static void Delete();

    bool Contains(DateTime day) const;
    /// The latest day in the record up to `day`, if any.
    std::optional<DateTime> LatestUpTo(DateTime day) const;
    std::optional<DateTime> Latest() const;
    /// How many days in a row, up to and including `day`, are in the record.
    int DaysInARowUpTo(DateTime day) const;

    /// Adds the days, which are whole days, and saves.
    void Add(DateTime day) { Add(day, day); }
    void Add(DateTime first, DateTime last);
    /// Adds a day onto which a reward paid ahead was moved, and saves.
    void AddMovedOnto(DateTime day);
    /// Marks the days as collections that a clock showed ahead, whose rewards were moved, and saves.
    void AddShownAhead(DateTime first, DateTime last);

    /// The collections after `today` that are not marked yet were paid on days up to today: as many rewards are moved
    /// onto the unpaid days after the latest collection (and after `firstDay`, on which nothing pays), the earliest
    /// first, up to today, and those collections are marked. Without a collection up to today only today is taken;
    /// more rewards than days are only marked. Saves when anything changed.
    void MoveRewardsPaidAhead(DateTime today, std::optional<DateTime> firstDay);

private:
    struct Run {
        DateTime first;
        DateTime last;
    };
    /// In order, each more than a day after the one before ends.
    using Runs = std::vector<Run>;

    static Runs Parse(const std::string& text, char mark);
    static void Insert(Runs& runs, Run run);
    static Runs Minus(const Runs& runs, const Runs& taken);
    static Runs::const_iterator RunHolding(const Runs& runs, DateTime day);
    void MoveOnto(DateTime from, DateTime today, std::int64_t rewards);
    std::string ToString() const;
    void Save() const;

    Runs m_paid;
    Runs m_movedOnto;  ///< part of m_paid: days that took a reward paid ahead, not collected
    Runs m_shownAhead; ///< part of m_paid: collections after the latest today, whose rewards were moved
};

} // namespace TQPlugin
