/*
 * Checks how texts are wrapped, cut, aligned, translated and validated, from plain functions up to
 * labels in a scene. The fitting test needs no engine and uses a measure of one unit per letter;
 * the others run on UITest. Language, content files, preferences and time scale are shared by the
 * whole engine, so a test sets what it needs before reading a label.
 */
#include "engine/core/Text.h"
#include "UITest.h"
#include "engine/core/Localization.h"
#include "engine/gui/GuiText.h"
#include "ui/PreferencesExt.h"
#include "ui/Utils.h"
#include "ui/text/EN_LANG.h"
#include "ui/text/TQTextController.h"
#include "ui/text/TextFitting.h"
#include "ui/text/UILabelDataBinding.h"
#include "ui/text/UILanguage.h"

using namespace TQ_SnowboardGame::UI;
using testing::ElementsAre;

namespace {

// Counts code points, not bytes: "абвгд" takes ten bytes of UTF-8 but measures 5. Widths in the
// table can therefore be read as numbers of letters.
float OneUnitEach(std::string_view text) {
    return static_cast<float>(DecodeUtf8(text).size());
}

// "ab cde" would be 6 wide, so "ab cde f" breaks after "ab" and leaves "cde f" at exactly 5. The
// 11 Cyrillic letters split 5, 4, 2 and not 5, 5, 1, which would strand the last one. Colour tags
// take no width, "abcd !" stays whole although it is 6 wide, and the dots that CutEnd adds come on
// top of the five letters kept.
TEST(TextFitting, WrapsAndCutsToFiveLetters) {
    const struct {
        // The type is taken from WrapWords, so CutBeginning and CutEnd can stand in the same table
        // while all three share one signature.
        decltype(&WrapWords) fit;
        const char* source;
        const char* fitted;
    } cases[] = {
        {WrapWords, "ab cd", "ab cd"},
        {WrapWords, "ab cde f", "ab\ncde f"},
        {WrapWords, "абвгдежзийк", "абвгд\nежзи\nйк"},
        {WrapWords, "a\nb", "a\nb"},
        {WrapWords, "<color=red>ab</color> cd", "<color=red>ab</color> cd"},
        // Lines break as the labels' own do, by the rules of each script.
        {WrapWords, "雪の上を走る。", "雪の上を\n走る。"},
        {WrapWords, "确定要退出吗？", "确定要退\n出吗？"},
        {WrapWords, "Oui !", "Oui !"},
        {WrapWords, "abcd !", "abcd !"},
        {WrapWords, "请按“继续”", "请按\n“继续”"},
        {WrapWords, "其他 20 项", "其他\n20 项"},
        {WrapWords, "今日は3本滑ろう", "今日は\n3本滑ろう"},
        {WrapWords, "名前は abcd に", "名前は\nabcd に"},
        // A word cut for want of room leaves no letter alone, with its stop or at the end.
        {WrapWords, "スキーをする", "スキーを\nする"},
        {WrapWords, "ゲレンデでかせぎますか？", "ゲレンデで\nかせぎま\nすか？"},
        {WrapWords, "選び「次へ」を押す", "選び\n「次へ」を\n押す"},
        {CutBeginning, "абвгдеж", "вгдеж"},
        {CutEnd, "абвгдеж", "абвгд..."},
        {CutEnd, "abcde", "abcde"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(each.fit(each.source, 5.0f, OneUnitEach), each.fitted);
}

TEST_F(UITest, AFitterFollowsItsLabelWithItsCopies) {
    SceneObject& object =
        Make(R"({"components": {"GuiText": {"maxWidth": 3}, "TQTextController": {"effect": "outline8"}}})");
    GuiText& label = *object.GetComponent<GuiText>();
    label.SetText("snow board");
    // The effect outline8 makes eight copies under a child called EFFECT. They do not appear in
    // ReadableTexts, which still lists the wrapped text once.
    EXPECT_EQ(object.Find("EFFECT")->Children().size(), 8u);
    EXPECT_THAT(Gui::ReadableTexts(), ElementsAre("snow\nboard"));

    label.Hide(true);
    Step();
    EXPECT_THAT(Gui::ReadableTexts(), testing::IsEmpty());
    // The field is set directly, so the copies go in the next frame, not at once.
    object.GetComponent<TQTextController>()->m_effect = TQTextController::eFontEffect::none;
    Step();
    EXPECT_EQ(object.Find("EFFECT"), nullptr);
}

TEST_F(UITest, ANeighbourMakesRoomForALongerText) {
    SceneObject& row = Make(R"({"children": [
        {"name": "Name", "components": {"GuiText": {"pivot": "Left"}}},
        {"name": "Value", "components": {"GuiText": {"text": "1"}, "AlignAfterLabel": {"refLabel": "Name", "forcedOffset": 0.5}}}]})");
    // The row is stretched by 1.4 to show that forcedOffset is kept in world units: the gap must
    // be 0.5, not 0.5 * 1.4 = 0.7.
    row.GetTransform().SetLocalScale({1.4f, 1.0f, 1.0f});
    GuiText& name = *row.Find("Name")->GetComponent<GuiText>();
    name.SetText("Geschwindigkeit");
    EXPECT_NEAR(row.Find("Value")->GetComponent<GuiText>()->WorldRect().x, name.WorldRect().Max().x + 0.5f, 1e-4f);
}

// The gap between the inner edges stays 1 and the middle of the outer edges stays at the pair's x
// of 4. With halves 6 and 1 wide, the left one would span 0 to 6 and the right one 7 to 8.
TEST_F(UITest, APairStaysCentredWithItsGapAsOneHalfGrows) {
    SceneObject& pair = Make(R"({"position": [4, 0, 0],
        "components": {"AlignAroundGO": {"lhs": "Left", "rhs": "Right", "spaceBetween": 1, "useOffset": false}},
        "children": [{"name": "Left", "components": {"GuiText": {"text": "a"}}}, {"name": "Right", "components": {"GuiText": {"text": "b"}}}]})");
    GuiText& left = *pair.Find("Left")->GetComponent<GuiText>();
    const GuiText& right = *pair.Find("Right")->GetComponent<GuiText>();
    left.SetText("Geschwindigkeit");
    EXPECT_NEAR(right.WorldRect().x - left.WorldRect().Max().x, 1.0f, 1e-4f);
    EXPECT_NEAR((left.WorldRect().x + right.WorldRect().Max().x) / 2.0f, 4.0f, 1e-4f);
}

