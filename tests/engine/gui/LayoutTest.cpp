/*
 * Checks how texts are broken, measured and capitalised, and where sprites, anchors and stacks end
 * up in the world. The tests compare lines and rectangles without drawing anything. Limits for
 * line breaks come from measuring a piece of text, so those cases do not hang on the widths of a
 * certain font.
 */
#include "GuiTest.h"
#include "engine/core/Localization.h"
#include "engine/core/Text.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiText.h"
#include "engine/gui/text/Font.h"

using testing::ElementsAre;

namespace {

class LayoutTest : public GuiTest {
protected:
    GuiText& Label(std::string_view text) {
        GuiText& label = Scenes::Create("Label").AddComponent<GuiText>();
        label.SetText(text);
        return label;
    }

    // Cuts the source text at the label's line starts, so the blank or line end at which a line
    // breaks stays at its end: "one two three" with starts 0 and 8 gives "one two " and "three".
    static std::vector<std::string> Lines(const GuiText& label) {
        std::vector<int> starts = label.LineStarts();
        // The text's length closes the last line, which has no start after it.
        starts.push_back(static_cast<int>(label.Text().size()));
        std::vector<std::string> lines;
        for (std::size_t line = 0; line + 1 < starts.size(); ++line)
            lines.push_back(label.Text().substr(starts[line], starts[line + 1] - starts[line]));
        return lines;
    }
};

TEST_F(LayoutTest, LinesBreakWhereEachScriptAllows) {
    const struct {
        const char* text;
        const char* room;
        std::vector<std::string> lines;
    } cases[] = {
        {"one two three", "one two th", {"one two ", "three"}},
        {"exactly fits", "exactly fits", {"exactly fits"}},
        {"a\n\nb", "aaaa", {"a\n", "\n", "b"}},
        {"раз два три", "раз два т", {"раз два ", "три"}},
        {"눈 위를 달리다", "눈 위를 달리", {"눈 위를 ", "달리다"}},
        // A Japanese phrase keeps the kana that follow its word, and no line holds one letter and its stop alone.
        {"雪の上を走る。", "雪の上を走る", {"雪の上を", "走る。"}},
        {"短い動画を見て500 EXPを受け取りますか？",
         "短い動画を見て500 EXPを受け取ります",
         {"短い動画を見て500 EXPを", "受け取りますか？"}},
        {"このライダーを解放しますか？", "このライダーを解", {"このライダーを", "解放しますか？"}},
        {"要观看短视频领取500 EXP吗？", "要观看短视频领取500 EXP", {"要观看短视频领取500 ", "EXP吗？"}},
        {"确定要退出吗？", "确定要退出", {"确定要退", "出吗？"}},
        // A run too long for any break still starts no line with a stop, nor leaves a letter alone with it.
        {"ゲレンデでかせぎますか？", "ゲレンデでかせぎ", {"ゲレンデでかせぎま", "すか？"}},
        // Small kana and the long vowel end no phrase; a number keeps its counter.
        {"今日1本滑り切ってEXPをもらおう。", "今日1本滑り切っ", {"今日", "1本滑り切って", "EXPをもらおう。"}},
        {"今日は3本滑ろう", "今日は3", {"今日は", "3本滑ろう"}},
        {"スキーをする", "スキーをす", {"スキーをする"}},
        {"スペースでジャンプ、", "スペースでジ", {"スペースで", "ジャンプ、"}},
        // A closing mark keeps the kana after it, which belong to the word that it closes.
        {"自分のスコアは「ローカル」にあります。",
         "自分のスコアは「ローカル」にあり",
         {"自分のスコアは", "「ローカル」にあります。"}},
        {"キー（J）を押して離す", "キー（J）", {"キー", "（J）を", "押して", "離す"}},
        // Chinese quotes open and close as brackets do, and a letter after a blank is not left alone either.
        {"选择模式并按“继续”即可", "选择模式并按“", {"选择模式并按", "“继续”即可"}},
        {"输入其名字并按“继续”。", "输入其名字并按“继续", {"输入其名字并按", "“继续”。"}},
        {"500 及其他 20 项", "500 及其他 20 ", {"500 及其他 ", "20 项"}},
    };
    for (const auto& each : cases) {
        GuiText& label = Label(each.text);
        // The room is the width of the second string, mostly the text cut short within a word:
        // "one two th" has no room for "three", which then moves down whole.
        label.maxWidth = label.Measure(each.room);
        EXPECT_EQ(Lines(label), each.lines) << each.text;
    }
}

TEST_F(LayoutTest, TextStaysInsideItsLimits) {
    for (const GuiOverflow overflow : {GuiOverflow::Wrap, GuiOverflow::Shrink}) {
        // Begins with a very long word, to try the limits where there is no blank to break at.
        GuiText& label = Label("Donaudampfschifffahrtsgesellschaft und noch ein paar Worte mehr");
        label.overflow = overflow;
        label.maxWidth = 6.0f;
        label.maxHeight = 2.5f;
        // The small excess allows for rounding in the sum of the widths.
        EXPECT_LE(label.Width(), 6.001f);
        EXPECT_LE(label.Height(), 2.5f);
        // Without a lower limit, a label shrunk to almost nothing would pass as well.
        EXPECT_GT(label.Width(), 4.0f);
    }
}

TEST_F(LayoutTest, TagsTakeNoRoomUnlessMarkupIsOff) {
    // "<3" and "c>" look like parts of tags but are none, so they must stay in the shown text and
    // take up room.
    GuiText& label = Label("a<color=#FF0000>b</color> <3 c>");
    EXPECT_EQ(label.ShownText(), "ab <3 c>");
    EXPECT_FLOAT_EQ(label.Width(), label.Measure("ab <3 c>"));
    label.markup = false;
    EXPECT_EQ(label.ShownText(), label.Text());
}

// A capital ß is written as two letters, so the shown text can be longer than its source. A second
// label that holds the capitals as plain text gives the size to compare with.
TEST_F(LayoutTest, ATextInCapitalsIsMeasuredAndWrappedAsItIsShown) {
    const struct {
        const char* text;
        const char* shown;
        float maxWidth;
    } cases[] = {
        {"Edelweißalm", "EDELWEISSALM", 0.0f},
        {"Schließen", "SCHLIESSEN", 3.0f},
        {"Fußball macht Spaß", "FUSSBALL MACHT SPASS", 7.0f},
        {"ß", "SS", 0.0f},
        {"ёлка и Öl", "ЁЛКА И ÖL", 0.0f},
    };
    for (const auto& each : cases) {
        GuiText& label = Label(each.text);
        label.capitals = true;
        label.maxWidth = each.maxWidth;
        GuiText& plain = Label(each.shown);
        plain.maxWidth = each.maxWidth;
        EXPECT_EQ(label.ShownText(), each.shown);
        EXPECT_EQ(label.Size(), plain.Size()) << each.text;
        // Measure gets the source text in one label and the capitals in the other, so it has to
        // apply the capitals itself.
        EXPECT_EQ(label.Measure(each.text), plain.Measure(each.shown)) << each.text;
    }
}

TEST_F(LayoutTest, EachLineShowsTheCapitalsOfItsOwnPartOfTheText) {
    // Either ß turns into two glyphs that come from one letter of the source.
    const std::string text = "Fußballstraße";
    // Small steps move the break through the word, so that some widths would split a pair of S if
    // that were allowed.
    for (float width = 1.0f; width < 6.0f; width += 0.05f) {
        TextLayout layout;
        layout.Build(text, {.font = &Font::Named("Body"), .maxWidth = width, .capitals = true});
        std::vector<std::string> shown;
        std::vector<std::size_t> starts;
        for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
            // Lines count from 0 and come in order, so a glyph whose line is not in the list yet
            // is the first of a new one, and its index tells where that line starts in the source.
            if (glyph.line == std::ssize(shown)) {
                shown.emplace_back();
                starts.push_back(glyph.index);
            }
            shown.back() += EncodeUtf8({&glyph.codePoint, 1});
        }
        starts.push_back(text.size());
        // If a line ended between the two S of one ß, it would show one S more or less than the
        // capitals of its own part, and the comparison would fail.
        for (std::size_t line = 0; line < shown.size(); ++line)
            EXPECT_EQ(shown[line], ToUpper(text.substr(starts[line], starts[line + 1] - starts[line]))) << width;
    }
}

