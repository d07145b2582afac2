#include "host/games/GamesRecords.h"

#include <set>
#include <utility>

#include "engine/core/Json.h"

namespace {

/// What a name that was no text reads as.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

/// `isMended`: the group held a name that was no text, which reads with U+FFFD; such an entry is no board or
/// achievement of the game's, and is set aside.
template <class Number>
void ReadGroup(const std::string& group, const Json& values, bool isMended, std::map<std::string, Number>& into,
               std::vector<std::string>& setAside) {
    if (!values.IsObject()) {
        setAside.push_back(group);
        return;
    }
    for (const auto& [key, value] : values.Entries()) {
        if (isMended && key.find(kReplacement) != std::string::npos)
            setAside.push_back(group + '.' + key);
        else if (value.IsInteger() && std::in_range<Number>(value.AsLong()))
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
    std::vector<Json::Flaw> flaws;
    const Json document = Json::ReadWhatItCan(text, flaws);
    if (!document.IsObject())
        throw ContentError("it is not a JSON object");
    RecordsReading reading;
    std::set<std::string, std::less<>> mended;
    for (const Json::Flaw& flaw : flaws)
        flaw.isLeftOut ? reading.setAside.push_back(flaw.key) : void(mended.insert(flaw.key));
    for (const auto& [key, values] : document.Entries()) {
        const bool isMended = mended.contains(key);
        if (key == "bestScores")
            ReadGroup(key, values, isMended, reading.records.bestScores, reading.setAside);
        else if (key == "percentages")
            ReadGroup(key, values, isMended, reading.records.percentages, reading.setAside);
        else if (key == "steps")
            ReadGroup(key, values, isMended, reading.records.steps, reading.setAside);
        else
            reading.setAside.push_back(key);
    }
    return reading;
}

std::string RecordsText(const GamesRecords& records) {
    return WriteJson(RecordOf(records)).Dump(true);
}
