#include "platform/time/ConsumedDays.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/core/Preferences.h"
#include "engine/core/Text.h"

namespace TQPlugin {
namespace {

constexpr std::string_view kConsumedDaysKey = "CONSUMED_DAYS";
constexpr std::string_view kRunSeparator = "..";
constexpr char kNoMark = '\0';
constexpr char kMovedOntoMark = '+';
constexpr char kShownAheadMark = '~';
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

std::int64_t DaysFrom(DateTime first, DateTime last) {
    return std::chrono::duration_cast<std::chrono::days>(last - first).count();
}

} // namespace

ConsumedDays ConsumedDays::Load() {
    ConsumedDays days;
    const std::string text = Preferences::GetString(kConsumedDaysKey);
    days.m_paid = Parse(text, kNoMark);
    days.m_movedOnto = Parse(text, kMovedOntoMark);
    days.m_shownAhead = Parse(text, kShownAheadMark);
    // A hand may have marked days that it did not write as paid: they count as paid too.
    for (const Run& run : days.m_movedOnto)
        Insert(days.m_paid, run);
    for (const Run& run : days.m_shownAhead)
        Insert(days.m_paid, run);
    days.m_shownAhead = Minus(days.m_shownAhead, days.m_movedOnto);
    return days;
}

void ConsumedDays::Delete() {
    Preferences::Remove(kConsumedDaysKey);
}

ConsumedDays::Runs::const_iterator ConsumedDays::RunHolding(const Runs& runs, DateTime day) {
    auto after = std::ranges::upper_bound(runs, day, {}, &Run::first);
    if (after == runs.begin())
        return runs.end();
    const auto run = std::prev(after);
    return day <= run->last ? run : runs.end();
}

bool ConsumedDays::Contains(DateTime day) const {
    return RunHolding(m_paid, day) != m_paid.end();
}

std::optional<DateTime> ConsumedDays::LatestUpTo(DateTime day) const {
    const auto after = std::ranges::upper_bound(m_paid, day, {}, &Run::first);
    if (after == m_paid.begin())
        return std::nullopt;
    return std::min(std::prev(after)->last, day);
}

std::optional<DateTime> ConsumedDays::Latest() const {
    return m_paid.empty() ? std::nullopt : std::optional(m_paid.back().last);
}

int ConsumedDays::DaysInARowUpTo(DateTime day) const {
    const auto run = RunHolding(m_paid, day);
    if (run == m_paid.end())
        return 0;
    // The calendar's years hold fewer days than an int counts.
    return static_cast<int>(DaysFrom(run->first, day) + 1);
}

void ConsumedDays::Add(DateTime first, DateTime last) {
    Insert(m_paid, {first, last});
    Save();
}

void ConsumedDays::AddMovedOnto(DateTime day) {
    Insert(m_paid, {day, day});
    Insert(m_movedOnto, {day, day});
    Save();
}

void ConsumedDays::AddShownAhead(DateTime first, DateTime last) {
    Insert(m_paid, {first, last});
    Insert(m_shownAhead, {first, last});
    m_shownAhead = Minus(m_shownAhead, m_movedOnto);
    Save();
}

void ConsumedDays::MoveRewardsPaidAhead(DateTime today, std::optional<DateTime> firstDay) {
    const DateTime tomorrow = today + kDay;
    bool isChanged = false;
    Runs ahead;
    for (auto run = std::ranges::upper_bound(m_paid, today, {}, &Run::last); run != m_paid.end(); ++run)
        ahead.push_back({std::max(run->first, tomorrow), run->last});
    const Runs unmarked = Minus(Minus(ahead, m_movedOnto), m_shownAhead);
    std::int64_t rewards = 0;
    for (const Run& run : unmarked) {
        rewards += DaysFrom(run.first, run.last) + 1;
        Insert(m_shownAhead, run);
    }
    if (rewards > 0) {
        const Runs collected = Minus(m_paid, m_movedOnto);
        const auto after = std::ranges::upper_bound(collected, today, {}, &Run::first);
        DateTime from = today;
        if (after != collected.begin())
            from = std::min(std::prev(after)->last, today) + kDay;
        if (firstDay)
            from = std::max(from, *firstDay + kDay);
        MoveOnto(from, today, rewards);
        isChanged = true;
    }
    if (isChanged)
        Save();
}

void ConsumedDays::MoveOnto(DateTime from, DateTime today, std::int64_t rewards) {
    for (DateTime day = from; rewards > 0 && day <= today;) {
        if (const auto run = RunHolding(m_paid, day); run != m_paid.end()) {
            day = run->last + kDay;
            continue;
        }
        const auto next = std::ranges::upper_bound(m_paid, day, {}, &Run::first);
        const DateTime gapLast = next == m_paid.end() ? today : std::min(today, next->first + -kDay);
        const std::int64_t taken = std::min(rewards, DaysFrom(day, gapLast) + 1);
        const Run moved{day, day + std::chrono::days(taken - 1)};
        Insert(m_paid, moved);
        Insert(m_movedOnto, moved);
        rewards -= taken;
        day = gapLast + kDay;
    }
}

ConsumedDays::Runs ConsumedDays::Minus(const Runs& runs, const Runs& taken) {
    Runs left;
    auto cut = taken.begin();
    for (Run run : runs) {
        while (cut != taken.end() && cut->last < run.first)
            ++cut;
        for (auto each = cut; each != taken.end() && each->first <= run.last; ++each) {
            if (each->first > run.first)
                left.push_back({run.first, each->first + -kDay});
            run.first = each->last + kDay;
        }
        if (run.first <= run.last)
            left.push_back(run);
    }
    return left;
}

ConsumedDays::Runs ConsumedDays::Parse(const std::string& text, char mark) {
    Runs runs;
    for (std::string_view item : Split(text, ' ')) {
        const bool isMarked = !item.empty() && (item.front() == kMovedOntoMark || item.front() == kShownAheadMark);
        if (isMarked ? item.front() != mark : mark != kNoMark)
            continue;
        item.remove_prefix(isMarked ? 1 : 0);
        const std::size_t separator = item.find(kRunSeparator);
        const std::optional<DateTime> first = ParseDay(item.substr(0, separator));
        const std::optional<DateTime> last =
            separator == std::string_view::npos ? first : ParseDay(item.substr(separator + kRunSeparator.size()));
        if (first && last && *first <= *last)
            runs.push_back({*first, *last});
    }
    std::ranges::sort(runs, {}, &Run::first);
    Runs joined;
    for (const Run& run : runs) {
        if (!joined.empty() && run.first <= joined.back().last + kDay)
            joined.back().last = std::max(joined.back().last, run.last);
        else
            joined.push_back(run);
    }
    return joined;
}

void ConsumedDays::Insert(Runs& runs, Run run) {
    // The runs that touch it, or lie a day from it, become one.
    auto from = std::ranges::lower_bound(runs, run.first + -kDay, {}, &Run::last);
    auto to = from;
    while (to != runs.end() && to->first <= run.last + kDay) {
        run.first = std::min(run.first, to->first);
        run.last = std::max(run.last, to->last);
        ++to;
    }
    runs.insert(runs.erase(from, to), run);
}

std::string ConsumedDays::ToString() const {
    std::string text;
    const auto write = [&text](const Run& run, std::string_view mark) {
        if (!text.empty())
            text += ' ';
        text += mark;
        text += DayText(run.first);
        if (run.last != run.first)
            text += fmt::format("{}{}", kRunSeparator, DayText(run.last));
    };
    for (const Run& run : m_paid)
        write(run, "");
    for (const Run& run : m_movedOnto)
        write(run, std::string_view(&kMovedOntoMark, 1));
    for (const Run& run : m_shownAhead)
        write(run, std::string_view(&kShownAheadMark, 1));
    return text;
}

void ConsumedDays::Save() const {
    Preferences::SetString(kConsumedDaysKey, ToString());
}

} // namespace TQPlugin