TEST_F(LayoutTest, AKeyFollowsTheLanguageAndOnlyShownTextsCanBeRead) {
    WriteContent("Languages/en/Test.json", R"({"test_hello": "Hello"})");
    WriteContent("Languages/ru/Test.json", R"({"test_hello": "Привет"})");
    Localization::SetLanguage("ru");
    // Just the first text can be read: the others are hidden, fully transparent or 20 units up,
    // out of sight.
    Make(R"({"children": [
        {"components": {"GuiText": {"key": "test_hello", "capitals": true}}},
        {"components": {"GuiText": {"text": "hidden", "hidden": true}}},
        {"components": {"GuiText": {"text": "faded", "opacity": 0}}},
        {"position": [0, 20, 0], "components": {"GuiText": {"text": "slid away"}}}]})");
    EXPECT_THAT(Gui::ReadableTexts(), ElementsAre("ПРИВЕТ"));
    // The label is not made anew, so it has to look up its key in the new language by itself.
    Localization::SetLanguage("en");
    EXPECT_THAT(Gui::ReadableTexts(), ElementsAre("HELLO"));
}

TEST_F(LayoutTest, AStretchedScreenMovesRoundThingsButDoesNotDistortThem) {
    SceneObject& screen = Make(R"({"children": [
        {"name": "Panel", "position": [4, 0, 0], "components": {"GuiSprite": {"size": 2}}},
        {"name": "Disc", "scale": [-1, 1, 1], "components": {"GuiSprite": {"size": 2, "at": [4, 0], "fit": "Uniform"}}},
        {"name": "Rigid", "position": [4, 0, 0], "components": {"GuiGroup": {"rigid": true}},
         "children": [{"name": "Inner", "position": [2, 0, 0], "components": {"GuiSprite": {"size": 2}}}]}]})");
    const auto rectOf = [&](std::string_view path) { return Part<GuiSprite>(screen, path).WorldRect(); };

    screen.GetTransform().SetLocalScale({1.5f, 1.0f, 1.0f});
    // Place and width both stretch: 4 * 1.5 = 6 and 2 * 1.5 = 3.
    EXPECT_EQ(rectOf("Panel"), Rect::Around({6.0f, 0.0f}, {3.0f, 2.0f}));
    // The object's own scale of -1 mirrors the place to -4 * 1.5 = -6, but the size takes the
    // smaller of the two stretches, here 1, and stays 2 by 2.
    EXPECT_EQ(rectOf("Disc"), Rect::Around({-6.0f, 0.0f}, {2.0f, 2.0f}));
    // Only the group's own place stretches, to 6; inside it, the offset of 2 and the size stay as
    // they are, which gives 8.
    EXPECT_EQ(rectOf("Rigid/Inner"), Rect::Around({8.0f, 0.0f}, {2.0f, 2.0f}));

    screen.GetTransform().SetLocalScale({0.5f, 1.0f, 1.0f});
    // The smaller stretch is now 0.5, so the disc shrinks in height as well and stays round.
    EXPECT_EQ(rectOf("Disc"), Rect::Around({-2.0f, 0.0f}, {1.0f, 1.0f}));
}

