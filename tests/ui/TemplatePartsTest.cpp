/*
 * Builds small scenes from JSON and checks how interface components change the labels, buttons and
 * children around them. A test makes an object with Make, changes a text, field or profile, and
 * then steps frames or taps. It then reads the resulting transforms, fonts, log lines or shown
 * texts. Where no frame is stepped between a change and its check, the component has to react to
 * the change itself, so an added Step would weaken the test.
 */
#include "UITest.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiText.h"
#include "host/device/SystemLinks.h"
#include "ui/controls/UIButtonTouchExtention.h"
#include "ui/text/TQTextGlow.h"
#include "ui/text/TQUnderlineText.h"
#include "ui/text/TQUrlText.h"

using namespace TQ_SnowboardGame::UI;
using namespace TQPlugin::UI;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class CallCounter : public Component {
public:
    // Describe registers Count under its name, which lets the string "Count" in the JSON's
    // methodToInvoke reach it. Renaming the method means changing both strings; the compiler does
    // not link them.
    static void Describe(TypeBuilder<CallCounter>& type) {
        type.Name("CallCounter").Base<Component>();
        type.Method("Count", &CallCounter::Count);
    }

    void Count() { ++calls; }

    int calls = 0;
};

// The area starts at Corner, (4, -1), and is 2 by 2, so it spans x 4 to 6 and y -1 to 1. The tap
// at (5, 0) hits its middle, while (0, 0), where the button itself stands, lies outside.
TEST_F(UITest, ATouchAreaReplacesTheButtonsOwnAndCallsOnLettingGo) {
    SceneObject& object =
        Make(R"({"children": [{"name": "Corner", "position": [4, -1, 0]}], "components": {"GuiButton": {},
        "UIButtonTouchExtention": {"methodToInvoke": "Count", "touchArea": {"bottomLeft": "Corner", "size": [2, 2]}}}})");
    auto& extension = *object.GetComponent<UIButtonTouchExtention>();
    auto& counter = object.AddComponent<CallCounter>();
    // The counter is added after the JSON has been read, so the reference and the input
    // subscription are made by hand here, before the first tap.
    extension.scriptWithMethodToInvoke = &counter;
    object.GetComponent<GuiButton>()->input.Subscribe(&extension, &UIButtonTouchExtention::OnInputChange);

    TapAt(Gui::WorldToScreen({0.0f, 0.0f}));
    EXPECT_EQ(counter.calls, 0);
    TapAt(Gui::WorldToScreen({5.0f, 0.0f}));
    EXPECT_EQ(counter.calls, 1);
}

TEST_F(UITest, ARandomGroupShowsExactlyOneChildAndAnyMayComeUp) {
    // A group without children has nothing to choose from and must get by without an error.
    Make(R"({"components": {"UIShowRandomChild": {}}})");
    std::map<std::string, int> timesShown;
    // With three equally likely children, one given child stays unseen in all 40 groups with a
    // chance of (2/3)^40, about 1 in 11 million.
    constexpr int kGroups = 40;
    for (int group = 0; group < kGroups; ++group) {
        // B starts inactive, so counting it proves that the component switches children on as well
        // as off.
        const SceneObject& object = Make(R"({"components": {"UIShowRandomChild": {}},
            "children": [{"name": "A"}, {"name": "B", "active": false}, {"name": "C"}]})");
        Step();
        // Hidden children add 0 and still get an entry in the map, so a child that never came up
        // fails the check below instead of going unnoticed.
        for (const SceneObject* child : object.Children())
            timesShown[child->Name()] += child->IsActiveSelf();
    }
    EXPECT_THAT(timesShown, testing::Each(testing::Pair(testing::_, testing::Gt(0))));
    EXPECT_EQ(timesShown["A"] + timesShown["B"] + timesShown["C"], kGroups);
}

// The frame time is fixed at 0.25 seconds so that the positions come out as exact numbers. The
// expected z of -2 and the x values are not in the JSON; they depend on the component's own
// defaults.
TEST_F(UITest, ASweepGrowsTowardsTheMiddleAndStartsOver) {
    const SceneObject& object = Make(R"({"children": [{"name": "Swept"}],
        "components": {"AutoScale": {"scaledTransform": "Swept", "maxScale": [5, 5, 1]}}})");
    const Transform& swept = object.Find("Swept")->GetTransform();
    Step(3, 0.25f);
    EXPECT_THAT(swept.LocalPosition(), IsNear(Vector3(2.5f, 0.0f, -2.0f), 1e-4f));
    EXPECT_THAT(swept.LocalScale(), IsNear(Vector3(4.0f, 4.0f, 1.0f), 1e-4f));
    Step(2, 0.25f);
    EXPECT_THAT(swept.LocalPosition(), IsNear(Vector3(7.5f, 0.0f, -2.0f), 1e-4f));
}

