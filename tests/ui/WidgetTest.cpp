/*
 * Builds small interface scenes from JSON, drives them with simulated taps, fingers and time
 * steps, then checks what the player would read or what was called back. A test makes its objects
 * first, lets frames run where a component needs them, and then acts and compares. Callbacks that
 * go to a script by method name land in one small recording component, shared by the slider and
 * the fade tests.
 */
#include "UITest.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiText.h"
#include "engine/gui/GuiToggle.h"
#include "ui/UIUtils.h"
#include "ui/controls/UIButtonExtentionMulti.h"
#include "ui/controls/UISliderExtention.h"
#include "ui/effects/FadeInOut.h"
#include "ui/effects/FontBumpEffect.h"
#include "ui/text/TQClickableText.h"

using namespace TQ_SnowboardGame::UI;
using testing::ElementsAre;

namespace {

class Listener : public Component {
public:
    static void Describe(TypeBuilder<Listener>& type) {
        type.Name("Listener").Base<Component>();
        // The slider and fade tests name this method as the string "Value", so the registered name
        // must match theirs.
        type.Method("Value", &Listener::Value);
    }

    // Whole percents let the tests compare exactly: 0.7f, which a float cannot hold exactly, is
    // stored as 70.
    void Value(float value) { percents.push_back(RoundToInt(value * 100.0f)); }

    std::vector<int> percents;
};

TEST_F(UITest, AButtonSwapsItsLooksAndTakesPressesThroughAChild) {
    SceneObject& object = Make(R"({"name": "Button",
        "components": {"GuiButton": {}, "UIButtonExtention": {"localizedText": "popup_btn_ok", "touchArea": {"useChildBLCollider": true}}},
        "children": [{"name": "HOVER", "components": {"GuiText": {}}}, {"name": "NORMAL", "components": {"GuiText": {}}},
                     {"name": "Area", "position": [5, 0, 0], "components": {"UIChildCollider": {}}}]})");
    int clicks = 0;
    object.GetComponent<GuiButton>()->clicked.Subscribe(&m_owner, [&] { ++clicks; });
    // Two taps must give one click: the touch area is the child at x = 5, so the tap at the origin
    // is meant to miss.
    TapAt(Gui::WorldToScreen({0.0f, 0.0f}));
    Tap("Area");
    EXPECT_EQ(clicks, 1);

    object.GetComponent<GuiButton>()->SetState(GuiControlState::Over);
    EXPECT_TRUE(object.Find("HOVER")->IsActiveSelf());
    EXPECT_FALSE(object.Find("NORMAL")->IsActiveSelf());
    // Exactly one "OK" may be readable, so the label of the inactive look must not be listed as
    // well.
    EXPECT_THAT(Gui::ReadableTexts(), ElementsAre("OK"));
}

TEST_F(UITest, AMultiLabelGoesRoundBothWays) {
    Make(R"({"name": "Multi",
        "components": {"GuiButton": {}, "UIButtonExtentionMulti": {"LocalizedStrings": ["popup_btn_ok", "popup_btn_yes", "popup_btn_no"]}},
        "children": [{"name": "LABEL", "components": {"GuiText": {}}},
                     {"name": "UILeftButton", "position": [-5, 0, 0], "components": {"GuiButton": {}}}]})");
    Step();
    // Left from the first string wraps to the last, "No"; a press on the button itself then steps
    // forward and wraps to "OK".
    Tap("UILeftButton");
    EXPECT_THAT(Gui::ReadableTexts(), ElementsAre("No"));
    Tap("Multi");
    EXPECT_THAT(Gui::ReadableTexts(), ElementsAre("OK"));
}

TEST_F(UITest, ArrowsStepAToggleRoundAllButItsDisabledState) {
    SceneObject& object = Make(R"({"components": {"GuiToggle": {"states": ["A", "B", "C", "DISABLED"]}}, "children": [
        {"name": "Left", "position": [-5, 0, 0], "components": {"GuiButton": {}, "ToggleButtonArrowL": {}}},
        {"name": "Right", "position": [5, 0, 0], "components": {"GuiButton": {}, "ToggleButtonArrowR": {}}}]})");
    const GuiToggle& toggle = *object.GetComponent<GuiToggle>();
    Step();
    // Left from A would wrap to DISABLED, but the arrows pass over it and land on C; right from C
    // returns to A.
    Tap("Left");
    EXPECT_EQ(toggle.StateName(), "C");
    Tap("Right");
    EXPECT_EQ(toggle.StateName(), "A");
}

