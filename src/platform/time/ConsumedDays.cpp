#include "platform/time/ConsumedDays.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Preferences.h"
#include "engine/core/Text.h"

namespace TQPlugin {
namespace {

constexpr std::string_view kConsumedDaysKey = "CONSUMED_DAYS";
constexpr std::string_view kRunSeparator = "..";
/// Older games wrote these before days that took a reward paid ahead, or kept one.
constexpr std::string_view kOlderMarks = "+~";
constexpr DateTime::Span kDay = std::chrono::days(1);

std::string DayText(DateTime day) {
    return day.ToString().substr(0, std::string_view("2031-06-14").size());
}

/// As "2031-06-14", read by hand: a look at the calendar reads every run.
std::optional<DateTime> ParseDay(std::string_view text) {
    if (text.size() != std::string_view("2031-06-14").size() || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const auto number = [text](std::size_t at, std::size_t length) {
        int value = -1;
        const char* end = text.data() + at + length;
        return std::from_chars(text.data() + at, end, value).ptr == end ? value : -1;
    };
    return DateTime::FromParts(number(0, 4), number(5, 2), number(8, 2));
}

} // namespace

ConsumedDays ConsumedDays::Load() {
    // A visit looks at the calendar several times; the text changes only when a reward is paid, or a career is read.
    static std::string s_text;
    static ConsumedDays s_days;
    // Which sets aside a value of another kind.
    if (Preferences::GetString(kConsumedDaysKey) == s_text)
        return s_days;
    s_days = {};
    bool isSlipped = false;
    Preferences::ReadText(kConsumedDaysKey, [&](const std::string& text) {
        std::vector<Preferences::SetAside> slips = Parse(text, s_days);
        isSlipped = !slips.empty();
        return slips;
    });
    // Kept as it was read, so that the next save keeps the slip out and it is told once; a text set aside whole is
    // gone.
    if (isSlipped && Preferences::Has(kConsumedDaysKey))
        s_days.Save();
    s_text = Preferences::GetString(kConsumedDaysKey);
    return s_days;
}

void ConsumedDays::Delete() {
    Preferences::Remove(kConsumedDaysKey);
}

bool ConsumedDays::Contains(DateTime day) const {
    const auto after = std::ranges::upper_bound(m_runs, day, {}, &Run::first);
    return after != m_runs.begin() && day <= std::prev(after)->last;
}

std::optional<DateTime> ConsumedDays::Earliest() const {
    return m_runs.empty() ? std::nullopt : std::optional(m_runs.front().first);
}

std::optional<DateTime> ConsumedDays::Latest() const {
    return m_runs.empty() ? std::nullopt : std::optional(m_runs.back().last);
}

int ConsumedDays::LastRunDays() const {
    if (m_runs.empty())
        return 0;
    // The calendar's years hold fewer days than an int counts.
    return static_cast<int>((m_runs.back().last - m_runs.back().first) / kDay + 1);
}

void ConsumedDays::Add(DateTime first, DateTime last) {
    // The runs that touch it, or lie a day from it, become one.
    auto from = std::ranges::lower_bound(m_runs, first + -kDay, {}, &Run::last);
    auto to = from;
    for (; to != m_runs.end() && to->first <= last + kDay; ++to) {
        first = std::min(first, to->first);
        last = std::max(last, to->last);
    }
    m_runs.insert(m_runs.erase(from, to), {first, last});
    Save();
}

void ConsumedDays::StartRunAtLatest() {
    if (m_runs.empty())
        return;
    m_runs.back().first = m_runs.back().last;
    Save();
}

void ConsumedDays::Shift(std::chrono::days days) {
    // Days moved before the calendar's first year go: they lie long before any day that could pay. A run that a hand
    // made longer than the years before today keeps its latest days, which end the record.
    const DateTime firstDay(1, 1, 1);
    std::vector<Run> shifted;
    for (const Run& run : m_runs) {
        if ((run.last + days).Year() >= 1)
            shifted.push_back({std::max(run.first + days, firstDay), run.last + days});
    }
    m_runs = std::move(shifted);
    Save();
}

std::vector<Preferences::SetAside> ConsumedDays::Parse(std::string_view text, ConsumedDays& days) {
    std::vector<Run> runs;
    int noDays = 0;
    std::string firstNoDay;
    bool isOutOfOrder = false;
    for (std::string_view item : Split(text, ' ')) {
        if (item.empty())
            continue;
        const bool isMarked = kOlderMarks.find(item.front()) != std::string_view::npos;
        if (isMarked)
            item.remove_prefix(1);
        const std::size_t separator = item.find(kRunSeparator);
        const std::optional<DateTime> first = ParseDay(item.substr(0, separator));
        const std::optional<DateTime> last =
            separator == std::string_view::npos ? first : ParseDay(item.substr(separator + kRunSeparator.size()));
        if (!first || !last || *first > *last) {
            if (noDays++ == 0)
                firstNoDay = item;
            continue;
        }
        // Older games wrote their marked days after the runs, each kind in its own order.
        isOutOfOrder |= !isMarked && !runs.empty() && *first <= runs.back().last;
        runs.push_back({*first, *last});
    }
    std::ranges::sort(runs, {}, &Run::first);
    days.m_runs.clear();
    for (const Run& run : runs) {
        if (!days.m_runs.empty() && run.first <= days.m_runs.back().last + kDay)
            days.m_runs.back().last = std::max(days.m_runs.back().last, run.last);
        else
            days.m_runs.push_back(run);
    }
    // Set aside whole, as a value of another kind is, so that the older keys that each collection writes count.
    if (days.m_runs.empty() && noDays > 0)
        return {{.why = fmt::format("holds no day or run of days, the first entry \"{:.40}\"", firstNoDay)}};
    std::vector<Preferences::SetAside> slips;
    if (noDays == 1)
        slips.push_back(
            {.part = "days", .why = fmt::format("holds \"{:.40}\", which is no day or run of days", firstNoDay)});
    else if (noDays > 1)
        slips.push_back({.part = "days",
                         .why = fmt::format("holds {} entries that are no day or run of days, the first \"{:.40}\"",
                                            noDays, firstNoDay)});
    if (isOutOfOrder)
        slips.push_back({.part = "order",
                         .why = "holds runs out of order or over each other, which are read in order",
                         .isMended = true});
    return slips;
}

std::string ConsumedDays::ToString() const {
    std::string text;
    for (const Run& run : m_runs) {
        if (!text.empty())
            text += ' ';
        text += DayText(run.first);
        if (run.last != run.first)
            text += fmt::format("{}{}", kRunSeparator, DayText(run.last));
    }
    return text;
}

void ConsumedDays::Save() const {
    Preferences::SetString(kConsumedDaysKey, ToString());
}

} // namespace TQPlugin
