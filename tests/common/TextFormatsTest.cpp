/*
 * Feeds short literal texts to the XML, JSON and CSV readers and pins down what comes back, quirks
 * included. One XML text serves both the path queries at the start and the damaged inputs at the
 * end, so a change to it affects both tests.
 */
#include "common/formats/JSON.h"
#include "common/formats/TQCSVDictionary.h"
#include "common/formats/TQCSVParser.h"
#include "common/formats/XMLParser.h"
#include "support/EngineTest.h"
#include "support/MangledTexts.h"

namespace {

using LightXML::XMLNode;
using LightXML::XMLParser;
using testing::ElementsAre;
using testing::Pointee;
using TQPlugin::TQUtilities::TQCSVParser;

using TextFormats = EngineTest;

// The ">" inside a quoted value, and the tags inside the comment and the CDATA section, must not
// be taken for markup.
const std::string kVersions = R"(<?xml version="1.0"?><!-- <no/> --><versions><platform id="android" beta>)"
                              R"(<version id="1>2" /><version id = "3"/>a &amp; <![CDATA[<b>]]></platform></versions>)";

TEST_F(TextFormats, XmlAnswersPaths) {
    const XMLNode root = XMLParser::Parse(kVersions);
    // A path alternates element name and index, then ends in an attribute, _name or _text. An
    // attribute without a value answers with empty text, and entities stay undecoded while CDATA
    // loses its wrapper.
    const std::pair<const char*, const char*> answers[] = {
        {"versions>0>_name", "versions"},
        {"versions>0>platform>0>@id", "android"},
        {"versions>0>platform>0>@beta", ""},
        {"versions>0>platform>0>version>0>@id", "1>2"},
        {"versions>0>platform>0>_text", "a &amp; <b>"},
    };
    for (const auto& [path, answer] : answers)
        EXPECT_THAT(root.GetValue(path), Pointee(std::string(answer))) << path;
    // Without a final index the path selects all elements of that name.
    EXPECT_THAT(root.GetNodeList("versions>0>platform>0>version"), Pointee(testing::SizeIs(2)));

    EXPECT_FALSE(root.GetNode("versions>1"));
    EXPECT_FALSE(root.GetValue("versions>0>@missing>0"));
    EXPECT_TRUE(WasLogged("xml path search truncated. Wanted: versions>0>@missing>0 got: >versions>0>@missing"));
}

TEST_F(TextFormats, XmlIgnoresAStrayClosingTagAndKeepsABareEmptyElementOpen) {
    // With no space before the slash, the name is read as "a/" and the element stays open, so b
    // becomes its child.
    EXPECT_TRUE(XMLParser::Parse("</x></y><a/><b></b>").GetNode("a/>0>b>0"));
}

TEST_F(TextFormats, JsonKeepsScalarsAsRawText) {
    // The stray "]" is skipped and the members after it are still read.
    const JSON::Table table = JSON::ParseJSON(R"({"a":"1,2",]"n": 5,"b":["x",{"c":true}]})");
    EXPECT_EQ(table.at("a").text, "1,2");
    EXPECT_EQ(table.at("n").text, " 5");
    EXPECT_EQ(table.at("b").list.at(0).text, "x");
    EXPECT_EQ(table.at("b").list.at(1).table.at("c").text, "true");
    // An empty object gives one entry rather than none, so a table's size does not show that the
    // object was empty.
    EXPECT_THAT(JSON::ParseJSON("{}"), ElementsAre(testing::Key("")));
}

TEST_F(TextFormats, CsvColumnsKeepShortRowsAndAOneCharacterLastLine) {
    // Must come before the load below, because the parsed table outlives the call that fills it.
    EXPECT_FALSE(TQCSVParser::GetCSVColumn(0));
    EXPECT_THAT(TakeErrors(), ElementsAre("IsCSVLoaded not loaded"));

    WriteContent("table.csv", "title\nkey,value\na,b\r\n\"c\nc\",d\ne");
    Component& host = Scenes::Create("Host").AddComponent<Component>();
    host.StartRoutine(TQCSVParser::ParseCSVFile("table.csv"));
    host.StartRoutine(TQCSVParser::ParseCSVFile("missing.csv"));
    // The first two lines are not data, a quoted line break does not end its row, and the failed
    // second load leaves the first table in place.
    EXPECT_THAT(TQCSVParser::GetCSVColumn(0).value(), ElementsAre("a", "\"c\nc\"", "e"));
    EXPECT_THAT(TQCSVParser::GetCSVColumn(1).value(), ElementsAre("b", "d", ""));
}

TEST_F(TextFormats, DictionaryPairsWords) {
    // The empty quoted field is not counted as a word, or "b c" would become a value instead of a
    // key. The later "a" replaces 0 with 1.
    const TQCSVDictionary dictionary("a,0\r\n\"\",\"b c\",\"2,3\",a,1,alone");
    EXPECT_EQ(dictionary.Get("a"), "1");
    EXPECT_EQ(dictionary.Get("b c"), "2,3");
    EXPECT_EQ(dictionary.Get("alone"), "");
    EXPECT_THAT(TakeErrors(), ElementsAre("Missing key from TQCSVDictionary:alone"));
}

TEST_F(TextFormats, ReadersSurviveDamagedAndEndlesslyNestedText) {
    std::vector<std::string> texts = MangledTexts(kVersions + R"({"a":["x",{"c":1}],"d":{}})");
    // Half a million unclosed levels would exhaust the stack of a reader that recursed for each
    // one.
    texts.insert(texts.end(), {Repeated("<a>", 500'000), Repeated("[", 500'000), Repeated("{a:", 500'000)});
    for (const std::string& text : texts) {
        EXPECT_TRUE(XMLParser::Parse(text).GetValue("_text"));
        // From here on, returning at all is the test; the results are ignored.
        JSON::ParseJSON(text);
        TQCSVDictionary{text};
        TQCSVParser::GetCVSLines(text);
    }
}

} // namespace