TEST_F(UITest, ALabelTakesOnlyTheStyleOfTheCurrentLanguage) {
    // Both labels come from the same JSON, so the language at the time each is made is the one
    // difference between them.
    const auto makeLabel = [this] {
        return Make(R"({"components": {"GuiText": {"size": 1},
            "LanguageFontHandler": {"language": "DE", "size": 0.5},
            "TQTextLanguageOffset": {"languages": ["FR", "DE"], "offsets": [[1, 0, 0], [2, 0, 0]]}}})")
            .GetComponent<GuiText>();
    };
    const GuiText& english = *makeLabel();
    QL::UI::UILanguage::SetLanguage("DE");
    const GuiText& german = *makeLabel();
    // This is read after the switch to DE, so it also shows that the switch itself does not
    // restyle a label that already exists.
    EXPECT_EQ(english.fontSize, 1.0f);
    EXPECT_EQ(english.GetTransform().LocalPosition(), kZero);
    EXPECT_EQ(german.fontSize, 0.5f);
    EXPECT_EQ(german.GetTransform().LocalPosition().x, 2.0f);
}

TEST_F(UITest, ABoundNumberRollsToItsExactValue) {
    SceneObject& object =
        Make(R"({"components": {"GuiText": {}, "UILabelDataBinding": {"updateRate": 0.01, "stringFormat": "N0"}}})");
    const GuiText& label = *object.GetComponent<GuiText>();
    // At this size a float moves in steps of 8192, so a roll computed in floats would lose the
    // added 500. The final texts have to be exact to the last digit.
    std::int64_t value = 99'999'999'001;
    // The lambda reads value by reference, so each later assignment is what the binding sees next.
    object.GetComponent<UILabelDataBinding>()->GetLongValue = [&] { return value; };
    Step(2);
    EXPECT_EQ(label.Text(), "99,999,999,001");
    value += 500;
    Step(3);
    // These compare strings, not numbers. That works because every value on the way from 001 to
    // 501 has the same length and the same leading digits.
    EXPECT_GT(label.Text(), "99,999,999,001");
    EXPECT_LT(label.Text(), "99,999,999,501");
    RunFor(2.0f);
    EXPECT_EQ(label.Text(), "99,999,999,501");

    // With the time scale at 0 a roll gets no scaled time to advance, yet the label has to arrive
    // at the new value within two frames.
    Time::SetScale(0.0f);
    value = -7;
    Step(2);
    EXPECT_EQ(label.Text(), "-7");
}

