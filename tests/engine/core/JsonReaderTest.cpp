#include <gtest/gtest.h>

#include "engine/core/Json.h"

namespace {

/// A file as the game writes it, one member a line, with each byte of its members' lines taken out in turn and each
/// mark that a slip of the hand leaves put in before it: whatever the slip, every member on another line is read as it
/// was, and the file is never set aside whole.
TEST(JsonReader, ASlipInAFileOfOneMemberALineCostsAtMostTheMemberOnItsLine) {
    const std::vector<std::pair<std::string, std::string>> members = {
        {"COUNT", "3"},        {"NAME", "\"SNOW FOX\""},  {"FLAG", "true"},  {"RATE", "0.25"},
        {"LIST", "[1, 2, 3]"}, {"TEXT", "\"a, b: {c}\""}, {"EMPTY", "\"\""}, {"LAST", "-12"}};
    std::string file = "{\n";
    std::vector<std::size_t> lineStarts;
    for (std::size_t index = 0; index < members.size(); ++index) {
        lineStarts.push_back(file.size());
        file += fmt::format("  \"{}\": {}{}\n", members[index].first, members[index].second,
                            index + 1 < members.size() ? "," : "");
    }
    lineStarts.push_back(file.size());
    file += "}\n";

    std::size_t lost = 0, wrong = 0, whole = 0;
    for (std::size_t at = lineStarts.front(); at < lineStarts.back(); ++at) {
        std::vector<std::string> slips = {file.substr(0, at) + file.substr(at + 1)};
        for (const char mark : std::string_view("\",{}[]:\\\n"))
            slips.push_back(file.substr(0, at) + mark + file.substr(at));
        for (const std::string& text : slips) {
            std::vector<Json::Flaw> flaws;
            Json document;
            try {
                document = Json::ReadWhatItCan(text, flaws);
            } catch (const ContentError&) {
                ++whole;
                continue;
            }
            for (std::size_t index = 0; index < members.size(); ++index) {
                if (at >= lineStarts[index] && at < lineStarts[index + 1])
                    continue;
                const auto& [key, value] = members[index];
                const Json* found = document.Find(key);
                lost += !found;
                wrong += found && !(*found == Json::Parse(value));
            }
        }
    }
    EXPECT_EQ(std::tuple(lost, wrong, whole), std::tuple(0u, 0u, 0u));
}

} // namespace