TEST_F(LayoutTest, AnchorsAndStacksFollowWhatTheyHangOn) {
    SceneObject& panel = Make(R"({"components": {"GuiSprite": {"size": [10, 4]}}, "children": [
        {"name": "Half", "components": {"GuiSprite": {}, "GuiAnchor": {"min": [0.5, 0], "max": 1, "sizeDelta": -1}}},
        {"name": "Row", "components": {"GuiStack": {"horizontal": true, "gap": 1, "align": 1}}, "children": [
            {"name": "A", "components": {"GuiSprite": {"size": 2}}},
            {"name": "Off", "active": false, "components": {"GuiSprite": {"size": 9}}},
            {"name": "B", "components": {"GuiSprite": {"size": 4, "pivot": "Left"}}}]}]})");
    // Changed after the scene was built, so the step is needed for the children to follow.
    panel.GetComponent<GuiSprite>()->size.x = 20.0f;
    Step();
    // The right half of the panel spans x from 0 to 10 and y from -2 to 2; taking 1 off each size
    // leaves 9 by 3 about (5, 0).
    EXPECT_EQ(Part<GuiSprite>(panel, "Half").WorldRect(), Rect::Around({5.0f, 0.0f}, {9.0f, 3.0f}));
    // The row is 2 + 1 + 4 = 7 wide and ends at its own place, 0, so A begins at -7 and B at -7 +
    // 2 + 1 = -4. The inactive child takes neither room nor a gap, and B's pivot at its left edge
    // does not shift it.
    EXPECT_FLOAT_EQ(Part<GuiSprite>(panel, "Row/A").WorldRect().x, -7.0f);
    EXPECT_FLOAT_EQ(Part<GuiSprite>(panel, "Row/B").WorldRect().x, -4.0f);
}

} // namespace
