#include <SDL.h>

#include "engine/input/InputFeed.h"
#include "support/EngineTest.h"

namespace {

class InputTest : public EngineTest {
protected:
    /// One letter for each of the next frames: P pressed, H held, R released, - nothing.
    std::string Watch(int frames, const std::function<ButtonState()>& read) {
        std::string seen;
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            const ButtonState state = read();
            seen += state.pressed ? 'P' : state.held ? 'H' : state.released ? 'R' : '-';
        }
        return seen;
    }

    static void Tap(Key key) {
        InputFeed::SetKey(key, true);
        InputFeed::SetKey(key, false);
    }

    void Pump() {
        for (SDL_Event event; SDL_PollEvent(&event);)
            InputFeed::Translate(event, 1.0f);
        Step();
    }

    static ButtonState Jump() { return Input::GetButton("joystick button 0"); }
};

TEST_F(InputTest, PressesShorterThanAFrameAreNotLost) {
    Tap(Key::Space);
    Tap(Key::Space);
    EXPECT_EQ(Watch(5, Jump), "PRPR-");

    for (const bool down : {true, false, true, false})
        InputFeed::SetMouseButton(down);
    EXPECT_EQ(Watch(5, Input::PointerButton), "PRPR-");
}

TEST_F(InputTest, OnePressPlaysOneRole) {
    Tap(Key::Return);
    Step();
    EXPECT_TRUE(Jump().pressed);
    EXPECT_FALSE(Input::GetKey(Key::Return).held);

    Tap(Key::P);
    EXPECT_EQ(Watch(3, [] { return Input::GetKey(Key::Pause); }), "PR-");
    InputFeed::SetButton(PadButton::Back, true);
    EXPECT_EQ(Watch(2, [] { return Input::GetKey(Key::Escape); }), "PH");
}

TEST_F(InputTest, TypingNeverReachesTheJoystickEvenAsTheEntryCloses) {
    Input::SetTextEntry(true);
    InputFeed::SetKey(Key::D, true);
    InputFeed::Type("d");
    InputFeed::SetKey(Key::Return, true);
    Step();
    EXPECT_EQ(Input::TypedText(), "d\n");
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);

    Input::SetTextEntry(false);
    EXPECT_EQ(Watch(2, Jump), "--");
    InputFeed::SetKey(Key::Return, false);
    Tap(Key::Return);
    EXPECT_EQ(Watch(3, Jump), "-PR");
}

TEST_F(InputTest, FingersKeepTheirIdsAndAreLetGoWithTheFocus) {
    InputFeed::Finger(0, {10, 10});
    InputFeed::Finger(1, {500, 10});
    Step();
    InputFeed::Finger(1, {505, 10});
    InputFeed::Finger(1, {510, 20});
    Step();
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::Touches()[1].delta, Vector2(10, 10));

    Input::SetCaptured(true); // an overlay hides the fingers from the game, but they are still down
    InputFeed::ReleaseAll();
    Input::SetCaptured(false);
    Step(2);
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, APadCanBePluggedInAndPulledOutMidPress) {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    InputFeed::OpenDevices();
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    Pump();
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -32767);
    Pump();
    EXPECT_TRUE(Jump().pressed);
    EXPECT_EQ(Input::GetAxis("Horizontal"), -1.0f);
    EXPECT_EQ(Input::GetAxis("Vertical"), 1.0f);

    SDL_JoystickDetachVirtual(index);
    Pump();
    EXPECT_TRUE(Jump().released);
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
    EXPECT_EQ(Input::JoystickNames().size(), 1u);
}

} // namespace
