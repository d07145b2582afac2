/*
 * Builds small widgets from JSON, or opens a whole panel, then taps and drags on them and reads
 * back texts, values and indices. MakeCycler gives a three-state button driven by a chosen widget
 * class, and DragBy is the swipe that the cycler tests share. A step after building or touching
 * lets the widgets take up the change.
 */
#include "HUDFixture.h"

#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiToggle.h"
#include "ingame/InGameScreens.h"
#include "ingame/widgets/UIBottomBar.h"
#include "ingame/widgets/UIButtonExtPauseMenu.h"
#include "ingame/widgets/UIButtonGesture.h"
#include "ingame/widgets/UIButtonGestureDetection.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

class WidgetsTest : public HUDFixture {
protected:
    static Vector2 Middle() { return Gui::WorldToScreen({}); }

    /// With the states A, B and C, in the middle of the screen.
    template <class Cycler>
    Cycler& MakeCycler() {
        SceneObject& object = Make(R"({"components": {"GuiButton": {"size": [10, 4]}}, "children": [
            {"name": "A", "components": {"GuiText": {"text": "a"}}}, {"name": "B", "components": {"GuiText": {"text": "b"}}},
            {"name": "C", "components": {"GuiText": {"text": "c"}}}]})");
        Cycler& cycler = object.AddComponent<Cycler>();
        for (const char* state : {"A", "B", "C"})
            cycler.AddState(state);
        // Starting at C, the last state, makes a step forward wrap to A and a step back give B.
        cycler.SetCurrentIndex(2);
        Step();
        return cycler;
    }

    void DragBy(float pixels) {
        // Press and move need a frame each, or the finger would seem to come down at its far end.
        for (const float x : {0.0f, pixels}) {
            InputFeed::Finger(0, Middle() + Vector2(x, 0.0f));
            Step();
        }
        InputFeed::LiftFinger(0);
        Step(2);
    }
};

TEST_F(WidgetsTest, AnOverlaySetsItsSliderFromThePlaceOfThePress) {
    const SceneObject& object =
        Make(R"({"components": {"GuiSlider": {"interactive": false}}, "children": [{"components": {
        "SliderButtonOverlay": {}, "GuiButton": {"size": [60, 4], "target": ".", "method": "onPress"}}}]})");
    // The slider itself takes no input, so its value comes from the overlay: 30 and 600 reach its
    // ends and 160 lands a quarter along.
    for (const auto& [pixels, value] : {std::pair(600.0f, 1.0f), {160.0f, 0.25f}, {30.0f, 0.0f}}) {
        TapAt({pixels, Middle().y});
        EXPECT_NEAR(object.GetComponent<GuiSlider>()->Value(), value, 1e-4f);
    }
}

TEST_F(WidgetsTest, AnOptionWrapsOnATapAndIgnoresAPressThatSlidesOff) {
    MakeCycler<UIButtonExtPauseMenu>();
    DragBy(400.0f);
    EXPECT_THAT(Gui::ReadableTexts(), ElementsAre("c"));
    TapAt(Middle());
    EXPECT_THAT(Gui::ReadableTexts(), ElementsAre("a"));
}

TEST_F(WidgetsTest, OnlyASwipeToTheLeftStepsBack) {
    MakeCycler<UIButtonGesture>();
    // From C, -30 steps back to B. A drag of 5 pixels is too short for a swipe and counts as a
    // tap, so -5 steps on to C. Then 30 wraps to A, and -30 wraps back to C.
    for (const auto& [pixels, shown] : {std::pair{-30.0f, "b"}, {-5.0f, "c"}, {30.0f, "a"}, {-30.0f, "c"}}) {
        DragBy(pixels);
        EXPECT_THAT(Gui::ReadableTexts(), ElementsAre(shown)) << pixels;
    }
}

TEST_F(WidgetsTest, ASwipeCallsTheMethodOfItsDirection) {
    auto& counter = MakeCycler<UIButtonGesture>();
    // The area is a child of the cycler's object and larger than its button, so it gets the drags.
    // It names the methods to call as text; 5 pixels call none, and the index stays at 1.
    Make(R"({"name": "Area", "components": {"GuiButton": {"size": [12, 6]}, "UIButtonGestureDetection": {
        "nextSwipMethod": "NextItem", "prevSwipMethod": "PrevItem"}}})",
         &counter.GetObject())
        .GetComponent<UIButtonGestureDetection>()
        ->scriptTocall = &counter;
    Step();
    for (const auto& [pixels, index] : {std::pair{-30.0f, 1}, {5.0f, 1}, {30.0f, 2}}) {
        DragBy(pixels);
        EXPECT_EQ(counter.CurrentIndex(), index) << pixels;
    }
}

TEST_F(WidgetsTest, TheBottomBarStopsFollowingAGain) {
    auto& bar = *Scenes::Spawn("Prefabs/PanelUI/UIBottomBar").GetComponent<UIBottomBar>();
    Profile().profileEXP = 1200;
    bar.UpdateCashGain(100);
    // Long enough for the count to finish; a later change of the profile must then leave the shown
    // 1,200 alone.
    RunFor(10.0f);
    Profile().profileEXP = 5;
    Step();
    EXPECT_THAT(Gui::ReadableTexts(), Contains("1,200"));
}

TEST_F(WidgetsTest, AnAchievementRowShowsProgressOnlyWhileItIsLocked) {
    const auto goals = SnowboardGameDatabase::Instance()->AchievementDefinitions.All();
    // The search picks the first goal with progress to show, and the database has to hold one, as
    // the result is dereferenced.
    TQAchievement& goal = **std::ranges::find_if(
        goals, [](const TQAchievement* each) { return !each->GetAchievementProgressString(Profile()).empty(); });

    // Locked comes first, as the unlock is written to the profile and nothing here takes it back.
    for (const bool isUnlocked : {false, true}) {
        if (isUnlocked)
            Profile().SetAchievementUnlocked(goal.Name());
        const SceneObject& row = Make(R"({"children": [{"name": "MARK", "components": {"GuiToggle": {}}},
            {"name": "TEXT", "components": {"GuiText": {}}}], "components": {"SnowboardAchievementInfoUpdater":
            {"achievement": "@Prefabs/Achievements/Global#)" +
                                      goal.Name() + "\"}}}");
        Step();
        EXPECT_EQ(row.Find("MARK")->GetComponent<GuiToggle>()->StateIndex(), isUnlocked ? 0 : 1);
        EXPECT_EQ(row.Find("TEXT")->GetComponent<GuiText>()->Text() == goal.LocalizedLocalizationKey(), isUnlocked);
    }
}

TEST_F(WidgetsTest, TheRemoteTrickListHasOnePageAndReportsItsClosing) {
    int closings = 0;
    const Handle<SceneObject> list = InGameScreens().ShowRemoteTrickList([&] { ++closings; });
    Step();
    // A tap on the list must not close it; Escape does, and the callback runs once.
    TapAt(Middle());
    EXPECT_THAT(Gui::ReadableTexts(), Contains("MAIN CONTROLS"));
    EXPECT_FALSE(list->Find("BTN_NEXT_ARROW")->IsActiveSelf());

    Press(Key::Escape);
    EXPECT_FALSE(list);
    EXPECT_EQ(closings, 1);
}

} // namespace