// The 2.5 equals the button's width of 2 plus the offset of 0.5. For a label 3 wide, the three
// cases give 1 + (2.5 + 1.5) = 5, 1 - (2.5 + 3) = -4.5 and 1 + (2.5 - 3) = 0.5.
TEST_F(UITest, AButtonKeepsBesideItsLabel) {
    const struct {
        const char* align;
        const char* anchor;
        float side;
        float shareOfLabel;
    } cases[] = {{"After", "Center", 1.0f, 0.5f}, {"Before", "Right", -1.0f, 1.0f}, {"After", "Left", 1.0f, -1.0f}};
    for (const auto& each : cases) {
        const SceneObject& row = Make(fmt::format(R"({{"children": [
            {{"name": "Label", "position": [1, 0, 0], "components": {{"GuiText": {{}}}}}},
            {{"name": "Button", "components": {{"GuiButton": {{"size": [2, 1]}}, "AlignButtonWithLabel":
                {{"refLabel": "Label", "align": "{}", "labelAnchor": "{}", "forcedOffset": 0.5}}}}}}]}})",
                                                  each.align, each.anchor));
        GuiText& label = *row.Find("Label")->GetComponent<GuiText>();
        label.SetText("powder");
        const float expected = 1.0f + each.side * (2.5f + each.shareOfLabel * label.WorldRect().width);
        EXPECT_NEAR(row.Find("Button")->GetTransform().Position().x, expected, 1e-3f) << each.anchor;
    }

    // Without a refLabel there is nothing to align with; that must give one error, which names the
    // object so it can be found.
    Make(R"({"name": "Lost", "components": {"GuiButton": {}, "AlignButtonWithLabel": {}}})");
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Lost")));
}

// Languages and fonts are paired by index. EN stands at 1 and 2, so the first match gives Bold;
// taking the last one would give Body and fail.
TEST_F(UITest, TheFirstFontListedForTheLanguageComesBackWithEachText) {
    const SceneObject& object = Make(R"({"components": {"GuiText": {},
        "AutoFont": {"languages": ["DE", "EN", "EN"], "changedFonts": ["Body", "Bold", "Body"]}}})");
    GuiText& label = *object.GetComponent<GuiText>();
    Step();
    EXPECT_EQ(label.font, "Bold");
    label.font = "Body";
    label.SetText("powder");
    EXPECT_EQ(label.font, "Bold");
}

TEST_F(UITest, AGlowFollowsTheTextOfItsParent) {
    const SceneObject& object = Make(R"({"components": {"GuiText": {"text": "snow", "size": 2}},
        "children": [{"name": "Glow", "components": {"TQTextGlow": {}}}]})");
    TQTextGlow& glow = *object.Find("Glow")->GetComponent<TQTextGlow>();
    // The glow's colour is the product of both calls: (1, 0.5, 0) times 0.5 gives (0.5, 0.25, 0).
    glow.Init({1.0f, 0.5f, 0.0f}, 0.1f);
    glow.SetColor({0.5f, 0.5f, 0.5f});
    object.GetComponent<GuiText>()->SetText("board");

    const GuiText& copy = *glow.GetComponent<GuiText>();
    EXPECT_EQ(copy.Text(), "board");
    EXPECT_EQ(copy.fontSize, 2.0f);
    EXPECT_EQ(copy.outline, 0.1f);
    EXPECT_EQ(copy.outlineColor, (Color{0.5f, 0.25f, 0.0f}));
}

TEST_F(UITest, APressOpensTheLinkOfEveryPhraseUnderIt) {
    std::vector<std::string> opened;
    SystemLinks::Opened().Subscribe(&m_owner, [&](const std::string& url) { opened.push_back(url); });
    const SceneObject& object =
        Make(R"({"components": {"GuiText": {"text": "read the terms", "pivot": "Right"}, "TQUrlText": {}}})");
    // "terms" and "the terms" overlap and both open. "read" lies elsewhere in the text and
    // "privacy" does not occur in it.
    for (const std::string phrase : {"read", "terms", "the terms", "privacy"})
        object.GetComponent<TQUrlText>()->AddSensitiveTextURL(phrase, "help:" + phrase);
    Step(2);
    // With the pivot at the right the text ends at x = 0, so -0.2 falls within its last word.
    TapAt(Gui::WorldToScreen({-0.2f, 0.0f}));
    EXPECT_THAT(opened, testing::UnorderedElementsAre("help:terms", "help:the terms"));
}

TEST_F(UITest, AnUnderlineCoversWholeLinesAndAMissingPhraseSwitchesItOff) {
    const SceneObject& object = Make(R"({"components": {"GuiText": {"text": "read\nthe terms\nfirst"},
        "TQUnderlineText": {"textToUnderline": ".", "textString": "the terms"}}})");
    Step();
    EXPECT_THAT(LogLines(), testing::Contains(HasSubstr("gets an underline")).Times(1));
    // Lines are counted from 0, so [1] is the second line.
    EXPECT_TRUE(WasLogged("Line [1] gets an underline for text [the terms]!"));

    object.GetComponent<TQUnderlineText>()->SetTextToUnderline("privacy");
    // Two frames but one error: the object is switched off once the phrase is missing, so the
    // message does not repeat.
    Step(2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot find text [privacy]")));
    EXPECT_FALSE(object.IsActiveSelf());
}

TEST_F(UITest, LabelsBindThemselvesToTheCareer) {
    Make(R"({"children": [{"components": {"GuiText": {}, "UIPlayerDataBinding": {"binding": "playername"}}},
                          {"components": {"GuiText": {}, "UIPlayerDataBinding": {"binding": "playerexp"}}}]})");
    // The profile changes after the labels were made, so they have to fetch their values in the
    // next frame.
    Profile().playerName = "ZOEY";
    Profile().profileEXP = 12345;
    Step();
    EXPECT_THAT(Gui::ReadableTexts(), ElementsAre("ZOEY", "12,345 EXP"));
}

} // namespace
