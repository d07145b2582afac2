#include "platform/time/ConsumedDays.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Preferences.h"
#include "engine/core/Text.h"
#include "platform/time/TQTime.h"

namespace TQPlugin {
namespace {

constexpr std::string_view kConsumedDaysKey = "CONSUMED_DAYS";
constexpr std::string_view kRunSeparator = "..";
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

ConsumedDays ConsumedDays::Load(std::vector<DateTime> alsoConsumed) {
    ConsumedDays days;
    days.m_runs = Parse(Preferences::GetString(kConsumedDaysKey));
    for (const DateTime day : alsoConsumed) {
        if (day != TQTime::INVALID_TIME)
            days.m_goneBy.push_back(day.Date());
    }
    for (const DateTime day : days.m_goneBy)
        days.Insert(day);
    return days;
}

void ConsumedDays::Delete() {
    Preferences::Remove(kConsumedDaysKey);
}

bool ConsumedDays::Contains(DateTime day) const {
    return std::ranges::any_of(m_runs, [day](const Run& run) { return run.first <= day && day <= run.last; });
}

void ConsumedDays::Add(DateTime day) {
    m_goneBy.push_back(day);
    Insert(day);
    Preferences::SetString(kConsumedDaysKey, ToString());
}

std::vector<ConsumedDays::Run> ConsumedDays::Parse(const std::string& text) {
    // Whatever a hand made of the text: runs that are no days are left out, the rest put in order and joined.
    std::vector<Run> runs;
    for (const std::string& item : Split(text, ' ')) {
        const std::size_t separator = item.find(kRunSeparator);
        const std::string_view firstText = std::string_view(item).substr(0, separator);
        const std::optional<DateTime> first = ParseDay(firstText);
        const std::optional<DateTime> last =
            separator == std::string::npos ? first : ParseDay(item.substr(separator + kRunSeparator.size()));
        if (first && last && *first <= *last)
            runs.push_back({*first, *last});
    }
    std::ranges::sort(runs, {}, &Run::first);
    std::vector<Run> joined;
    for (const Run& run : runs) {
        if (!joined.empty() && run.first <= joined.back().last + kDay)
            joined.back().last = std::max(joined.back().last, run.last);
        else
            joined.push_back(run);
    }
    // Only a hand makes a text of far more runs than are kept. Joining them one by one would take a time that grows
    // with the square of their number, so the earliest ones are joined at once, which adds days and forgets none.
    if (joined.size() > 2 * kMostRuns) {
        const auto excess = static_cast<std::ptrdiff_t>(joined.size() - 2 * kMostRuns);
        joined.front().last = joined[static_cast<std::size_t>(excess)].last;
        joined.erase(joined.begin() + 1, joined.begin() + excess + 1);
    }
    return joined;
}

void ConsumedDays::Insert(DateTime day) {
    const auto run = std::ranges::find_if(m_runs, [day](const Run& each) { return day <= each.last + kDay; });
    if (run == m_runs.end() || day + kDay < run->first) {
        m_runs.insert(run, {day, day});
    } else {
        run->first = std::min(run->first, day);
        run->last = std::max(run->last, day);
        if (const auto next = run + 1; next != m_runs.end() && next->first <= run->last + kDay) {
            run->last = next->last;
            m_runs.erase(next);
        }
    }
    while (m_runs.size() > kMostRuns)
        JoinAcrossShortestGap();
}

void ConsumedDays::JoinAcrossShortestGap() {
    const auto isGoneBy = [this](const Run& run) {
        return std::ranges::any_of(m_goneBy, [&run](DateTime day) { return run.first <= day && day <= run.last; });
    };
    const auto cost = [&](auto run) {
        const bool mayHoldToday = isGoneBy(*run) || isGoneBy(*(run + 1));
        return mayHoldToday ? DateTime::Span::max() : (run + 1)->first - run->last;
    };
    const auto end = m_runs.begin() + static_cast<std::ptrdiff_t>(m_runs.size() / 2);
    auto cheapest = m_runs.begin();
    for (auto run = cheapest + 1; run < end; ++run) {
        if (cost(run) < cost(cheapest))
            cheapest = run;
    }
    cheapest->last = (cheapest + 1)->last;
    m_runs.erase(cheapest + 1);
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

} // namespace TQPlugin
