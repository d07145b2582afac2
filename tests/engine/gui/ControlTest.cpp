/*
 * Feeds raw finger, mouse, key and pad input to the engine, steps frames, and checks what the GUI
 * controls make of it: states, events, clicks and typed text. The fixture builds a screen with two
 * buttons and records what they report, while the tests on the plain base build a scene of their
 * own from JSON. Whatever is fed between two steps falls into one frame, so where a step stands,
 * or is left out, is often the very thing under test.
 */
#include "GuiTest.h"
#include "engine/gui/DebugGui.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiTextField.h"
#include "engine/gui/GuiToggle.h"

using testing::ElementsAre;
using testing::IsEmpty;
using enum GuiPointerEvent;

namespace {

// The buttons are 4 units wide and centred 10 apart, so Left spans x from -7 to -3, Right from 3
// to 7, and a press at x 0 lands on neither.
class ControlTest : public GuiTest {
protected:
    ControlTest() {
        m_screen = &Make(R"({"children": [
            {"name": "Left", "position": [-5, 0, 0], "components": {"GuiButton": {"size": 4}}},
            {"name": "Right", "position": [5, 0, 0], "components": {"GuiButton": {"size": 4}}}]})");
        // Both buttons write to one list, so a test sees the order of clicks across them as well
        // as their number.
        for (GuiButton* button : {&Left(), &Right()})
            button->clicked.Subscribe(&m_owner, [this, button] { m_clicks.push_back(button->Name()); });
        Left().input.Subscribe(&m_owner, [this](const GuiPointer& pointer) {
            // A pointer with nothing new to tell is left out, so the expected lists do not depend
            // on how many frames a test steps.
            if (pointer.event != NoChange)
                m_events.push_back(pointer.event);
        });
    }

    // Looks the button up by name at each call, so it may be used only while the object behind
    // m_screen lives.
    GuiButton& Left() { return Part<GuiButton>(*m_screen, "Left"); }
    GuiButton& Right() { return Part<GuiButton>(*m_screen, "Right"); }

    static constexpr Vector2 kLeft{-5.0f, 0.0f};
    static constexpr Vector2 kRightSide{5.0f, 0.0f};
    Handle<SceneObject> m_screen;
    std::vector<std::string> m_clicks;
    std::vector<GuiPointerEvent> m_events;
};

TEST_F(ControlTest, OnlyAPressThatEndsWhereItBeganClicks) {
    Tap(kLeft);
    Down(kLeft);
    EXPECT_EQ(Left().State(), GuiControlState::Active);
    // One unit right and up of the centre is still inside the button, which reaches 2 units each
    // way, so this is a Drag and the lift after it clicks.
    Down({-4.0f, 1.0f});
    Up();
    Down(kLeft);
    // The same finger goes on to the other button: Left gets MoveOff and then ReleaseOff, and
    // Right is not clicked either, as the press did not begin there.
    Down(kRightSide);
    Up();

    // Tap has to be qualified here, because inside a test the plain name finds the fixture's
    // method before the enumerator.
    EXPECT_THAT(m_events, ElementsAre(Press, ::GuiPointerEvent::Tap, Press, Drag, Release, Press, MoveOff, ReleaseOff));
    EXPECT_THAT(m_clicks, ElementsAre("Left", "Left"));
    EXPECT_EQ(Left().State(), GuiControlState::Normal);
}

