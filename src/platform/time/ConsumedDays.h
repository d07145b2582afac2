#pragma once

#include <string>
#include <vector>

#include "common/DateTime.h"

namespace TQPlugin {

/// The days whose daily reward is gone, kept in the preferences as runs of days: "2031-06-14..2031-06-20 2031-08-01".
/// A day is in it once its reward was collected, or once the clock was found on it far behind the last collection,
/// when the reward of that day is taken to be what the clock paid ahead. Whichever way the clock goes afterwards, no
/// day in it pays again.
///
/// Each gap between collections starts a run: a player who skips a day or two each week reaches kMostRuns in about
/// twenty years, at about 11 KB, and a look at the calendar then reads them all in about 0.1 ms. So many, since no rule
/// for joining can tell where the player's today lies among runs that wrong clocks left. Beyond it two runs are joined,
/// and the days between them count as gone too, so a clock set back there pays nothing. The gap joined is the shortest
/// (the earliest on a tie) of the earlier half, since a clock ahead leaves its runs at the end, and never one beside a
/// run that holds a day the calendar goes by (the last collection, the day counted in its place, the day added): the
/// player's today lies beside one of them, whichever the clock was right on, and joining there could take the days to
/// come. Days are only ever added, so forgetting one never lets it pay twice.
class ConsumedDays {
public:
    static constexpr std::size_t kMostRuns = 1024;

    /// What the preferences hold, together with the days that other keys name as collected or counted, which are days
    /// the calendar goes by.
    static ConsumedDays Load(std::vector<DateTime> alsoConsumed);
    /// Forgets every day.
    static void Delete();

    bool Contains(DateTime day) const;
    /// Adds the day and saves.
    void Add(DateTime day);

private:
    struct Run {
        DateTime first;
        DateTime last;
    };

    static std::vector<Run> Parse(const std::string& text);
    void Insert(DateTime day);
    void JoinAcrossShortestGap();
    std::string ToString() const;

    std::vector<Run> m_runs;        ///< in order, each a day or more after the one before ends
    std::vector<DateTime> m_goneBy; ///< named at loading, or added since
};

} // namespace TQPlugin
