#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/DateTime.h"

namespace TQPlugin {

/// The one record of the daily reward: the days that hold a reward paid, kept in the preferences as runs of days,
/// "2031-06-14..2031-06-20 2031-08-01 +2031-08-01 ~2031-09-01". Each reward paid holds one day, and a day holds one
/// reward at most: a day pays only when it is not in the record, so whichever way the clock goes, no day pays twice.
///
/// A reward collected on a day after today was paid by a clock that was wrong then (or is wrong now) on a day up to
/// today: it is moved onto the earliest day without a reward after the latest collection up to today, which is written
/// again with "+", and the day the clock showed leaves the record, to pay when the clock reaches it. So a wrong clock
/// only moves rewards. A day paid within two days after today may be a change of time zone: it keeps its reward too
/// ("~"), as do all days ahead when more of them are paid than days up to today are unpaid (a clock walked through more
/// days than have passed, or set back over days collected), all days ahead after a collection that kept its day at an
/// earlier look (today's clock may be the one set back, over collections of the right clock that must not pay again),
/// and the collections that a clock showed ahead in games before the record moved rewards. Those cost the day they
/// hold, a day at most for each such look.
///
/// There is no bound: each gap between collections starts a run of about 11 bytes, so a player who skips a day every
/// week keeps about 6 KB in ten years. The text is read once for as long as it is unchanged, and searched by halves.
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
    /// Marks the days as collections that a clock showed ahead and that keep their reward, and saves.
    void AddShownAhead(DateTime first, DateTime last);

    /// The rewards held by days after `today`, but those kept, are moved onto the days without a reward after the
    /// latest collection up to today (and after `firstDay`, on which nothing pays), the earliest first, up to today;
    /// those left keep the days they showed. Saves and answers true when anything changed.
    bool MoveRewardsPaidAhead(DateTime today, std::optional<DateTime> firstDay);

private:
    struct Run {
        DateTime first;
        DateTime last;
    };
    /// In order, each more than a day after the one before ends.
    using Runs = std::vector<Run>;

    static ConsumedDays Parse(const std::string& text);
    static Runs Joined(Runs runs);
    static void Insert(Runs& runs, Run run);
    static Runs Minus(const Runs& runs, const Runs& taken);
    static Runs Union(const Runs& runs, const Runs& more);
    static Runs::const_iterator RunHolding(const Runs& runs, DateTime day);
    std::string ToString() const;
    void Save() const;

    Runs m_paid;
    Runs m_movedOnto; ///< part of m_paid: days that took a reward paid ahead, not collected
    Runs m_kept;      ///< part of m_paid: collections a clock showed ahead that keep their reward
};

} // namespace TQPlugin
