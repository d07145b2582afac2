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
/// Each gap between collections starts a run. Beyond kMostRuns the two runs closest together in the earlier half are
/// joined (the earliest on a tie), and the days between them count as gone too: a clock set back there then pays
/// nothing, and nobody misses a reward already past. The later half is never joined, since a clock ahead may have left
/// its latest runs days or years after the player's today, and joining across to them would take the days until then.
/// Days are only ever added, so forgetting one never lets it pay twice.
class ConsumedDays {
public:
    static constexpr std::size_t kMostRuns = 32;

    /// What the preferences hold, together with the days that other keys name as collected or counted.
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

    std::vector<Run> m_runs; ///< in order, each a day or more after the one before ends
};

} // namespace TQPlugin
