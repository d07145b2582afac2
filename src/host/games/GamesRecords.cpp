#include "host/games/GamesRecords.h"

#include "engine/core/Json.h"

#include <utility>

#include "engine/core/Json.h"

namespace {

template <class Number>
void ReadGroup(const std::string& group, const Json& values, std::map<std::string, Number>& into,
               std::vector<std::string>& setAside) {
    if (!values.IsObject()) {
        setAside.push_back(group);
        return;
    }
    for (const auto& [key, value] : values.Entries()) {
        if (value.IsInteger() && std::in_range<Number>(value.AsLong()))
            into[key] = static_cast<Number>(value.AsLong());
        else
            setAside.push_back(group + '.' + key);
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
    const Json document = Json::Parse(text);
    if (!document.IsObject())
        throw ContentError("it is not a JSON object");
    RecordsReading reading;
    for (const auto& [key, values] : document.Entries()) {
        if (key == "bestScores")
            ReadGroup(key, values, reading.records.bestScores, reading.setAside);
        else if (key == "percentages")
            ReadGroup(key, values, reading.records.percentages, reading.setAside);
        else if (key == "steps")
            ReadGroup(key, values, reading.records.steps, reading.setAside);
        else
            reading.setAside.push_back(key);
    }
    return reading;
}

std::string RecordsText(const GamesRecords& records) {
    return WriteJson(RecordOf(records)).Dump(true);
}