TEST_F(UITest, OnlyASupportedLanguageIsTakenUp) {
    WriteContent("Languages/de/zz.json", R"({"popup_btn_yes": "Jawohl"})");
    SceneObject& label = Make(R"({"components": {"GuiText": {}, "UIAutoLocalize": {"key": "popup_btn_yes"}}})");
    QL::UI::UILanguage::SetLanguage("DE");
    // A refused language is logged and leaves the current one in place, so the label keeps its
    // German text.
    QL::UI::UILanguage::SetLanguage("NL");
    EXPECT_THAT(TakeErrors(), ElementsAre("Invalid language:NL"));
    EXPECT_EQ(label.GetComponent<GuiText>()->Text(), "Jawohl");
}

// An exception from one subscriber must not leave SetLanguage or keep the label from being
// translated; its message goes to the error log behind a fixed prefix.
TEST_F(UITest, AHandlerThatThrowsIsLoggedAsALanguageChangeError) {
    WriteContent("Languages/de/zz.json", R"({"popup_btn_yes": "Jawohl"})");
    QL::UI::UILanguage::OnLanguageChange.Subscribe(&m_owner, [] { throw std::runtime_error("no font"); });
    SceneObject& label = Make(R"({"components": {"GuiText": {}, "UIAutoLocalize": {"key": "popup_btn_yes"}}})");
    QL::UI::UILanguage::SetLanguage("DE");
    EXPECT_THAT(TakeErrors(), ElementsAre("Language change error:no font"));
    EXPECT_EQ(label.GetComponent<GuiText>()->Text(), "Jawohl");
}

TEST_F(UITest, EveryListedKeyHasAText) {
    const auto expectTexts = [](const auto&... lists) {
        // Each list is viewed as a span, so lists of different lengths can go through one loop.
        // The failing key is printed.
        for (const auto& list : {std::span<const std::string>(lists)...}) {
            for (const std::string& key : list)
                EXPECT_TRUE(Localization::Has(key)) << key;
        }
    };
    using namespace EN_LANG;
    expectTexts(TIPS_STRING, LEVEL_MM_TITLE, LEVEL_LB_TITLE, LEVEL_INFO, LEVEL_HOWTO, LEVEL1_TODO, LEVEL8_TODO);
}

TEST_F(UITest, NamesAreCleanedAndJudged) {
    EXPECT_EQ(Utils::ValidateName("  Jo hn-Doe_99!! "), "JohnDoe_99");
    // Fourteen letters are cut to twelve. The limit counts letters, as twelve Cyrillic ones
    // already take 24 bytes.
    EXPECT_EQ(Utils::ValidateName("абвгдежзийклмн"), "абвгдежзийкл");

    // The list holds empty entries between and after its commas. They must be skipped: an empty
    // word is contained in every name and would refuse PLAYER1 and Zoey too.
    WriteContent("Text/profanity.txt", "slush,,ice,\n");
    for (const char* good : {"PLAYER1", "Zoey"})
        EXPECT_TRUE(Utils::IsValidPlayerName(good)) << good;
    // "xSLU SHx" is caught although its case differs and a space splits the word, and "nice"
    // because it contains "ice".
    for (const char* bad : {"", "Player", "René", "xSLU SHx", "nice"})
        EXPECT_FALSE(Utils::IsValidPlayerName(bad)) << bad;
}

TEST_F(UITest, ALongPreferenceSurvivesAndADamagedOneGivesTheFallback) {
    // Five billion does not fit into 32 bits, whose signed limit is 2,147,483,647.
    PreferencesExt::SetLong("big", 5'000'000'000);
    PreferencesExt::SetString("damaged", "12x");
    EXPECT_EQ(PreferencesExt::GetLong("big", 1), 5'000'000'000);
    // "12x" starts like a number, but the whole text has to be one; the result is the fallback 1,
    // not 12.
    EXPECT_EQ(PreferencesExt::GetLong("damaged", 1), 1);
}

} // namespace