TEST_F(ControlTest, AButtonHeldAsTheWindowLosesTheFocusIsLetGoUnclicked) {
    // Each entry presses or lets go one kind of pointer over Left, so that the same steps run for
    // a finger and for the mouse.
    const std::function<void(bool)> pointers[] = {
        [](bool down) { down ? InputFeed::Finger(0, Gui::WorldToScreen(kLeft)) : InputFeed::LiftFinger(0); },
        [](bool down) {
            // A mouse button carries no place of its own, so the mouse has to be over Left before
            // it goes down.
            InputFeed::MoveMouse(Gui::WorldToScreen(kLeft));
            InputFeed::SetMouseButton(down);
        },
    };
    for (const auto& press : pointers) {
        press(true);
        Step();
        InputFeed::ReleaseAll();
        Step();
        // A release reported here could pass for the end of the press, and that would click the
        // button.
        EXPECT_FALSE(Input::PointerButton().held || Input::PointerButton().released) << "taken off, not let go";
        // The player lets go only now, after the focus is gone; this late release must not click
        // either.
        press(false);
        Step();
        EXPECT_THAT(m_clicks, IsEmpty());
        // Not compared with Normal, since the mouse still lies over the button and may leave it in
        // Over.
        EXPECT_NE(Left().State(), GuiControlState::Active);
        press(true);
        Step();
        press(false);
        Step();
        EXPECT_THAT(m_clicks, ElementsAre("Left")) << "a fresh press";
        // The next kind of pointer begins by expecting no clicks at all.
        m_clicks.clear();
    }
}

TEST_F(ControlTest, AFingerThatMovesAsItLiftsHasSwipedAndPressesNothing) {
    // Move and lift are fed without a step between them, so both fall into one frame and the
    // button never sees the move as a Drag.
    const auto moveAndLift = [this](Vector2 place) {
        InputFeed::Finger(0, Gui::WorldToScreen(place));
        InputFeed::LiftFinger(0);
        Step();
    };
    Down(kLeft);
    // The place is still inside the button, and the same move made a frame before the lift would
    // end in a click; made together with the lift it counts as a swipe and gives a plain Release.
    moveAndLift({-4.0f, 1.0f});
    Down(kLeft);
    // A twentieth of a unit is too short for a swipe, so this lift is still a Tap.
    moveAndLift({-4.95f, 0.0f});

    EXPECT_THAT(m_events, ElementsAre(Press, Release, Press, ::GuiPointerEvent::Tap));
    EXPECT_THAT(m_clicks, ElementsAre("Left"));
}

TEST_F(ControlTest, ALiftPressesNothingExactlyWhenItsLastMoveIsASwipeWhateverTheScreensHeight) {
    constexpr float kSwipe = 10.0f; ///< pixels sideways, as a game that pages by swipes would set it
    Gui::SetFlickDistance(kSwipe);
    // Gathers the moves that still clicked, over both heights in turn, so the expected list holds
    // the same pair twice.
    std::vector<float> pressedBy;
    for (const int height : {720, 2160}) {
        // Keeps the screen at 16:9, 1280 by 720 and then 3840 by 2160, so one pixel stands for a
        // different world distance in each pass.
        Screen::SetSize(height * 16 / 9, height);
        for (const float sideways : {-40.0f, -11.0f, 1.0f, 9.0f, 11.0f}) {
            m_clicks.clear();
            Down(kLeft);
            // The offset is added after the conversion to pixels, so 9 stays under the limit of 10
            // and 11 goes over it at either height.
            InputFeed::Finger(0, Gui::WorldToScreen(kLeft) + Vector2(sideways, 0.0f));
            InputFeed::LiftFinger(0);
            Step();
            if (!m_clicks.empty())
                pressedBy.push_back(sideways);
        }
    }
    // The screen's size is static state, so it is set back before the test ends.
    Screen::SetSize(1280, 720);

    EXPECT_THAT(pressedBy, ElementsAre(1.0f, 9.0f, 1.0f, 9.0f));
}

TEST_F(ControlTest, TwoFingersHoldTwoButtonsAndOneSlidesOntoAnother) {
    Input::SetMultiTouch(true);
    // Lets a pointer that went down elsewhere take hold of the button as it slides onto it.
    Left().slideOn = true;
    Down(kRightSide, 1);
    // Finger 2 begins above both buttons, so Left gets no Press from it: sliding on shows as a
    // Drag, and sliding away again as MoveOff.
    Down({0.0f, 8.0f}, 2);
    Down(kLeft, 2);
    EXPECT_EQ(Left().State(), GuiControlState::Active);
    EXPECT_EQ(Right().State(), GuiControlState::Active);
    Down({0.0f, 8.0f}, 2);
    EXPECT_THAT(m_events, ElementsAre(Drag, MoveOff));
}

