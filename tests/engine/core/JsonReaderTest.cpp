#include <chrono>

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/core/Text.h"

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

/// The same members on one line, as a file that an editor has joined or a program wrote whole: a mark put in after a
/// value or before a key costs at most the member beside it, and whatever the slip, every member that is not read is
/// told, so that it is kept before a save can lose it.
TEST(JsonReader, ASlipOnALineOfManyMembersCostsOnlyTheMemberItTouchesAndEveryLossIsTold) {
    const std::vector<std::pair<std::string, std::string>> members = {
        {"COUNT", "3"}, {"NAME", "\"SNOW FOX\""}, {"FLAG", "true"}, {"LIST", "[1, 2]"}, {"LAST", "-12"}};
    std::string file = "{";
    std::vector<std::size_t> valueEnds;
    for (std::size_t index = 0; index < members.size(); ++index) {
        file += fmt::format("{}\"{}\": {}", index > 0 ? ", " : "", members[index].first, members[index].second);
        valueEnds.push_back(file.size());
    }
    file += "}\n";

    const auto untold = [&](const std::string& text, std::size_t& missing) {
        std::vector<Json::Flaw> flaws;
        Json document;
        try {
            document = Json::ReadWhatItCan(text, flaws);
        } catch (const ContentError&) {
            missing += members.size();
            return std::size_t{0};
        }
        // A slip inside a key reads its member under another name; a key that a slip cut is told as the text holds it.
        const std::size_t renamed = std::ranges::count_if(document.Entries(), [&](const Json::Member& member) {
            return std::ranges::none_of(members, [&](const auto& known) { return known.first == member.first; });
        });
        std::size_t count = 0;
        for (const auto& [key, value] : members) {
            const Json* found = document.Find(key);
            missing += !found;
            count += !found && std::ranges::none_of(flaws, [&](const Json::Flaw& flaw) {
                return !flaw.key.empty() && (Contains(key, flaw.key) || Contains(flaw.key, key));
            });
        }
        return count - std::min(count, renamed);
    };
    std::size_t lostBeyondOne = 0, notTold = 0;
    // In place of the comma after a value, or beside it.
    for (const std::size_t at : valueEnds)
        for (const char mark : std::string_view(";=x)]:\\"))
            for (const std::size_t cut : {0, 1}) {
                std::size_t missing = 0;
                notTold += untold(file.substr(0, at) + mark + file.substr(at + cut), missing);
                lostBeyondOne += missing > 1;
            }
    for (std::size_t at = 1; at + 2 < file.size(); ++at) {
        std::size_t missing = 0;
        notTold += untold(file.substr(0, at) + file.substr(at + 1), missing);
        for (const char mark : std::string_view("\",{}[]:;"))
            notTold += untold(file.substr(0, at) + mark + file.substr(at), missing);
    }
    EXPECT_EQ(std::tuple(lostBeyondOne, notTold), std::tuple(0u, 0u));
}

/// A bracket or a letter typed in place of the opening brace, or before it, touches no member: all are read, and what
/// is more than a bracket is told, so that it is kept.
TEST(JsonReader, ASlipAtTheOpeningBraceCostsNoMember) {
    const struct {
        std::string start;
        bool isTold;
    } slips[] = {
        {"[", false},
        {"(", false},
        {"<", true},
        {"x", true},
        {"x{", true},
        {"[{", false},
        {"{{", false},
        {"\xEF\xBB\xBF\xEF\xBB\xBF{", false},
        {" \xEF\xBB\xBF{", false},
        // What reads as a value in itself, a quote, a figure or a word, is no more than a mark before the brace.
        {"\"", true},
        {"\"{", true},
        {"1{", true},
        {"true", true}};
    std::size_t lost = 0, untold = 0;
    for (const std::string between : {"\n  ", " "})
        for (const auto& [start, isTold] : slips) {
            const std::string text =
                start + between + "\"COUNT\": 3," + between + "\"NAME\": \"SNOW FOX\"" + between + "}\n";
            std::vector<Json::Flaw> flaws;
            try {
                const Json document = Json::ReadWhatItCan(text, flaws);
                lost += !document.Find("COUNT") + !document.Find("NAME");
            } catch (const ContentError&) {
                lost += 2;
            }
            untold += flaws.size() != (isTold ? 1u : 0u);
        }
    EXPECT_EQ(std::tuple(lost, untold), std::tuple(0u, 0u));
}

