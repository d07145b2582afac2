#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "common/DateTime.h"
#include "engine/core/Preferences.h"

namespace TQPlugin {

/// The one record of the daily reward: the days on which a reward was paid, kept in the preferences as runs of days,
/// "2031-06-14..2031-06-20 2031-08-01". A day pays only after the latest of them, so none pays twice, and the streak is
/// the run that ends the record.
///
/// There is no bound: each gap between collections starts a run, of 11 bytes for a day alone and 23 for more, so a
/// player who skips a day every week keeps about 12 KB in ten years. The text is read once for as long as it is
/// unchanged.
class ConsumedDays {
public:
    /// What the preferences hold. Whatever a hand made of the text, it costs only the entries that are no days or runs
    /// of them, which are set aside, and runs given out of order or over each other are read in order, as mended: the
    /// preferences tell either, and the record is then kept as it was read. A text in which no day can be found is set
    /// aside whole, as a value of another kind is. The marks "~" and "+" that older games wrote before a day are read
    /// as paid days.
    static ConsumedDays Load();
    /// Forgets every day.
    static void Delete();

    bool IsEmpty() const { return m_runs.empty(); }
    bool Contains(DateTime day) const;
    std::optional<DateTime> Earliest() const;
    std::optional<DateTime> Latest() const;
    /// How many days in a row end the record.
    int LastRunDays() const;

    /// Adds the days, which are whole days, and saves.
    void Add(DateTime day) { Add(day, day); }
    void Add(DateTime first, DateTime last);
    /// Forgets the days before the latest in its run, so that the streak starts again from it, and saves. No day pays
    /// again for it: only days after the latest pay.
    void StartRunAtLatest();
    /// Moves every day by that many, and saves.
    void Shift(std::chrono::days days);

private:
    struct Run {
        DateTime first;
        DateTime last;
    };

    /// Reads the text into `days`, and gives what of it could not be read as it was.
    static std::vector<Preferences::SetAside> Parse(std::string_view text, ConsumedDays& days);
    std::string ToString() const;
    void Save() const;

    /// In order, each more than a day after the one before ends.
    std::vector<Run> m_runs;
};

} // namespace TQPlugin