TEST_F(ControlTest, HoverComesAndGoesButAFocusStays) {
    // Over is set by code here, as a focus would be, and not by the mouse.
    Right().SetState(GuiControlState::Over);
    // The mouse passes over Right and leaves it for Left, which would take the Over from Right if
    // it counted as mere hover.
    for (const Vector2& place : {kRightSide, kLeft}) {
        InputFeed::MoveMouse(Gui::WorldToScreen(place));
        Step();
    }
    EXPECT_EQ(Left().State(), GuiControlState::Over);
    InputFeed::MoveMouse(Gui::WorldToScreen({0.0f, 8.0f}));
    Step();
    EXPECT_EQ(Left().State(), GuiControlState::Normal);
    EXPECT_EQ(Right().State(), GuiControlState::Over);
}

TEST_F(ControlTest, LocksCountApplyToOneGroupAndEndWithTheScene) {
    Make(R"({"name": "Canvas", "components": {"GuiCanvas": {}},
             "children": [{"name": "OnCanvas", "position": [0, 6, 0], "components": {"GuiButton": {}}}]})");
    Down(kLeft);
    // Locked while Left is held: the lift then gives ReleaseOff in place of a click.
    Gui::SpriteInput().Lock();
    Gui::SpriteInput().Lock();
    Up();
    // Two locks less one unlock leave one, so the next tap still reaches nothing on the sprites,
    // while the canvas is not affected.
    Gui::SpriteInput().Unlock();
    Tap(kLeft);
    EXPECT_THAT(m_events, ElementsAre(Press, ReleaseOff));
    EXPECT_THAT(PressableNames(), ElementsAre("OnCanvas"));

    Gui::CanvasInput().SetBlocked(true);
    // Clearing the locks does not lift a block, so the canvas stays shut.
    Gui::CanvasInput().ClearLock();
    EXPECT_THAT(PressableNames(), IsEmpty());

    WriteContent("Scenes/Next.json", "{}");
    LoadScene("Next");
    // One lock on the sprites and the block on the canvas were still in place before the load.
    EXPECT_FALSE(Gui::SpriteInput().IsBlocked() || Gui::CanvasInput().IsBlocked());
}

TEST_F(ControlTest, WhatIsCoveredHiddenOrDisabledCannotBePressed) {
    // Covers the whole screen and is ordered above the buttons, so the first tap on Left ends at
    // the shade.
    SceneObject& popup =
        Make(R"({"name": "Shade", "components": {"GuiGroup": {"order": 1}, "GuiButton": {"fit": "Screen"}}})");
    // Lies on top of Left but is not interactive, so it neither shows among the pressables nor
    // shields Left once the shade is hidden.
    Make(R"({"name": "MadeLater", "position": [-5, 0, 0], "components": {"GuiButton": {"interactive": false}}})");
    Tap(kLeft);
    EXPECT_THAT(PressableNames(), ElementsAre("Shade"));

    Gui::Hide(popup, true);
    Right().SetControlEnabled(false);
    Tap(kRightSide);
    Tap(kLeft);
    EXPECT_THAT(PressableNames(), ElementsAre("Left"));
    EXPECT_THAT(m_clicks, ElementsAre("Left"));
}

TEST_F(ControlTest, AGrownTouchAreaYieldsToANeighboursOwn) {
    // The width of 4 grows to 32, so Right's touch area spans x from -11 to 21 and takes in all of
    // Left. The tap at 0 lies in no button's own area and goes to Right; the one on Left stays
    // with Left.
    Right().touchScale = {8.0f, 1.0f};
    Tap({0.0f, 0.0f});
    Tap(kLeft);
    EXPECT_THAT(m_clicks, ElementsAre("Right", "Left"));
}

