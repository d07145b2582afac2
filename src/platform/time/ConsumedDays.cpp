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
constexpr char kMovedOntoMark = '+';
constexpr char kKeptMark = '~';
constexpr DateTime::Span kDay = std::chrono::days(1);
/// Moving between the time zones furthest apart changes the day by two at most.
constexpr DateTime::Span kMostDaysAheadKept = std::chrono::days(2);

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
    // A visit looks at the calendar several times; the text changes only when a reward is paid or moved.
    static std::string s_text;
    static ConsumedDays s_days;
    std::string text = Preferences::GetString(kConsumedDaysKey);
    if (text != s_text) {
        s_days = Parse(text);
        s_text = std::move(text);
    }
    return s_days;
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
    Insert(m_kept, {first, last});
    Save();
}

bool ConsumedDays::MoveRewardsPaidAhead(DateTime today, std::optional<DateTime> firstDay) {
    const auto firstAhead = std::ranges::upper_bound(m_paid, today, {}, &Run::last);
    if (firstAhead == m_paid.end())
        return false;
    Runs ahead;
    for (auto run = firstAhead; run != m_paid.end(); ++run)
        ahead.push_back({std::max(run->first, today + kDay), run->last});
    ahead = Minus(ahead, m_kept);
    if (ahead.empty())
        return false;

    const Runs collected = Minus(m_paid, m_movedOnto);
    DateTime from = today;
    if (const auto after = std::ranges::upper_bound(collected, today, {}, &Run::first); after != collected.begin())
        from = std::min(std::prev(after)->last, today) + kDay;
    // Nor before the earliest day paid: a clock set back before it has no day of the player's to move onto.
    from = std::max(from, m_paid.front().first + kDay);
    if (firstDay)
        from = std::max(from, *firstDay + kDay);
    const Runs free = from <= today ? Minus({{from, today}}, m_paid) : Runs{};

    // Days paid up to two days after today may be a change of time zone; and more rewards ahead than free days up to
    // today tell of a clock set back over days collected, or walked through more days than have passed. Those days keep
    // their rewards as well, and the free days are taken, since the clock was wrong one way or the other.
    const auto daysIn = [](const Runs& runs) {
        std::int64_t days = 0;
        for (const Run& run : runs)
            days += DaysFrom(run.first, run.last) + 1;
        return days;
    };
    const Runs upToTheLast = {{today + kDay, ahead.back().last}};
    const std::int64_t paidAhead = daysIn(upToTheLast) - daysIn(Minus(upToTheLast, m_paid));
    const DateTime lastKept =
        paidAhead <= daysIn(free) ? today + kMostDaysAheadKept : DateTime(DateTime::kLastYear, 12, 31);
    // A collection that kept its day at an earlier look, between today and a day ahead, tells that today's clock may
    // be the one set back: that day may be a collection of the right clock, which must never pay again. It keeps its
    // day as well.
    const auto keptAhead = std::ranges::upper_bound(m_kept, today, {}, &Run::last);
    const DateTime lastReleased =
        keptAhead != m_kept.end() ? std::max(keptAhead->first, today + kDay) : DateTime(DateTime::kLastYear, 12, 31);

    // The earliest rewards ahead onto the earliest free days, a stretch at a time.
    Runs onto;
    Runs released;
    Runs kept;
    auto to = free.begin();
    auto of = ahead.begin();
    DateTime toFirst = to != free.end() ? to->first : today;
    DateTime ofFirst = of->first;
    while (to != free.end() && of != ahead.end()) {
        const std::int64_t days = std::min(DaysFrom(toFirst, to->last), DaysFrom(ofFirst, of->last)) + 1;
        const std::chrono::days span(days - 1);
        onto.push_back({toFirst, toFirst + span});
        // A stretch ahead holds no kept day, so it lies wholly before the first of them or after it.
        if (ofFirst > lastReleased)
            kept.push_back({ofFirst, ofFirst + span});
        else if (ofFirst <= lastKept)
            kept.push_back({ofFirst, std::min(ofFirst + span, lastKept)});
        if (ofFirst <= lastReleased && ofFirst + span > lastKept)
            released.push_back({std::max(ofFirst, lastKept + kDay), ofFirst + span});
        toFirst = toFirst + span + kDay;
        ofFirst = ofFirst + span + kDay;
        if (toFirst > to->last && ++to != free.end())
            toFirst = to->first;
        if (ofFirst > of->last && ++of != ahead.end())
            ofFirst = of->first;
    }
    // More rewards than days up to today: the clock was walked, and each keeps the day it showed.
    if (of != ahead.end()) {
        kept.push_back({ofFirst, of->last});
        kept.insert(kept.end(), std::next(of), ahead.end());
    }
    m_paid = Union(Minus(m_paid, released), onto);
    m_movedOnto = Union(Minus(m_movedOnto, released), onto);
    m_kept = Union(m_kept, kept);
    Save();
    return true;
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

ConsumedDays::Runs ConsumedDays::Union(const Runs& runs, const Runs& more) {
    Runs all;
    all.reserve(runs.size() + more.size());
    std::ranges::merge(runs, more, std::back_inserter(all), {}, &Run::first, &Run::first);
    return Joined(std::move(all));
}

ConsumedDays::Runs ConsumedDays::Joined(Runs runs) {
    Runs joined;
    for (const Run& run : runs) {
        if (!joined.empty() && run.first <= joined.back().last + kDay)
            joined.back().last = std::max(joined.back().last, run.last);
        else
            joined.push_back(run);
    }
    return joined;
}

ConsumedDays ConsumedDays::Parse(const std::string& text) {
    ConsumedDays days;
    for (std::string_view item : Split(text, ' ')) {
        Runs* runs = &days.m_paid;
        if (!item.empty() && (item.front() == kMovedOntoMark || item.front() == kKeptMark)) {
            runs = item.front() == kMovedOntoMark ? &days.m_movedOnto : &days.m_kept;
            item.remove_prefix(1);
        }
        const std::size_t separator = item.find(kRunSeparator);
        const std::optional<DateTime> first = ParseDay(item.substr(0, separator));
        const std::optional<DateTime> last =
            separator == std::string_view::npos ? first : ParseDay(item.substr(separator + kRunSeparator.size()));
        if (first && last && *first <= *last)
            runs->push_back({*first, *last});
    }
    const auto sorted = [](Runs runs) {
        std::ranges::sort(runs, {}, &Run::first);
        return Joined(std::move(runs));
    };
    // A hand may have marked days that it did not write as paid: they count as paid too.
    days.m_movedOnto = sorted(std::move(days.m_movedOnto));
    days.m_kept = sorted(std::move(days.m_kept));
    days.m_paid = Union(Union(sorted(std::move(days.m_paid)), days.m_movedOnto), days.m_kept);
    return days;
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
    for (const Run& run : m_kept)
        write(run, std::string_view(&kKeptMark, 1));
    return text;
}

void ConsumedDays::Save() const {
    Preferences::SetString(kConsumedDaysKey, ToString());
}

} // namespace TQPlugin
