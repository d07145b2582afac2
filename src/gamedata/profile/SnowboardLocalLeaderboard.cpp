#include "gamedata/profile/SnowboardLocalLeaderboard.h"

#include <algorithm>
#include <fmt/core.h>
#include <limits>
#include <optional>
#include <span>

#include "common/DateTime.h"
#include "common/TQDebug.h"
#include "engine/core/Preferences.h"
#include "engine/core/Text.h"
#include "gamedata/SnowboardConst.h"

namespace TQ_SnowboardGame::SnowboardLocalLeaderboard {
namespace {

using SnowboardConst::KEY_LOCAL_SCORE_COUNTER;

constexpr std::size_t kFakeRowCount = 15;

std::string TodayMonthFirst() {
    const DateTime now = DateTime::Now();
    return fmt::format("{}/{}/{}", now.Month(), now.Day(), now.Year());
}

/// A counter, and numbered entries whose keys begin with the counter's.
struct ScoreTable {
    std::string counterKey;
    bool hasRider = true;

    std::string Key(std::int64_t index, std::string_view field) const {
        return fmt::format("{}_{}{}", counterKey, index, field);
    }

    bool HasEntry(int index) const {
        return std::ranges::any_of(Fields(),
                                   [&](std::string_view field) { return Preferences::Has(Key(index, field)); });
    }

    std::span<const std::string_view> Fields() const {
        static constexpr std::string_view kFields[] = {"NAME", "SCORE", "DATE", "CHARNAME"};
        return std::span(kFields).first(hasRider ? 4 : 3);
    }

    /// The index of the next entry: the counter's while nothing is kept there, else the one after the last entry, so
    /// that no entry is written over. A counter that a file edited by hand left missing, below nought or no whole
    /// number is not used. Where no counter could follow the index, the first free one from nought is taken.
    int NextIndex() const {
        constexpr int kMost = std::numeric_limits<int>::max();
        if (const int counter = Preferences::GetInt(counterKey, -1);
            counter >= 0 && counter < kMost && !HasEntry(counter))
            return counter;
        const std::vector<std::int64_t> entries = StoredEntries();
        if (entries.empty() || entries.back() < kMost - 1)
            return entries.empty() ? 0 : static_cast<int>(std::max<std::int64_t>(0, entries.back() + 1));
        int free = 0;
        for (auto entry = std::ranges::lower_bound(entries, 0); entry != entries.end() && *entry == free; ++entry)
            ++free;
        return free;
    }

    /// Gives the new entry's index.
    int Append(std::string_view name, std::int64_t score, std::string_view date, std::string_view charName) const {
        const int index = NextIndex();
        Preferences::SetString(Key(index, "NAME"), name);
        SetLong(Key(index, "SCORE"), score);
        Preferences::SetString(Key(index, "DATE"), date);
        if (hasRider)
            Preferences::SetString(Key(index, "CHARNAME"), charName);
        Preferences::SetInt(counterKey, index + 1);
        return index;
    }

    /// The entries that hold any field, in order, whatever the counter says, and at any index that a file edited by
    /// hand may give them.
    std::vector<std::int64_t> StoredEntries() const {
        const std::string prefix = counterKey + "_";
        const std::span<const std::string_view> fields = Fields();
        std::vector<std::int64_t> entries;
        for (const std::string& key : Preferences::KeysStartingWith(prefix)) {
            const std::string_view rest = std::string_view(key).substr(prefix.size());
            const std::size_t digits = rest.starts_with('-') ? 1 : 0;
            const std::string_view field =
                rest.substr(std::min(rest.find_first_not_of("0123456789", digits), rest.size()));
            const std::optional<std::int64_t> index = ParseLong(rest.substr(0, rest.size() - field.size()));
            // Another track's id may begin with this one's, and "_01NAME" is not how entry 1 is written.
            if (index && std::ranges::find(fields, field) != fields.end() && Key(*index, field) == key)
                entries.push_back(*index);
        }
        std::ranges::sort(entries);
        entries.erase(std::ranges::unique(entries).begin(), entries.end());
        return entries;
    }

    std::vector<RecordTemplate> Read() const {
        std::vector<RecordTemplate> records;
        for (const std::int64_t index : StoredEntries()) {
            records.push_back(
                {.name = Preferences::GetString(Key(index, "NAME"), "EMPTY"),
                 .score = GetLong(Key(index, "SCORE"), 0),
                 .date = Preferences::GetString(Key(index, "DATE"), "0/0/0"),
                 .char_name = hasRider ? Preferences::GetString(Key(index, "CHARNAME"), "VEVUDIRA") : ""});
        }
        std::ranges::stable_sort(records, RecordListSorter());
        return records;
    }
};

ScoreTable TrackTable(std::string_view levelID) {
    return {fmt::format("SCORE_{}_{}", KEY_LOCAL_SCORE_COUNTER, levelID)};
}
ScoreTable ComboTable() {
    return {fmt::format("COMBO_{}", KEY_LOCAL_SCORE_COUNTER)};
}
ScoreTable CareerTable() {
    return {.counterKey = fmt::format("CAREER_{}", KEY_LOCAL_SCORE_COUNTER), .hasRider = false};
}

} // namespace

void SaveLocalScore(std::string_view name, std::string_view levelID, std::int64_t totalScore,
                    std::string_view charName) {
    const std::string date = DateTime::Now().ToShortDateString();
    const int index = TrackTable(levelID).Append(name, totalScore, date, charName);
    TQDebug::Log(fmt::format("Index: {} name: {} level: {} score: {}", index, name, levelID, totalScore));
}

void SaveLocalCombo(std::string_view name, std::int64_t totalScore, std::string_view charName) {
    ComboTable().Append(name, totalScore, TodayMonthFirst(), charName);
}

void SaveLocalCareerScore(std::string_view name, std::int64_t totalScore) {
    CareerTable().Append(name, totalScore, TodayMonthFirst(), {});
}

std::vector<RecordTemplate> GetLocalScore(std::string_view levelID) {
    return TrackTable(levelID).Read();
}

std::vector<RecordTemplate> GetLocalCombo() {
    return ComboTable().Read();
}

std::vector<RecordTemplate> GetLocalCareer() {
    return CareerTable().Read();
}

std::vector<RecordTemplate> GetFakeScore(std::string_view /*levelID*/) {
    const RecordTemplate widest{.name = std::string(SnowboardConst::MAX_PLAYER_NAME_LENGTH, 'W'),
                                .score = SnowboardConst::MAX_CAREER_POINTS,
                                .date = "12/12/12",
                                .char_name = "Jim"};
    return std::vector(kFakeRowCount, widest);
}

std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) {
    std::int64_t number = defaultValue;
    // A value of another kind is set aside by the store; a text that is no whole number is set aside here.
    Preferences::ReadText(key, [&number](const std::string& text) -> std::vector<Preferences::SetAside> {
        if (const std::optional<std::int64_t> whole = ParseLong(text)) {
            number = *whole;
            return {};
        }
        return {{.why = fmt::format("is \"{:.60}\", which is no whole number", text)}};
    });
    return number;
}

void SetLong(std::string_view key, std::int64_t value) {
    Preferences::SetString(key, std::to_string(value));
}

} // namespace TQ_SnowboardGame::SnowboardLocalLeaderboard