TEST_F(ControlTest, AClickMayDestroyItsOwnScreen) {
    // Runs inside the button's own event, so the code that raised it goes on with the screen
    // already gone, and the lift that follows finds no button.
    Left().input.Subscribe(&m_owner, [this](const GuiPointer&) { m_screen->DestroyNow(); });
    Tap(kLeft);
    EXPECT_THAT(PressableNames(), IsEmpty());
}

TEST_F(GuiTest, AToggleStepsPastItsDisabledState) {
    // States count from 0, so the toggle starts at B: the first tap leads to C, the second passes
    // DISABLED and comes round to A, and stepping back from A passes it again to C.
    auto& toggle = *Make(R"({"components": {"GuiToggle": {"states": ["A", "B", "C", "DISABLED"], "state": 1,
                             "looks": {"C": {"opacity": 0.5}}}}})")
                        .GetComponent<GuiToggle>();
    Tap({0.0f, 0.0f});
    EXPECT_EQ(toggle.Paint(&toggle).opacity, 0.5f);
    Tap({0.0f, 0.0f});
    EXPECT_EQ(toggle.StateName(), "A");
    toggle.PreviousToggleState();
    EXPECT_EQ(toggle.StateName(), "C");
}

TEST_F(GuiTest, ASliderFollowsADragEvenOffItsTrack) {
    SceneObject& object = Make(R"({"name": "Volume", "components": {"GuiSlider": {"size": [10, 1]}},
                                   "children": [{"name": "Knob", "components": {"GuiButton": {}}}]})");
    // Takes hold just inside the left end of the track, which spans x from -5 to 5.
    Down({-5.0f + 0.1f, 0.0f});
    // Six units above a track only 1 high, where just x counts: (2.5 + 5) / 10 gives 0.75.
    Down({2.5f, 6.0f});
    EXPECT_NEAR(object.GetComponent<GuiSlider>()->Value(), 0.75f, 0.01f);
    // The child made as Knob is looked up with its parent's name before it.
    EXPECT_NEAR(object.Find("Volume - Knob")->GetTransform().Position().x, 2.5f, 0.1f);
}

TEST_F(GuiTest, AScrollViewClipsAndStopsAtTheEnd) {
    SceneObject& view = Make(R"({"name": "View", "components": {"GuiScrollView": {"size": 4, "content": "Rows"}},
        "children": [{"name": "Rows", "children": [{"name": "Last", "position": [0, -5, 0], "components": {"GuiButton": {}}}]}]})");
    // The view shows y from -2 to 2, so the button at -5 is cut off and cannot be pressed yet.
    EXPECT_THAT(PressableNames(), ElementsAre("View"));
    Down({0.0f, -1.0f});
    // Pulls 10 units up, far more than there is to scroll. It stops at 3.5, where a lower edge of
    // -5.5 meets the view's at -2, and Last then lies at -1.5, in sight.
    Down({0.0f, 9.0f});
    Up();
    EXPECT_NEAR(view.GetComponent<GuiScrollView>()->Scroll(), 3.5f, 1e-3f);
    EXPECT_THAT(PressableNames(), ElementsAre("View", "Last"));
}

TEST_F(GuiTest, FieldsTakeTypingOrAPadAndPassOn) {
    SceneObject& form = Make(R"({"children": [
        {"name": "Name", "components": {"GuiTextField": {"maxLength": 3, "next": "Day"}}},
        {"name": "Day", "position": [5, 0, 0], "components": {"GuiTextField": {"number": [1, 31, 31]}}}]})");
    Tap({0.0f, 0.0f});
    // The backspace takes off the Cyrillic letter, and d is dropped as the fourth character. The
    // limit counts characters and not bytes, since the text that is kept takes 5 bytes in UTF-8.
    InputFeed::Type("aЖ\b한cd\n");
    Step(2);
    EXPECT_EQ(Part<GuiTextField>(form, "Name").Text(), "a한c");

    // The Enter has opened Day, which takes numbers, so the letter leaves no trace in it.
    InputFeed::Type("x");
    // The 0 between the pushes lets the stick go, so that the second counts as a push of its own.
    for (const float push : {1.0f, 0.0f, 1.0f, 0.0f}) {
        InputFeed::SetAxis(PadAxis::LeftY, push);
        Step();
    }
    EXPECT_EQ(Part<GuiTextField>(form, "Day").Text(), "1");

    // Hiding the form has to end the text entry too, or keys would go on being taken as typing.
    form.SetActive(false);
    EXPECT_FALSE(Input::IsTextEntry());
}

