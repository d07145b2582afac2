/*
 * Puts fingers on the on-screen controls and checks where they move and what reaches the rider.
 * The screen is 1680 by 720, so its middle lies at x = 840, and places are compared in pixels.
 * Touch both presses and moves: a second call with the same finger is a slide, and Lift ends it.
 * Stored preferences carry the layout from the editor to the next Load.
 */
#include "HUDFixture.h"
#include "ingame/touch/SnowboardEditModeHandler.h"
#include "ui/PreferencesExt.h"

namespace {

using namespace SnowboardConst;
using enum ButtonInput;

class TouchControlsTest : public HUDFixture {
protected:
    /// On a wide screen, where a world unit and a unit of the HUD differ most.
    TouchControlsTest() {
        Screen::SetSize(1680, 720);
        Load();
        TapAt({10, 10});
        SkipToGo();
    }

    static SnowboardEditModeHandler& Editor() { return *Hud().EditModeHandler(); }
    static Vector2 PlaceOf(const TouchControl& control) { return control.Control().ScreenRect().Center(); }
    static Vector2 Stick() { return PlaceOf(Hud().Controls().stickBase); }
    static Vector2 Knob() { return PlaceOf(Hud().Controls().knob); }
    static Vector2 Button(ButtonInput button) { return PlaceOf(Hud().Controls().Button(button)); }
    static bool AreShown() { return !Hud().Controls().knob.Control().IsHidden(); }

