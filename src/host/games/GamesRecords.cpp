#include "host/games/GamesRecords.h"

#include <set>
#include <utility>

#include "engine/core/Json.h"
#include "engine/core/Text.h"

namespace {

/// `mended`: the entries that the file held wrongly but that could be read, such as a name with half of a surrogate
/// pair, which is no board or achievement of the game's; they are set aside.
template <class Number>
void ReadGroup(const std::string& group, const Json& values, const std::set<std::string, std::less<>>& mended,
               std::map<std::string, Number>& into, std::vector<std::string>& setAside) {
    if (!values.IsObject()) {
        setAside.push_back(group);
        return;
    }
    for (const auto& [key, value] : values.Entries()) {
        if (mended.contains(group + '/' + key))
            setAside.push_back(group + '/' + key);
        else if (value.IsInteger() && std::in_range<Number>(value.AsLong()))
            into[key] = static_cast<Number>(value.AsLong());
        else
            setAside.push_back(group + '/' + key);
    }
}

} // namespace

void GamesRecords::Describe(TypeBuilder<GamesRecords>& type) {
    type.Name("Host.GamesRecords");
    type.Field("bestScores", &GamesRecords::bestScores);
    type.Field("percentages", &GamesRecords::percentages);
    type.Field("steps", &GamesRecords::steps);
}

RecordsReading ReadRecords(std::string_view text) {
    std::vector<Json::Flaw> flaws;
    // Each record costs only itself: flaws are charged to the entries of the groups.
    const Json document = Json::ReadWhatItCan(text, flaws, 2);
    if (!document.IsObject())
        throw ContentError("it is not a JSON object");
    RecordsReading reading;
    std::set<std::string, std::less<>> mended;
    // A group or a record given twice is read as the later one, and the earlier is told as lost.
    for (const Json::Flaw& flaw : flaws)
        flaw.isLeftOut || flaw.isRepeated || !Contains(flaw.key, "/") ? reading.setAside.push_back(flaw.key)
                                                                      : void(mended.insert(flaw.key));
    for (const auto& [key, values] : document.Entries()) {
        if (key == "bestScores")
            ReadGroup(key, values, mended, reading.records.bestScores, reading.setAside);
        else if (key == "percentages")
            ReadGroup(key, values, mended, reading.records.percentages, reading.setAside);
        else if (key == "steps")
            ReadGroup(key, values, mended, reading.records.steps, reading.setAside);
        else
            reading.setAside.push_back(key);
    }
    return reading;
}

std::string RecordsText(const GamesRecords& records) {
    return WriteJson(RecordOf(records)).Dump(true);
}
