/*
 * Checks a JSON dialect that adds tuples such as (v3,1,2,3) for vectors and other engine values.
 * Values are encoded and decoded through TQMiniJSON and compared with exact text. The later tests
 * feed in sloppy, broken and damaged input to fix what is forgiven, what makes the decode fail and
 * what throws.
 */
#include "framework/notation/JsonNotation.h"
#include "framework/notation/TQMiniJSON.h"
#include "support/EngineTest.h"
#include "support/MangledTexts.h"

namespace {

using namespace TQ_GameplayFramework;

using Notation = EngineTest;

// The quaternion's first argument, 4, is written last in the text.
const Table kSample{{"p", Vector3(1.0f, 2.5f, -3.0f)},
                    {"list", TableList{Vector2(0.1f, 2.0f), Quaternion(4.0f, 1.0f, 2.0f, 3.0f), true, TableValue()}},
                    {"text", std::string("a\"\\\n/")},
                    {"n", 1e21}};
const std::string kSampleText =
    R"({"p":(v3,1,2.5,-3), "list":[(v2,0.1,2), (q,1,2,3,4), true, null], "text":"a\"\\\n/", "n":1E+21})";

TEST_F(Notation, WritesTuplesAndReadsThemBack) {
    EXPECT_EQ(TQMiniJSON::jsonEncode(kSample), kSampleText);
    const TableValue read = TQMiniJSON::jsonDecode(kSampleText);
    EXPECT_TRUE(TQMiniJSON::lastDecodeSuccessful());
    ASSERT_TRUE(read.As<Table>());
    EXPECT_TRUE(*read.As<Table>() == kSample);

    EXPECT_EQ(TQMiniJSON::jsonEncode(TableList{0.1f, EnumValue{2}, std::string("é\U0001F3C2")}),
              R"([0.100000001490116, (e,2), "\u00e9\ud83c\udfc2"])");
    EXPECT_THROW(TQMiniJSON::jsonEncode(EnumValue{40000}), JsonNotation::FormatError);
}

TEST_F(Notation, ReadsLoosely) {
    // Pairs a text with what it becomes after decoding and encoding. Missing or extra commas and
    // trailing junk are forgiven, the last of two equal keys wins, and a tuple of unknown kind
    // turns into null.
    const std::pair<const char*, const char*> rewritten[] = {
        {R"({"a":1 "b":2,"a":3,} junk)", R"({"a":3, "b":2})"},
        {"[(E,7) (sl,5000000000),(huh,1),]", "[7, 5000000000, null]"},
        {"[(v2,(1,2)]", "[(v2,1,2)]"},
        {R"("\u00e9\q")", R"("&#x00e9;")"},
    };
    for (const auto& [text, tidy] : rewritten) {
        EXPECT_EQ(TQMiniJSON::jsonEncode(TQMiniJSON::jsonDecode(text)), tidy);
        EXPECT_TRUE(TQMiniJSON::lastDecodeSuccessful()) << text;
    }
}

TEST_F(Notation, BrokenContainersFailTheWholeDecode) {
    // The half million open brackets must end in a failed decode and not exhaust the stack.
    for (const std::string& text :
         std::vector<std::string>{"", R"([{"a" 1}])", R"([["x)", "[1e]", "{a:1}", Repeated("[", 500'000)}) {
        EXPECT_TRUE(TQMiniJSON::jsonDecode(text).IsNone());
        EXPECT_FALSE(TQMiniJSON::lastDecodeSuccessful()) << text.substr(0, 20);
    }

    TQMiniJSON::jsonDecode("[1, 2, 3, oops, 5, 6, 7, 8, 9, 10]");
    // The "o" of "oops" has index 10. The snippet runs from index 5 to 25.
    EXPECT_EQ(TQMiniJSON::getLastErrorIndex(), 10);
    EXPECT_EQ(TQMiniJSON::getLastErrorSnippet(), ", 3, oops, 5, 6, 7, 8");
    EXPECT_TRUE(WasLogged("noTokeno"));

    // A malformed tuple throws, unlike the broken containers above, which give back nothing.
    for (const char* tuple : {"(v3,1,2)", "(v2,1,x)", "(v2,1,2"})
        EXPECT_THROW(TQMiniJSON::jsonDecode(tuple), JsonNotation::FormatError) << tuple;
}

TEST_F(Notation, DamagedTextEndsInAnErrorNeverACrash) {
    for (const std::string& text : MangledTexts(kSampleText)) {
        try {
            const bool decoded = !JsonNotation::Decode(text).errorIndex;
            // Damaged text may happen to be valid still, so success counts as wrong only for a
            // proper beginning of the sample. A FormatError is an accepted end; another exception
            // fails the test.
            EXPECT_FALSE(decoded && kSampleText.starts_with(text) && text != kSampleText) << "a cut-off text: " << text;
        } catch (const JsonNotation::FormatError&) {
        }
    }
}

} // namespace