// A slow frame can hold all of a date: what is typed after the Enter that passes a field on goes to the next one.
TEST_F(GuiTest, WhatIsTypedAfterTheEnterThatPassesAFieldOnGoesToTheNextInTheSameFrame) {
    SceneObject& form = Make(R"({"children": [
        {"name": "Day", "components": {"GuiTextField": {"next": "Month"}}},
        {"name": "Month", "position": [5, 0, 0], "components": {"GuiTextField": {"next": "Year"}}},
        {"name": "Year", "position": [10, 0, 0], "components": {"GuiTextField": {}}}]})");
    Tap({0.0f, 0.0f});
    for (const char typed : std::string_view("24\n12\n1990")) {
        // Digit0 does not come just before Digit1 among the keys, so it cannot be reckoned from it
        // as the others are: '2' gives Digit1 + 1.
        const Key key = typed == '\n'  ? Key::Return
                        : typed == '0' ? Key::Digit0
                                       : static_cast<Key>(static_cast<int>(Key::Digit1) + typed - '1');
        InputFeed::SetKey(key, true);
        // The Return key types its own line end, so feeding one as text as well would double it.
        if (typed != '\n')
            InputFeed::Type(std::string(1, typed));
        InputFeed::SetKey(key, false);
    }
    Step(2);
    EXPECT_EQ(Part<GuiTextField>(form, "Day").Text(), "24");
    EXPECT_EQ(Part<GuiTextField>(form, "Month").Text(), "12");
    EXPECT_EQ(Part<GuiTextField>(form, "Year").Text(), "1990");
    // Year got no Enter, so it is still open and has to be closed by hiding the form.
    EXPECT_TRUE(Part<GuiTextField>(form, "Year").IsEditing());
    form.SetActive(false);
}

// A stick held to reach a field, as it opens, turns no letter there until it has been let go and pushed again.
TEST_F(GuiTest, AStickHeldAsAFieldOpensTurnsNoLetterUntilPushedAgain) {
    SceneObject& form = Make(R"({"children": [{"name": "Name", "components": {"GuiTextField": {"maxLength": 3}}}]})");
    InputFeed::SetAxis(PadAxis::LeftY, 1.0f);
    Step();
    Tap({0.0f, 0.0f});
    // Long enough for a held stick to repeat, if it counted at all.
    Step(60);
    EXPECT_EQ(Part<GuiTextField>(form, "Name").Text(), "");

    for (const float push : {0.0f, 1.0f}) {
        InputFeed::SetAxis(PadAxis::LeftY, push);
        Step();
    }
    EXPECT_EQ(Part<GuiTextField>(form, "Name").Text(), "A");
}

