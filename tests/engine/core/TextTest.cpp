/*
 * Checks the engine's text helpers: UTF-8 conversion, letter case, number parsing, placeholder
 * substitution, localized lookup and GUID text. Cases share the EngineTest fixture, and the
 * localization case writes its own language files before selecting a language.
 */
#include "engine/core/Text.h"
#include "engine/core/Guid.h"
#include "engine/core/Localization.h"
#include "support/EngineTest.h"

namespace {

using Texts = EngineTest;

TEST_F(Texts, Utf8SurvivesARoundTripAndBrokenBytesAreReplaced) {
    EXPECT_EQ(DecodeUtf8("aЖ눈🏂"), U"aЖ눈🏂");
    EXPECT_EQ(EncodeUtf8(U"aЖ눈🏂"), "aЖ눈🏂");
    // Each broken sequence yields one U+FFFD: the overlong pair C0 80, then EB 88, a three-byte
    // character cut short.
    EXPECT_EQ(DecodeUtf8("\xC0\x80x\xEB\x88"), U"\uFFFDx\uFFFD");
    // ß expands to SS, so the result can have more letters than the input; it could not round-trip
    // in the alphabets below.
    EXPECT_EQ(ToUpper("Größe ёлка œ 눈"), "GRÖSSE ЁЛКА Œ 눈");
}

TEST_F(Texts, EveryLetterOfTheLanguagesHasItsCapital) {
    const struct {
        const char* small;
        const char* capital;
    } alphabets[] = {
        {"abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
        {"àâæçéèêëîïôœùûüÿ", "ÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸ"},
        {"äöü", "ÄÖÜ"},
        {"áéíñóúü", "ÁÉÍÑÓÚÜ"},
        {"àèéìíîòóùú", "ÀÈÉÌÍÎÒÓÙÚ"},
        {"абвгдеёжзийклмнопрстуфхцчшщъыьэюя", "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"},
        {"áâãàçéêíóôõú", "ÁÂÃÀÇÉÊÍÓÔÕÚ"},
        {"눈雪ゆきユキ¿¡ºª", "눈雪ゆきユキ¿¡ºª"},
    };
    for (const auto& [small, capital] : alphabets) {
        EXPECT_EQ(ToUpper(small), capital);
        EXPECT_EQ(ToLower(capital), small);
    }
}

TEST_F(Texts, NumbersMustBeWhole) {
    EXPECT_EQ(ParseFloat(" +1.5 "), 1.5f);
    // The last value has the right form but exceeds a 32-bit int.
    for (const char* text : {"", "1,5", "12x", "+-1", "99999999999"})
        EXPECT_EQ(ParseInt(text), std::nullopt) << text;
}

TEST_F(Texts, SubstitutedValuesAreNotSubstitutedAgain) {
    // {0} inserts the text "{1}", which must stay literal; {2} has no argument and remains.
    EXPECT_EQ(Substitute("{1}{0}{2}{", {"{1}", "b"}), "b{1}{2}{");
}

TEST_F(Texts, ALanguageFallsBackToEnglishAndGroupsItsOwnWay) {
    WriteContent("Languages/en/Test.json", R"({"test_yes": "Yes", "test_no": "No"})");
    WriteContent("Languages/de/Test.json", R"({"test_yes": "Ja"})");
    EXPECT_EQ(Localization::Grouped(-123456), "-123,456");

    // Upper-case "DE" must still find the "de" folder.
    Localization::SetLanguage("DE");
    EXPECT_EQ(Localization::Text("test_yes"), "Ja");
    EXPECT_EQ(Localization::Text("test_no"), "No");
    // A key absent from both languages comes back as itself.
    EXPECT_EQ(Localization::Text("test_absent"), "test_absent");
    EXPECT_EQ(Localization::Grouped(1234567), "1.234.567");
}

TEST_F(Texts, GuidsAreDistinctAndReadBack) {
    const Guid guid = Guid::New();
    EXPECT_NE(guid, Guid::New());
    EXPECT_EQ(Guid::Parse(guid.ToString()), guid);
    // The length is right at 32 digits, but the final g is not hexadecimal.
    EXPECT_EQ(Guid::Parse("0123456789abcdef0123456789abcdeg"), std::nullopt);
}

} // namespace