    void Touch(int finger, Vector2 screen) {
        InputFeed::Finger(finger, screen);
        Step(3);
    }
    void Lift(int finger) {
        InputFeed::LiftFinger(finger);
        Step(3);
    }
    void Drag(Vector2 from, Vector2 to) {
        Touch(0, from);
        Touch(0, to);
        Lift(0);
    }
    void OpenEditor() {
        Game().PauseGame();
        Hud().ChangeUIMode(SnowboardHUD::eUIMode::edit);
    }
};

TEST(StickShapingTest, ShapesAPushForAPhoneAndForATablet) {
    struct Case {
        bool isTablet;
        Vector2 stick;
        float steering, speed, balance;
    };
    // A small push gives nothing, even 0.19, and 0.7071 on an axis already counts as full, so a
    // diagonal reaches 1 both ways. At -0.55 on a phone the steering is half the balance; a tablet
    // shapes its steering differently.
    const Case cases[] = {{false, {0.09f, 0.19f}, 0.0f, 0.0f, 0.0f},
                          {false, {0.7071f, -0.7071f}, 1.0f, -1.0f, 1.0f},
                          {false, {-0.55f, 0.0f}, -0.3078f, 0.0f, -0.6156f},
                          {true, {0.525f, 0.0f}, 0.4383f, 0.0f, 0.7120f},
                          {true, {0.0f, 0.55f}, 0.0f, 0.6156f, 0.0f}};
    for (const Case& each : cases) {
        const StickInput input = StickShaping{.isTablet = each.isTablet}.Shape(each.stick, 0.0f, 1.0f);
        EXPECT_THAT(Vector3(input.steering, input.speed, input.balance),
                    IsNear(Vector3(each.steering, each.speed, each.balance), 0.002f));
    }
    // Steering eases back instead of jumping: from 1, a tenth of a second with the stick centred
    // leaves 0.7.
    EXPECT_FLOAT_EQ(StickShaping{}.Shape({0.0f, 0.0f}, 1.0f, 0.1f).steering, 0.7f);
}

TEST_F(TouchControlsTest, ALockedStickWaitsForTheFingerAndThenFollowsItAnywhere) {
    const Vector2 home = Stick();
    const float radius = Hud().Controls().stickBase.Control().ScreenRect().width / 2;
    Touch(0, {800, home.y});
    EXPECT_THAT(Knob(), IsNear(home, 0.5f));

    // The finger that came down beside the stick slides onto it and takes it. A second finger
    // there changes nothing, and at x = 1100 the first has left the stick's half, yet the knob
    // stays at the rim.
    Touch(0, home);
    Touch(1, home - Vector2(0, radius));
    Touch(0, {1100, home.y});
    RunFor(0.4f);
    EXPECT_THAT(Knob(), IsNear(home + Vector2(radius, 0), 0.5f));
    EXPECT_FLOAT_EQ(Rider().GetSteerInput(), 1.0f);

    // Finger 1 still rests on the stick, and must not take it over when finger 0 goes.
    Lift(0);
    EXPECT_THAT(Knob(), IsNear(home, 0.5f));
    EXPECT_EQ(Rider().GetSteerInput(), 0.0f);

    // One that began among the buttons never takes it.
    Touch(2, {1000, 300});
    Touch(2, home + Vector2(radius, 0));
    EXPECT_THAT(Knob(), IsNear(home, 0.5f));
}

TEST_F(TouchControlsTest, AFloatingStickComesToTheFingerAndGoesHomeAfterwards) {
    PreferencesExt::SetInt(KEY_STICK_LOCK, 0);
    Hud().sync_stick_lock();
    const Vector2 home = Stick();
    Touch(0, {600, 500});
    EXPECT_THAT(Stick(), IsNear(Vector2(600, 500), 0.5f));
    Touch(0, {600, 300});
    EXPECT_FLOAT_EQ(Rider().GetBrakeInput(), 1.0f);
    Lift(0);
    EXPECT_THAT(Stick(), IsNear(home, 0.5f));
}

TEST_F(TouchControlsTest, WithTiltTheStickBrakesButDoesNotSteer) {
    Hud().change_steer(SteeringSystem::TILT);
    // Tilt and stick point opposite ways, so the sign of the steering tells which of the two was
    // used.
    InputFeed::SetAcceleration({-0.2f, 0.0f, -1.0f});
    Touch(0, Stick() + Vector2(100, -100));
    RunFor(0.5f);
    EXPECT_LT(Rider().GetSteerInput(), 0.0f);
    EXPECT_GT(Rider().GetBrakeInput(), 0.9f);
}

TEST_F(TouchControlsTest, OneButtonCountsAtATimeAndALockedRiderDoesNotLeaveItStuck) {
    Touch(0, Button(GrindButton));
    Touch(1, Button(OllieButton));
    EXPECT_FALSE(Rider().preparingToJump);
    Lift(1);

    // The button is let go while input is locked. Were that release missed, GrindButton would
    // still count as held and the next ollie would be refused.
    Controller().LockInput();
    Lift(0);
    Controller().UnlockInput();
    Touch(1, Button(OllieButton));
    EXPECT_TRUE(Rider().preparingToJump);
    Touch(1, {1000, 500});
    EXPECT_FALSE(Rider().preparingToJump);
}

TEST_F(TouchControlsTest, KeysHideThemAndATouchBringsThemBackUntilTheFinish) {
    EXPECT_TRUE(AreShown());
    Press(Key::Left);
    EXPECT_FALSE(AreShown());
    TapAt({10, 10});
    EXPECT_TRUE(AreShown());
    MoveRider(kFinishPlace);
    TapAt({10, 10});
    EXPECT_FALSE(AreShown());
}

TEST_F(TouchControlsTest, DraggedControlsLandUnderTheFingerWithinTheirSideAndAreKept) {
    OpenEditor();
    Drag(Button(GrabButton), {1200, 400});
    // Dropped out of bounds, a control stops 140 pixels from the middle line on its own side:
    // OllieButton at 840 + 140 = 980, the stick at 840 - 140 = 700. The height is held inside the
    // screen too, 719 becoming 576 and 1 becoming 54.
    Drag(Button(OllieButton), {100, 719});
    Drag(Stick(), {1500, 1});

    Game().ResumeGame();
    Load();
    EXPECT_THAT(Button(GrabButton), IsNear(Vector2(1200, 400), 0.5f));
    EXPECT_THAT(Button(OllieButton), IsNear(Vector2(980, 576), 0.5f));
    EXPECT_THAT(Stick(), IsNear(Vector2(700, 54), 0.5f));
    EXPECT_THAT(Knob(), IsNear(Stick(), 0.5f));
}

TEST_F(TouchControlsTest, TheLeftHandMirrorsEverythingOnceAndAPresetUndoesDrags) {
    const auto mirrored = [](Vector2 place) { return Vector2(Screen::Size().x - place.x, place.y); };
    const Vector2 stick = Stick();
    const Vector2 grab = Button(GrabButton);
    OpenEditor();
    Editor().setHandPosition(PlayingHand::LeftHanded);
    Editor().SyncStickWithHand(PlayingHand::LeftHanded);
    EXPECT_THAT(Stick(), IsNear(mirrored(stick), 0.5f));

    // With the hands swapped the buttons own the left half, so x = 500 is no longer out of bounds.
    Drag(Button(GrabButton), {500, 400});
    EXPECT_THAT(Button(GrabButton), IsNear(Vector2(500, 400), 0.5f));

    Editor().SetLayout(SnowboardEditModeHandler::LAYOUT_C);
    // LAYOUT_C must really move the button, or the return to LAYOUT_A would prove nothing.
    EXPECT_GT(Button(GrabButton).x, mirrored(grab).x + 20);
    Editor().SetLayout(SnowboardEditModeHandler::LAYOUT_A);
    EXPECT_THAT(Stick(), IsNear(mirrored(stick), 0.5f));
    EXPECT_THAT(Button(GrabButton), IsNear(mirrored(grab), 0.5f));
    const GuiElement& glow = *Child("GAMEPLAY/BUTTONS/GRAB_BUTTON/GLOW").GetComponent<GuiElement>();
    EXPECT_THAT(glow.ScreenRect().Center(), IsNear(mirrored(grab), 0.5f));
}

TEST_F(TouchControlsTest, StoredOffsetsAreReadWithEitherDecimalMark) {
    // A text that does not hold three finite numbers gives zero as a whole: "1|2" does not keep
    // its first two.
    const std::pair<const char*, Vector3> cases[] = {{"0.5|-1|0", {0.5f, -1, 0}},
                                                     {"0,5|-1,25|0", {0.5f, -1.25f, 0}},
                                                     {"1|2", kZero},
                                                     {"1|x|3", kZero},
                                                     {"nan|1|0", kZero}};
    for (const auto& [text, offset] : cases) {
        PreferencesExt::SetString(KEY_GRAB_BUTTON, text);
        EXPECT_EQ(SnowboardEditModeHandler::GetUIData(KEY_GRAB_BUTTON), offset) << text;
    }
}

} // namespace