/// A quote typed into a text, as into a name inside the profile, is read as a quote and told as mended: the text goes
/// on to the quote that its member ends with, on its line, and no member is lost.
TEST(JsonReader, AQuoteTypedIntoATextIsReadAsAQuote) {
    std::size_t lost = 0, wrong = 0, untold = 0;
    for (const std::string between : {"\n  ", " "})
        for (const std::string name : {"SNOW\"FOX", "\"SNOW FOX", "SNOW FOX\"", "SN\"OW \"FOX", "<a>SNOW\"</a>"}) {
            const std::string text = "{" + between + "\"COUNT\": 3," + between + "\"NAME\": \"" + name + "\"," +
                                     between + "\"LAST\": \"end\"" + between + "}\n";
            std::vector<Json::Flaw> flaws;
            const Json document = Json::ReadWhatItCan(text, flaws);
            for (const char* key : {"COUNT", "NAME", "LAST"})
                lost += !document.Find(key);
            wrong += document.Find("NAME") && document["NAME"].AsString() != name;
            untold += flaws.size() != 1 || flaws[0].key != "NAME" || flaws[0].isLeftOut;
        }
    EXPECT_EQ(std::tuple(lost, wrong, untold), std::tuple(0u, 0u, 0u));
}

/// A value taken out whole, as one who means to type another does, leaves the next key where the value was: that key
/// and its member are read as they are, and never as the text of the member before them.
TEST(JsonReader, AValueTakenOutLeavesTheNextMemberItsOwn) {
    std::size_t lost = 0, wrong = 0, untold = 0;
    for (const std::string between : {"\n  ", " "})
        for (const auto& [cut, members] : {std::pair<std::string, std::vector<std::string>>{"COUNT", {"NAME", "LAST"}},
                                           {"NAME", {"COUNT", "LAST"}}}) {
            std::string text = "{";
            for (const auto& [key, value] :
                 {std::pair<std::string, std::string>{"COUNT", "3"}, {"NAME", "\"SNOW FOX\""}, {"LAST", "\"end\""}})
                text += between + "\"" + key + "\":" + (key == cut ? "" : " " + value + (key == "LAST" ? "" : ","));
            text += between + "}\n";
            std::vector<Json::Flaw> flaws;
            const Json document = Json::ReadWhatItCan(text, flaws);
            for (const std::string& key : members)
                lost += !document.Find(key);
            wrong += document.Find(cut) != nullptr;
            wrong += document.Find("NAME") && document["NAME"] != Json("SNOW FOX");
            untold += std::ranges::none_of(flaws, [&](const Json::Flaw& flaw) { return flaw.key == cut; });
        }
    EXPECT_EQ(std::tuple(lost, wrong, untold), std::tuple(0u, 0u, 0u));
}

/// A file joined onto one long line, with a value taken out of every other member: each slip costs its own member, and
/// the line is searched once, not once for each slip, in a time that only such a search comes near.
TEST(JsonReader, ALongLineOfSlipsIsSearchedOnce) {
    constexpr std::size_t kMembers = 100'000;
    std::string text = "{";
    for (std::size_t index = 0; index < kMembers; ++index)
        text += fmt::format("\"TEXT{}\": \"{}\", \"CUT{}\": ", index, std::string(400, 'x'), index);
    text += "}\n";
    std::vector<Json::Flaw> flaws;
    const auto start = std::chrono::steady_clock::now();
    const Json document = Json::ReadWhatItCan(text, flaws);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
    EXPECT_EQ(std::tuple(document.Entries().size(), flaws.size()), std::tuple(kMembers, kMembers));
}

} // namespace