// A key repeats as it is held, and types with each repeat: a hold begun before a field opened neither types, erases
// nor ends anything there until the key is let go and pressed again, which then acts at once. A key held over that
// types nothing, such as Shift, leaves a fresh key typing as it would.
TEST_F(GuiTest, AKeyThatRepeatsHeldAsAFieldOpensDoesNothingUntilPressedAgain) {
    struct Case {
        Key key;
        const char* types; ///< with each press and repeat, besides what the key itself types
        const char* afterFreshPress;
        bool isEditingAfterFreshPress;
    };
    for (const Case& held : {Case{Key::Backspace, "", "AB", true}, Case{Key::Return, "", "ABC", false},
                             Case{Key::KeypadEnter, "", "ABC", false}, Case{Key::A, "a", "ABCa", true},
                             Case{Key::Digit1, "1", "ABC1", true}, Case{Key::LeftShift, "", "ABCA", true}}) {
        SCOPED_TRACE(static_cast<int>(held.key));
        SceneObject& form =
            Make(R"({"children": [{"name": "Name", "components": {"GuiTextField": {"text": "ABC"}}}]})");
        const GuiTextField& field = Part<GuiTextField>(form, "Name");
        // Plays one frame of a key; going down again without having been let go is a repeat.
        const auto type = [&](Key key, bool down, const char* text) {
            InputFeed::SetKey(key, down);
            if (down)
                InputFeed::Type(text);
            Step();
        };
        // The key goes down a frame before the tap opens the field.
        type(held.key, true, held.types);
        Tap({0.0f, 0.0f});
        for (int repeat = 0; repeat < 3; ++repeat)
            type(held.key, true, held.types);
        EXPECT_EQ(field.Text(), "ABC");
        EXPECT_TRUE(field.IsEditing());

        // Shift stays down here, while the fresh key typed along with it must count at once.
        if (held.key == Key::LeftShift) {
            type(Key::A, true, "A");
            type(Key::A, false, "");
        } else {
            type(held.key, false, "");
            type(held.key, true, held.types);
        }
        EXPECT_EQ(field.Text(), held.afterFreshPress);
        EXPECT_EQ(field.IsEditing(), held.isEditingAfterFreshPress);
        type(held.key, false, "");
        // The next case builds its field at the same place, so the old one must be out of the way
        // of its tap.
        form.SetActive(false);
        Step();
    }
}

// A key let go and pressed again between two frames shows as held all along, yet what the new press types counts.
TEST_F(GuiTest, AKeyHeldAsAFieldOpensTypesAtOnceWhenLetGoAndPressedAgainWithinAFrame) {
    SceneObject& form = Make(R"({"children": [{"name": "Name", "components": {"GuiTextField": {}}}]})");
    const GuiTextField& field = Part<GuiTextField>(form, "Name");
    InputFeed::SetKey(Key::A, true);
    InputFeed::Type("a");
    Step();
    Tap({0.0f, 0.0f});
    // No step comes between letting go and pressing, so a look at the key once a frame finds it
    // down throughout.
    for (const bool down : {false, true})
        InputFeed::SetKey(Key::A, down);
    InputFeed::Type("a");
    Step(2);
    EXPECT_EQ(field.Text(), "a");
    // Now a plain repeat of the new press, which types like any other.
    InputFeed::SetKey(Key::A, true);
    InputFeed::Type("a");
    Step();
    EXPECT_EQ(field.Text(), "aa");
}

class DebugScreen : public Component {
public:
    void OnDebugGui() override {
        DebugGui::BeginBox("Box", {0.0f, 0.0f, 640.0f, 720.0f}, kBlack);
        DebugGui::Label("<color=red>Alarm</color>");
        // Both buttons bear the same label, so they can only be told apart by their order; a click
        // adds 1 to the count of the button that reports it.
        for (int& count : clicks)
            count += DebugGui::Button("Same label", 50.0f);
        DebugGui::EndBox();
    }

    int clicks[2] = {};
};

TEST_F(ControlTest, DebugButtonsWorkUndrawnAndShieldTheGame) {
    auto& debug = Scenes::Create("Debug").AddComponent<DebugScreen>();
    Step(3);
    EXPECT_THAT(Gui::ReadableTexts(), ElementsAre("Alarm"));
    // The last pressable is the second button; its place is in pixels and Tap wants world units.
    Tap(Gui::ScreenToWorld(Gui::Pressables().back().screenPosition));
    // Left lies under the box, which has to keep the tap from it.
    Tap(kLeft);
    EXPECT_THAT(debug.clicks, ElementsAre(0, 1));
    EXPECT_THAT(m_clicks, IsEmpty());
}

} // namespace