TEST_F(UITest, ASliderReportsTheValueAsItIsAtEachStep) {
    auto& listener = Scenes::Create("Listener").AddComponent<Listener>();
    auto& slider = *Make(R"({"components": {"GuiSlider": {"size": [10, 1]}, "UISliderExtention": {
        "methodToCallOnBegan": "Value", "methodToCallOnMove": "Value", "methodToCallOnRelease": "Value"}}})")
                        .GetComponent<UISliderExtention>();
    slider.ScriptTocall = &listener;
    // On a slider 10 wide centred at the origin, x = -3 gives (-3 + 5) / 10 = 20% and x = 2 gives
    // 70%. The second place is far above the slider, so a drag must go on following x outside it.
    // Lifting the finger reports 70 again.
    for (const Vector2& place : {Vector2(-3.0f, 0.9f), Vector2(2.0f, 6.0f)}) {
        InputFeed::Finger(0, Gui::WorldToScreen(place));
        Step();
    }
    InputFeed::LiftFinger(0);
    Step();
    // Adding a whole 1.0 to 0.7 must be held at about 0.99, and is reported too.
    slider.ChangeSliderValueBy(1.0f);
    EXPECT_THAT(listener.percents, ElementsAre(20, 70, 70, 99));
}

TEST_F(UITest, APressOnATextFindsItsWord) {
    SceneObject& object =
        Make(R"({"components": {"GuiText": {"text": "read the terms", "pivot": "Right"}, "TQClickableText": {}}})");
    Step(2);
    // With its pivot at the right, the text ends at x = 0: -0.2 falls in the last word, and 0.2 is
    // past the end, hence the -1 below.
    TapAt(Gui::WorldToScreen({-0.2f, 0.0f}));
    EXPECT_THAT(LogLines(), testing::Contains("terms"));
    EXPECT_EQ(object.GetComponent<GuiText>()->IndexAt(Gui::WorldToScreen({0.2f, 0.0f})), -1);
}

TEST_F(UITest, TheWhiteOutCallsBackWhenOpaqueAndOnlyTheLastOneStays) {
    auto& listener = Scenes::Create("Listener").AddComponent<Listener>();
    SceneObject& overlay = Make(R"({"components": {"GuiSprite": {"fit": "Screen"}, "FadeInOut": {}}})");
    FadeInOut& fade = *overlay.GetComponent<FadeInOut>();
    // A reference, so each later check reads the tint as it is at that moment.
    const float& alpha = overlay.GetComponent<GuiSprite>()->tint.a;
    fade.callBackScript = &listener;
    fade.fadeInCallBackFunction = "Value";
    // The recorded number does not matter here, just that a call came. Without it the checks below
    // would mean nothing, so the test stops.
    ASSERT_TRUE(RunUntil([&] { return !listener.percents.empty(); }, 1.6f));
    EXPECT_GT(alpha, 0.95f);
    RunFor(0.7f);
    EXPECT_FALSE(overlay.IsActiveSelf());

    // The first fade ended by switching the overlay off, so it has to be switched on before the
    // next one.
    overlay.SetActive(true);
    fade.SetDelayedFadeIn();
    // Still fully clear after 0.9 s because of the delay; 5 s later it is opaque and, unlike the
    // first time, stays active.
    RunFor(0.9f);
    EXPECT_EQ(alpha, 0.0f);
    RunFor(5.0f);
    EXPECT_TRUE(overlay.IsActiveSelf() && alpha == 1.0f);
}

TEST_F(UITest, ABumpGoesOutAndBack) {
    SceneObject& object = Make(R"({"components": {"FontBumpEffect": {"direction": "Y"}}})");
    object.GetComponent<FontBumpEffect>()->Debump();
    Step(6);
    EXPECT_THAT(object.GetTransform().LocalScale(), IsNear(Vector3(1.0f, 0.9f, 1.0f), 1e-3f));
    // The way back must end at exactly one, as this comparison has no tolerance: a scale left with
    // rounding drift would fail.
    Step(7);
    EXPECT_EQ(object.GetTransform().LocalScale(), kOne);
}

TEST_F(UITest, RowsAreDuplicatedFromAnInactiveOneAndClearedAgain) {
    using namespace QL::UI::Utils;
    SceneObject& list = Make(R"({"children": [{"name": "Row", "active": false, "position": [1, 2, 0]}]})");
    const SceneObject& copy = UIUtils::DuplicateUIElement(*list.Find("Row"));
    EXPECT_TRUE(copy.IsActiveInHierarchy() && copy.Parent() == &list && copy.GetTransform().LocalPosition() == kZero);
    // The inactive row is a sibling too, so it goes as well and the copy alone is left.
    UIUtils::KillSiblings(copy);
    EXPECT_THAT(list.Children(), ElementsAre(&copy));
}

} // namespace
